#include "levels/MenusStep.h"

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Texts.h"
#include "levels/FlowerStep.h"
#include "levels/HudLayout.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "ui/VibrationButton.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

namespace {

Element Named(Element element, const char* name, Xy offset = {}) {
    element.name = name;
    element.position = {element.position.x + offset.x, element.position.y + offset.y};
    return element;
}

ButtonElement Row(const char* name, const char* caption, int row, Paint color = kPrimary) {
    ButtonElement b = kMenuButton;
    b.box.name = name;
    b.caption = caption;
    b.color = color;
    b.box.position.y -= kMenuRowStep * static_cast<float>(row);
    return b;
}

Engine::GameObject* IconButton(Engine::Scene& scene, Engine::GameObject* parent, const Element& element,
                               const char* sprite, std::function<void()> action) {
    Engine::GameObject* obj = Place(scene, parent, element);
    if (sprite) {
        auto* image = obj->GetComponent<Engine::Image>();
        image->SetSprite(sprite);
        image->color = Engine::Color::FromHex(0xFFFFFF);
    }
    auto* button = obj->AddComponent<Engine::Button>();
    if (action) button->onClick.Add(button, std::move(action));
    return obj;
}

Engine::Text* CaptionOf(Engine::Button* button) {
    return button->GetGameObject().GetComponentInChildren<Engine::Text>(true);
}

/// A dimmed full-screen panel with its card and title; hidden until the menu shows it.
Engine::GameObject* Panel(Engine::Scene& scene, Engine::GameObject* overlay, UI::PauseMenu* menu, const char* name,
                          const char* title, Engine::Text** titleText = nullptr) {
    Engine::GameObject* panel = Place(scene, overlay, Named(kMenuDim, name));
    Engine::GameObject* card = Place(scene, panel, kMenuCard);
    AddEntrance(panel, card, kPanelEntrance);
    Engine::GameObject* heading = Place(scene, card, kMenuTitle);
    auto* text = heading->GetComponent<Engine::Text>();
    CoreFramework::Texts::Set(*text, title);
    if (titleText) *titleText = text;
    panel->SetActive(false);
    menu->panels.push_back(panel);
    return panel;
}

/// The name a level file gives its level, read once per run ("" when it names none).
std::string LevelName(int sceneNum) {
    static std::map<std::pair<std::string, int>, std::string> cache;
    const std::string root = Engine::Resources::ContentRoot().string();
    auto [it, fresh] = cache.try_emplace({root, sceneNum});
    if (fresh) {
        std::ifstream in(Engine::Resources::ContentRoot() / "levels" / ("Scene" + std::to_string(sceneNum) + ".json"));
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_object() && json.contains("name") && json["name"].is_string())
            it->second = json["name"].get<std::string>();
    }
    return it->second;
}

Engine::GameObject* CardOf(Engine::GameObject* panel) {
    return &panel->GetTransform().GetChild(0)->GetGameObject();
}

}  // namespace

