/*
 * Builds the editor's scene from an `Opening` and wires its buttons to an `EditorView`. `Build`
 * creates the camera, backdrop, drawing root, route line and canvas first, collects pointers to
 * them in a `Setup`, and passes that to the view together with the document. The toolbar comes
 * last because its callbacks need the finished view. `Next()` holds the opening that outlasts a
 * scene, through which the view and the playtest pass on the document, the camera position and the
 * status note.
 */
#include "editor/EditorScene.h"

#include "core/Texts.h"
#include "editor/EditorView.h"
#include "levels/HintLine.h"
#include "levels/HudLayout.h"
#include "levels/LevelArt.h"
#include "platform/Backdrop.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"

#include <string>
#include <vector>

namespace Orvane::Maplewick::Editor {

namespace {

namespace Hud = Levels::HudLayout;

// The messages shown beside elements at one time are limited to this number; the name table in
// `Build` must have as many entries.
constexpr int kMessageLabels = 12;
constexpr float kToolWidth = 72;
constexpr float kToolHeight = 46;
constexpr float kToolGap = 4;
// Seven columns take 7 * 72 + 6 * 4 = 528 units, which fits the toolbar's width of 540.
constexpr int kToolColumns = 7;

struct Tool {
    const char* name;     // the button's object name
    const char* caption;  // its text key
    Hud::Paint color;
    std::function<void(EditorView*)> action;
};

// One grid of buttons anchored at the bottom centre; row 0 is the lowest.
void PlaceTools(Engine::Scene& scene, Engine::GameObject* parent, EditorView* view, const std::vector<Tool>& tools,
                int firstRow) {
    for (size_t i = 0; i < tools.size(); ++i) {
        const int column = static_cast<int>(i) % kToolColumns;
        const int row = firstRow + static_cast<int>(i) / kToolColumns;
        // Centres the columns on the anchor: column 0 lies at -3 * 76 = -228, column 3 at 0 and
        // column 6 at 228. A row that is not full still fills from the left.
        const float x = (static_cast<float>(column) - (kToolColumns - 1) * 0.5f) * (kToolWidth + kToolGap);
        // Rows 0 to 3 get the offsets 8, 58, 108 and 158.
        const float y = 8 + static_cast<float>(row) * (kToolHeight + kToolGap);
        const Hud::ButtonElement element{
            {tools[i].name, {0.5f, 0}, {kToolWidth, kToolHeight}, {x, y}}, tools[i].caption, tools[i].color};
        // Copied into the callback, because the `tools` vector is a local of `Build` and is gone
        // by the time a button is pressed.
        auto action = tools[i].action;
        Engine::Button* button = Hud::PlaceButton(scene, parent, element, [view, action] { action(view); });
        if (auto* caption = button->GetGameObject().GetComponentInChildren<Engine::Text>(true)) caption->fontSize = 18;
    }
}

}  // namespace

// One object for the whole run, made on first use. Callers get a reference and change it in place.
EditorScene::Opening& EditorScene::Next() {
    static Opening next;
    return next;
}

// `opening` is taken by value and its document is moved into the view further down, so whatever
// needs the document here, such as the horizon, has to read it before that.
EditorView* EditorScene::Build(Engine::Scene& scene, Opening opening) {
    constexpr Hud::Paint kAdd{0x1D8348};
    constexpr Hud::Paint kAct{0x1F6FB2};
    constexpr Hud::Paint kDanger{0xC0392B};

    Engine::GameObject* cameraObj = scene.CreateObject("Main Camera");
    cameraObj->SetTag(Engine::Camera::kMainCameraTag);
    auto* camera = cameraObj->AddComponent<Engine::Camera>();

    // Sky above the soil's top, dark earth below, as in play.
    Engine::GameObject* sky = scene.CreateObject("Backdrop");
    // The pot stands on the soil's top in every level made so far.
    const float horizon = opening.document.AnchorOf({ElementKind::Pot, 0}).value_or(glm::vec2{0.0f, 0.0f}).y;
    sky->AddComponent<Engine::Backdrop>(horizon, Levels::LevelArt::TunnelWall());
    Engine::GameObject* drawing = scene.CreateObject("LevelDrawing");
    auto* route = scene.CreateObject("Route")->AddComponent<Levels::HintLine>();

    Engine::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();

    EditorView::Setup setup;
    setup.label = opening.label;
    setup.savePath = opening.savePath;
    setup.userLevels = opening.userLevels;
    setup.contentDir = opening.contentDir;
    setup.camera = camera;
    setup.drawing = drawing;
    setup.canvas = canvas;
    setup.route = route;

    // The checker's messages, laid beside their elements each frame.
    for (int i = 0; i < kMessageLabels; ++i) {
        // Static, so that the `c_str()` pointers handed to the elements stay valid after the loop
        // and after `Build`.
        static const std::string names[kMessageLabels] = {"Message0", "Message1", "Message2",  "Message3",
                                                          "Message4", "Message5", "Message6",  "Message7",
                                                          "Message8", "Message9", "Message10", "Message11"};
        Engine::GameObject* label =
            Hud::Place(scene, canvas,
                       Hud::Element{names[i].c_str(),
                                    {0, 0},
                                    {300, 64},
                                    {0, 0},
                                    Hud::Fill{{0xFFFFFF, 0.9f}, 8},
                                    Hud::Label{"", 16, Hud::kTextColor, Engine::TextAnchor::MiddleLeft}});
        // A starting value: `EditorView::PlaceMessages` sets the pivot again whenever it shows the
        // label, to the left or right edge depending on the room.
        label->GetComponent<Engine::RectTransform>()->pivot = {0, 0.5f};
        // Hidden until a message claims it. The labels are made once and reused, so no objects are
        // created while editing.
        label->SetActive(false);
        setup.messageLabels.push_back(label->GetComponent<Engine::Text>());
    }

    // This size and place hold until the view's first `Update`, which lays the panel out for the
    // canvas's shape.
    setup.panel = Hud::Place(scene, canvas, Hud::Element{"EditorPanel", {1, 1}, {420, 600}, {-10, -10}, Hud::kCard});
    Engine::GameObject* panelText = scene.CreateObject("EditorPanelText");
    panelText->GetTransform().SetParent(&setup.panel->GetTransform(), false);
    auto* panelRect = panelText->AddComponent<Engine::RectTransform>();
    panelRect->StretchToParent();
    // Set after stretching, as an inset from the panel: a panel of 420 by 600 leaves 400 by 584
    // for the text.
    panelRect->sizeDelta = {-20, -16};
    auto* text = panelText->AddComponent<Engine::Text>();
    text->fontSize = 17;
    text->alignment = Engine::TextAnchor::UpperLeft;
    text->color = Engine::Color::FromHex(0x2D3436);
    setup.panelText = text;

    // The four button rows and the status line share this parent. The status line's offset of 210
    // clears the top row, which ends at 158 + 46 = 204.
    Engine::GameObject* toolbar = Hud::Place(scene, canvas, Hud::Element{"EditorTools", {0.5f, 0}, {540, 250}, {0, 0}});
    setup.toolbar = toolbar;
    Engine::GameObject* status = Hud::Place(scene, toolbar,
                                            Hud::Element{"EditorStatus",
                                                         {0.5f, 0},
                                                         {530, 36},
                                                         {0, 210},
                                                         Hud::Fill{{0xFFFFFF, 0.85f}, 10},
                                                         Hud::Label{"", 17, Hud::kTextColor}});
    setup.statusText = status->GetComponent<Engine::Text>();

    // Kept aside because `setup` is moved from on the way into `Configure`, and the first status
    // text is set after that.
    Engine::Text* statusText = setup.statusText;
    auto* view = scene.CreateObject("EditorView")->AddComponent<EditorView>();
    view->Configure(std::move(opening.document), std::move(setup));
    // Has to happen before the view's `Start`, which places the camera from it.
    if (opening.view) view->SetView(*opening.view);

    using K = ElementKind;
    // The callback keeps the bare `variant` pointer, so pass string literals or other text that
    // lives as long as the buttons.
    auto add = [](K kind, const char* variant = "") {
        return [kind, variant](EditorView* v) { v->ChooseAdd(kind, variant); };
    };
    // Two rows of elements to add, two of actions, the status line above them.
    const std::vector<Tool> elements = {
        {"AddSoil", "editor.kind.soil", kAdd, add(K::Soil)},
        {"AddRoot", "editor.kind.root", kAdd, add(K::Root)},
        {"AddWater", "editor.kind.water", kAdd, add(K::Pool, "Water")},
        {"AddFinish", "editor.kind.finish", kAdd, add(K::Pool, "FinishWater")},
        {"AddPoison", "editor.kind.poison", kAdd, add(K::Pool, "Poison")},
        {"AddRock", "editor.kind.rock", kAdd, add(K::Rock)},
        {"AddWorm", "editor.kind.worm", kAdd, add(K::Worm)},
        {"AddCoin", "editor.kind.coin", kAdd, add(K::Coin)},
        {"AddSeed", "editor.kind.seed", kAdd, add(K::Seed)},
        {"AddTrap", "editor.kind.trap", kAdd, add(K::PlantTrap)},
        {"AddFruit", "editor.kind.fruit", kAdd, add(K::Fruit)},
        {"AddMore", "editor.kind.more", kAdd,
         [](EditorView* v) {
             // The rarer elements, one after another on each press.
             static const std::pair<K, const char*> more[] = {
                 {K::Decoration, ""},      {K::FakeRoot, ""}, {K::CameraFloor, ""}, {K::CameraCeiling, ""},
                 {K::IntroCard, "Poison"}, {K::Flags, ""},    {K::Pot, ""},         {K::Tree, ""}};
             // Static, so the turn carries on when the scene is built again. With eight entries,
             // the ninth press comes round to the hanging root; the status line names the kind
             // chosen.
             static size_t next = 0;
             const auto& [kind, variant] = more[next++ % std::size(more)];
             v->ChooseAdd(kind, variant);
         }},
    };
    // Thirteen entries, or fourteen with the back button, fill rows 0 and 1 exactly; a fifteenth
    // would land on row 2, where the elements start. The zoom factors 1.25 and 0.8 undo one
    // another, as do the two resize factors.
    std::vector<Tool> actions = {
        {"ToolMove", "editor.tool.move", kAct, [](EditorView* v) { v->ChooseMove(); }},
        {"ToolDelete", "editor.tool.delete", kDanger, [](EditorView* v) { v->ChooseDelete(); }},
        {"ToolUndo", "editor.tool.undo", kAct, [](EditorView* v) { v->Undo(); }},
        {"ToolRedo", "editor.tool.redo", kAct, [](EditorView* v) { v->Redo(); }},
        {"ToolZoomIn", "editor.tool.zoomIn", kAct, [](EditorView* v) { v->Zoom(1.25f); }},
        {"ToolZoomOut", "editor.tool.zoomOut", kAct, [](EditorView* v) { v->Zoom(0.8f); }},
        {"ToolBigger", "editor.tool.bigger", kAct, [](EditorView* v) { v->ResizeSelected(1.15f); }},
        {"ToolSmaller", "editor.tool.smaller", kAct, [](EditorView* v) { v->ResizeSelected(1.0f / 1.15f); }},
        {"ToolTurn", "editor.tool.turn", kAct, [](EditorView* v) { v->RotateSelected(15.0f); }},
        {"ToolGrid", "editor.tool.grid", kAct, [](EditorView* v) { v->ToggleGrid(); }},
        {"ToolSave", "editor.tool.save", kAdd, [](EditorView* v) { v->Save(); }},
        {"ToolPlay", "editor.tool.play", kAdd, [](EditorView* v) { v->Play(false); }},
        {"ToolWatch", "editor.tool.watch", kAdd, [](EditorView* v) { v->Play(true); }},
    };
    // The back button exists when an action was set before the scene was built. The callback looks
    // again at press time, since the static action may have been cleared since.
    if (EditorView::backAction)
        actions.push_back({"ToolBack", "editor.tool.back", kDanger, [](EditorView*) {
                               if (EditorView::backAction) EditorView::backAction();
                           }});
    PlaceTools(scene, toolbar, view, actions, 0);
    PlaceTools(scene, toolbar, view, elements, 2);
    // A note, such as the outcome of a playtest, takes the place of the usual hint for the move
    // tool.
    if (opening.note.empty())
        CoreFramework::Texts::Set(*statusText, "editor.status.move");
    else
        statusText->SetText(opening.note);
    return view;
}

}  // namespace Orvane::Maplewick::Editor
