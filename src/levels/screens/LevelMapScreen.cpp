#include "levels/screens/LevelMapScreen.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/ScreenStack.h"
#include "core/Texts.h"
#include "levels/EndlessGarden.h"
#include "levels/FlowerStep.h"
#include "levels/HudLayout.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"

namespace Orvane::Maplewick::Levels {
using namespace HudLayout;

namespace {

Element Named(Element element, const char* name, Xy offset = {}) {
    element.name = name;
    element.position = {element.position.x + offset.x, element.position.y + offset.y};
    return element;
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

/// Garden stops on its page: three rows, leaving the fourth to the daily level.
constexpr int kGardenStops = 3 * kMapColumns;

/// Where stop `i` of a page stands: the stops snake across the columns, row after row.
Xy StopAt(int i) {
    const int row = i / kMapColumns;
    const int column = row % 2 == 0 ? i % kMapColumns : kMapColumns - 1 - i % kMapColumns;
    return Xy{(static_cast<float>(column) - (kMapColumns - 1) * 0.5f) * kMapStep.x,
              -static_cast<float>(row) * kMapStep.y};
}

/// A page of the map: it fills the map's card and holds its stops.
Engine::GameObject* PlacePage(Engine::Scene& scene, Engine::GameObject& card, const char* name) {
    Engine::GameObject* page = scene.CreateObject(name);
    page->GetTransform().SetParent(&card.GetTransform(), false);
    page->AddComponent<Engine::RectTransform>()->StretchToParent();
    return page;
}

/// Stop `i` of a page for `level`: a dot half-way back to the previous stop draws the path, a tap
/// plays the level, a flower marks it won and (on chapter pages) a mark says a hint was needed.
UI::LevelMap::Stop PlaceStop(Engine::Scene& scene, Engine::GameObject* page, int i, int level, UI::LevelMap* map,
                             bool withHintMark) {
    const Xy at = StopAt(i);
    if (i > 0) {
        const Xy prev = StopAt(i - 1);
        Place(scene, page, Named(kMapPathDot, "MapPathDot", {(at.x + prev.x) * 0.5f, (at.y + prev.y) * 0.5f}));
    }
    Engine::GameObject* stop = Place(scene, page, Named(kMapStop, "MapStop", at));
    stop->GetComponent<Engine::Text>()->SetText(std::to_string(level));
    auto* button = stop->AddComponent<Engine::Button>();
    button->onClick.Add(button, [map, level] { map->Tap(level); });
    Engine::GameObject* mark = Place(scene, stop, kMapWonMark);
    mark->AddComponent<Engine::Image>()->SetSprite(FlowerStep::StageSprite(0, FlowerStep::kStages));
    Engine::GameObject* hintMark = nullptr;
    if (withHintMark) {
        hintMark = Place(scene, stop, Named(kMapWonMark, "MapHintMark"));
        hintMark->AddComponent<Engine::Image>()->SetSprite("Art/UI/HintMark.svg");
    }
    return {level, button, stop->GetComponent<Engine::Image>(), mark, hintMark};
}

/// The endless garden's page: three rows of garden levels round the one the run stands at (the
/// first ones before the garden is reached), and under them today's daily level with the
/// player's result for the day.
void BuildGardenPage(Engine::Scene& scene, Engine::GameObject& card, UI::LevelMap* m, UI::LevelMap::Settings& map,
                     LevelManager& levels) {
    const int count = levels.Levels()->Count();
    Engine::GameObject* page = PlacePage(scene, card, "MapGardenPage");
    map.gardenPage = static_cast<int>(map.pages.size());
    map.pages.push_back({page, CoreFramework::Texts::Get("map.garden")});
    const int reachedIndex = std::max(1, LevelManager::ReachedLevel() - count);
    const int first = count + 1 + std::max(0, reachedIndex - 1 - kGardenStops / 2);
    for (int i = 0; i < kGardenStops; ++i) {
        const int level = first + i;
        if (level > LevelManager::kMaxLevel) break;
        map.stops.push_back(PlaceStop(scene, page, i, level, m, false));
    }
    LevelManager* manager = &levels;
    map.today = static_cast<int>(EndlessGarden::Today().Number());
    map.playDaily = [manager] { return manager->PlayScene(EndlessGarden::DailyScene); };
    map.daily = &PlaceButton(scene, page, kMapDaily, [m] { m->PlayDaily(); })->GetGameObject();
    map.dailyResult = Place(scene, page, kMapDailyResult)->GetComponent<Engine::Text>();
}

}  // namespace

Engine::GameObject* LevelMapScreen::Build(Engine::Scene& scene, Engine::GameObject& parent, ScreenStack& stack) {
    const HudLayout::Panel panel = PlacePanel(scene, &parent, "LevelMap", "map.title");
    Engine::GameObject* card = panel.card;
    UI::LevelMap* map = _map = panel.root->AddComponent<UI::LevelMap>();
    LevelManager* levels = _levels;
    UI::LevelMap::Settings parts;
    parts.levels = levels;
    parts.title = panel.title;
    const int chapterCount = levels->Levels() ? levels->Levels()->ChapterCount() : 0;
    for (int c = 0; c < chapterCount; ++c) {
        const ChapterData data = levels->Levels()->Chapter(c);
        Engine::GameObject* page = PlacePage(scene, *card, "MapPage");
        parts.pages.push_back({page, data.title});
        for (int i = 0; i < data.levelCount; ++i) {
            parts.stops.push_back(PlaceStop(scene, page, i, data.firstLevel + i, map, true));
        }
    }
    if (levels->Levels() && levels->Levels()->generatedScene && levels->Levels()->Count() > 0)
        BuildGardenPage(scene, *card, map, parts, *levels);
    if (ownLevels && editLevel) {
        // The last page: the player's own levels, each opening in the editor (where Play and
        // Watch try it), and a new one.
        Engine::GameObject* page = PlacePage(scene, *card, "MyLevelsPage");
        parts.pages.push_back({page, CoreFramework::Texts::Get("map.myLevels")});
        const std::vector<OwnLevel> own = ownLevels();
        for (int i = 0; i < kOwnLevelRows && i < static_cast<int>(own.size()); ++i) {
            ButtonElement row = kMyLevelRow;
            row.box.position.y -= kMyLevelRowStep * static_cast<float>(i);
            Engine::Button* button = PlaceButton(scene, page, row, [path = own[static_cast<size_t>(i)].path] {
                if (editLevel) editLevel(path);
            });
            CaptionOf(button)->SetText(own[static_cast<size_t>(i)].name);
        }
        ButtonElement fresh = kMyLevelNew;
        fresh.box.position.y -= kMyLevelRowStep * static_cast<float>(std::min<int>(kOwnLevelRows, own.size()));
        PlaceButton(scene, page, fresh, [] {
            if (editLevel) editLevel("");
        });
    }
    parts.previousPage = &PlaceButton(scene, card, kMapPrevious, [map] { map->TurnPage(-1); })->GetGameObject();
    parts.nextPage = &PlaceButton(scene, card, kMapNext, [map] { map->TurnPage(1); })->GetGameObject();
    parts.moreComing = Place(scene, card, kMapMoreComing);
    parts.info = Place(scene, card, kMapInfo)->GetComponent<Engine::Text>();
    if (levels->Levels())
        for (const auto& entry : levels->Levels()->levels) parts.names.push_back(LevelName(entry.sceneNum));
    map->Configure(std::move(parts));
    map->ShowPage(0);
    PlaceButton(scene, card, kMapBack, [&stack] { stack.Pop(); });
    return panel.root;
}

}  // namespace Orvane::Maplewick::Levels