MenuHandles MenusStep::Build(Engine::Scene& scene, const SpineHandles& spine) {
    MenuHandles h;
    LevelManager* levels = spine.levels;
    // The HUD buttons come first so the panels draw over them.
    Engine::GameObject* pauseButton = IconButton(scene, spine.canvas, kPauseButton, "Art/UI/Pause.svg", {});
    Engine::GameObject* gearButton = IconButton(scene, spine.canvas, kGearButton, "Art/UI/Gear.svg", {});
    Engine::GameObject* overlay = scene.CreateObject("Menus");
    overlay->GetTransform().SetParent(&spine.canvas->GetTransform(), false);
    overlay->AddComponent<Engine::RectTransform>()->StretchToParent();
    h.menu = overlay->AddComponent<UI::PauseMenu>();
    spine.context->pauseMenu.Set(h.menu);
    UI::PauseMenu* menu = h.menu;

    // Pause menu.
    h.pausePanel = Panel(scene, overlay, menu, "PauseMenu", "menu.paused");
    menu->pausePanel = h.pausePanel;

    // Settings.
    h.settingsPanel = Panel(scene, overlay, menu, "SettingsPanel", "settings.title");
    Engine::GameObject* settingsCard = CardOf(h.settingsPanel);
    h.settings = h.settingsPanel->AddComponent<UI::SettingsPanel>();
    UI::SettingsPanel* settings = h.settings;
    settings->levels = levels;
    settings->soundLabel =
        CaptionOf(PlaceButton(scene, settingsCard, Row("SoundButton", "settings.sound.on", 0, kSecondary),
                              [settings] { settings->ToggleSound(); }));
    settings->musicLabel =
        CaptionOf(PlaceButton(scene, settingsCard, Row("MusicButton", "settings.music.on", 1, kSecondary),
                              [settings] { settings->ToggleMusic(); }));
    auto* vibration = Place(scene, settingsCard, kVibrationRow);
    vibration->AddComponent<Engine::Button>();  // the switch binds to it
    auto* vibrationSwitch = vibration->AddComponent<UI::VibrationButton>();
    vibrationSwitch->icon = Place(scene, vibration, kVibrationIcon)->GetComponent<Engine::Image>();
    vibrationSwitch->label = Place(scene, vibration, kVibrationLabel)->GetComponent<Engine::Text>();
    vibrationSwitch->openedImage = "Art/UI/VibrationOn.svg";
    vibrationSwitch->closedImage = "Art/UI/VibrationOff.svg";
    settings->languageLabel =
        CaptionOf(PlaceButton(scene, settingsCard, Row("LanguageButton", "settings.language", 3, kSecondary),
                              [settings] { settings->NextLanguage(); }));
    PlaceButton(scene, settingsCard, Row("ResetButton", "settings.reset", 4, kDanger),
                [settings] { settings->AskReset(); });
    PlaceButton(scene, settingsCard, Row("SettingsBack", "settings.back", 5), [menu] { menu->Back(); });
    settings->resetQuestion = Place(scene, settingsCard, kResetQuestion);
    Place(scene, settings->resetQuestion, kResetQuestionText);
    PlaceButton(scene, settings->resetQuestion, kResetYes, [settings] { settings->ConfirmReset(); });
    PlaceButton(scene, settings->resetQuestion, kResetNo, [settings] { settings->CancelReset(); });
    settings->resetQuestion->SetActive(false);

    // Level map: a page per chapter; the map opens on the chapter being played.
    Engine::Text* mapTitle = nullptr;
    h.mapPanel = Panel(scene, overlay, menu, "LevelMap", "map.title", &mapTitle);
    Engine::GameObject* mapCard = CardOf(h.mapPanel);
    h.map = h.mapPanel->AddComponent<UI::LevelMap>();
    UI::LevelMap* map = h.map;
    map->levels = levels;
    map->title = mapTitle;
    const int chapterCount = levels->levelsInfo ? levels->levelsInfo->ChapterCount() : 0;
    for (int c = 0; c < chapterCount; ++c) {
        const ChapterData data = levels->levelsInfo->Chapter(c);
        Engine::GameObject* page = scene.CreateObject("MapPage");
        page->GetTransform().SetParent(&mapCard->GetTransform(), false);
        page->AddComponent<Engine::RectTransform>()->StretchToParent();
        map->pages.push_back({page, data.title});
        auto stopAt = [](int i) {
            const int row = i / kMapColumns;
            const int column = row % 2 == 0 ? i % kMapColumns : kMapColumns - 1 - i % kMapColumns;
            return Xy{(static_cast<float>(column) - (kMapColumns - 1) * 0.5f) * kMapStep.x,
                      -static_cast<float>(row) * kMapStep.y};
        };
        for (int i = 0; i < data.levelCount; ++i) {
            const Xy at = stopAt(i);
            const int level = data.firstLevel + i;
            if (i > 0) {
                // A dot half-way back to the previous stop draws the path.
                const Xy prev = stopAt(i - 1);
                Place(scene, page, Named(kMapPathDot, "MapPathDot", {(at.x + prev.x) * 0.5f, (at.y + prev.y) * 0.5f}));
            }
            Engine::GameObject* stop = Place(scene, page, Named(kMapStop, "MapStop", at));
            stop->GetComponent<Engine::Text>()->SetText(std::to_string(level));
            auto* button = stop->AddComponent<Engine::Button>();
            button->onClick.Add(button, [map, level] { map->Tap(level); });
            Engine::GameObject* mark = Place(scene, stop, kMapWonMark);
            auto* markImage = mark->AddComponent<Engine::Image>();
            markImage->SetSprite(FlowerStep::StageSprite(0, FlowerStep::kStages));
            Engine::GameObject* hintMark = Place(scene, stop, Named(kMapWonMark, "MapHintMark"));
            hintMark->AddComponent<Engine::Image>()->SetSprite("Art/UI/HintMark.svg");
            map->stops.push_back({level, button, stop->GetComponent<Engine::Image>(), mark, hintMark});
        }
    }
    map->previousPage = &PlaceButton(scene, mapCard, kMapPrevious, [map] { map->TurnPage(-1); })->GetGameObject();
    map->nextPage = &PlaceButton(scene, mapCard, kMapNext, [map] { map->TurnPage(1); })->GetGameObject();
    map->ShowPage(0);
    map->moreComing = Place(scene, mapCard, kMapMoreComing);
    map->info = Place(scene, mapCard, kMapInfo)->GetComponent<Engine::Text>();
    if (levels->levelsInfo)
        for (const auto& entry : levels->levelsInfo->levels) map->names.push_back(LevelName(entry.sceneNum));
    PlaceButton(scene, mapCard, kMapBack, [menu] { menu->Back(); });

    // Chapter complete.
    Engine::Text* chapterTitle = nullptr;
    h.chapterPanel = Panel(scene, overlay, menu, "ChapterComplete", "chapter.title", &chapterTitle);
    Engine::GameObject* chapterCard = CardOf(h.chapterPanel);
    h.chapterEnd = h.chapterPanel->AddComponent<UI::ChapterCompleteScreen>();
    UI::ChapterCompleteScreen* chapterEnd = h.chapterEnd;
    chapterEnd->levels = levels;
    chapterEnd->title = chapterTitle;
    chapterEnd->flowerKinds = static_cast<int>(std::size(FlowerStep::kKinds));
    chapterEnd->flowerStages = FlowerStep::kStages;
    chapterEnd->stageSprite = FlowerStep::StageSprite;
    const int flowerCount = chapterEnd->flowerKinds;
    for (int i = 0; i < flowerCount; ++i) {
        const Xy offset{static_cast<float>(i % kChapterFlowerColumns) * kChapterFlowerStep.x,
                        -static_cast<float>(i / kChapterFlowerColumns) * kChapterFlowerStep.y};
        auto* image =
            Place(scene, chapterCard, Named(kChapterFlower, "ChapterFlower", offset))->AddComponent<Engine::Image>();
        chapterEnd->flowerSlots.push_back(image);
    }
    chapterEnd->summary = Place(scene, chapterCard, kChapterSummary)->GetComponent<Engine::Text>();
    Engine::GameObject* mapPanel = h.mapPanel;
    Engine::GameObject* chapterPanel = h.chapterPanel;
    Engine::GameObject* settingsPanel = h.settingsPanel;
    chapterEnd->continueButton = &PlaceButton(scene, chapterCard, kChapterContinue, [levels, menu, mapPanel] {
                                      if (!levels->ContinueAfterChapter()) menu->Show(mapPanel);
                                  })->GetGameObject();
    PlaceButton(scene, chapterCard, kChapterMap, [menu, mapPanel] { menu->Show(mapPanel); });
    levels->onChapterEnd = [menu, chapterPanel] {
        menu->Show(chapterPanel);
        return true;
    };

    // The pause menu's rows and the HUD buttons, now that the panels they open exist.
    Engine::GameObject* pauseCard = CardOf(h.pausePanel);
    PlaceButton(scene, pauseCard, Row("ResumeButton", "menu.resume", 0), [menu] { menu->Close(); });
    PlaceButton(scene, pauseCard, Row("PauseRestartButton", "menu.restart", 1, kSecondary),
                [levels] { levels->RestartLevel(); });
    PlaceButton(scene, pauseCard, Row("SettingsButton", "menu.settings", 2, kSecondary),
                [menu, settingsPanel] { menu->Show(settingsPanel); });
    PlaceButton(scene, pauseCard, Row("MapButton", "menu.map", 3, kSecondary),
                [menu, mapPanel] { menu->Show(mapPanel); });
    // Saving a replay and quitting are the app's: it hands the menu the actions it offers.
    ButtonElement saveRow = Row("SaveReplayButton", "menu.saveReplay", 4, kSecondary);
    saveRow.box.size.x = kMenuCard.size.x - 40;
    auto saveCaption = std::make_shared<Engine::Text*>(nullptr);
    Engine::Button* save = PlaceButton(scene, pauseCard, saveRow, [saveCaption] {
        if (UI::PauseMenu::saveReplayAction && *saveCaption)
            CoreFramework::Texts::Set(**saveCaption, UI::PauseMenu::saveReplayAction());
    });
    *saveCaption = CaptionOf(save);
    save->GetGameObject().SetActive(static_cast<bool>(UI::PauseMenu::saveReplayAction));
    const int quitRow = UI::PauseMenu::saveReplayAction ? 5 : 4;
    Engine::Button* quit = PlaceButton(scene, pauseCard, Row("QuitButton", "menu.quit", quitRow, kDanger), [] {
        if (UI::PauseMenu::quitAction) UI::PauseMenu::quitAction();
    });
    quit->GetGameObject().SetActive(static_cast<bool>(UI::PauseMenu::quitAction));
    pauseButton->GetComponent<Engine::Button>()->onClick.Add(menu, [menu] { menu->Open(); });
    gearButton->GetComponent<Engine::Button>()->onClick.Add(menu, [menu, settingsPanel] { menu->Show(settingsPanel); });
    menu->levels = levels;
    menu->allPlayedPanel = mapPanel;
    return h;
}

}  // namespace Orvane::Maplewick::Levels
