/*
 * Turns the layout's rows into scene objects. Place creates a child and passes it to Dress, which
 * adds the rectangle, fill and label; buttons, panels and menu rows are built on top of these two.
 * Backdrops and stretched texts skip the anchored rectangle and fill their parent instead.
 */
#include "levels/HudLayout.h"

#include "core/Texts.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "ui/Fade.h"
#include "ui/Scale.h"

namespace Orvane::Maplewick::Levels::HudLayout {
namespace {

Engine::Color ToColor(Paint paint) {
    return Engine::Color::FromHex(paint.rgb, paint.alpha);
}

Engine::Vec2 ToVec(Xy xy) {
    return {xy.x, xy.y};
}

Engine::GameObject* Child(Engine::Scene& scene, Engine::GameObject* parent, const std::string& name) {
    Engine::GameObject* obj = scene.CreateObject(name);
    obj->GetTransform().SetParent(&parent->GetTransform(), false);
    return obj;
}

Engine::Text* AddLabel(Engine::GameObject* obj, const Label& label) {
    auto* t = obj->AddComponent<Engine::Text>();
    // An empty key leaves the text unset, so the caller can write it later, as PlaceStretched
    // does.
    if (*label.text != '\0') CoreFramework::Texts::Set(*t, label.text);
    t->SetFontSize(label.fontSize);
    t->SetColor(ToColor(label.color));
    t->SetAlignment(label.alignment);
    t->SetOutline(ToColor(label.outline), label.outlineWidth);
    return t;
}

void AddFill(Engine::GameObject* obj, const Fill& fill, float height) {
    auto* image = obj->AddComponent<Engine::Image>();
    image->SetColor(ToColor(fill.paint));
    // A negative radius becomes half the height: the level label's pill is 52 high, so its corners
    // get 26.
    image->SetCornerRadius(fill.cornerRadius < 0 ? height * 0.5f : fill.cornerRadius);
    image->SetRaycastTarget(fill.raycastTarget);
}

}  // namespace

Engine::GameObject* Place(Engine::Scene& scene, Engine::GameObject* parent, const Element& element) {
    return Dress(Child(scene, parent, element.name), element);
}

Engine::GameObject* Dress(Engine::GameObject* obj, const Element& element) {
    auto* rect = obj->AddComponent<Engine::RectTransform>();
    rect->SetAnchors(ToVec(element.anchor), ToVec(element.anchor));
    // Using the anchor as pivot makes the offset run between matching points. The coin counter,
    // anchored at {1, 1} with position {-72, -32}, has its top right corner 72 left of and 32
    // below its parent's.
    rect->SetPivot(ToVec(element.anchor));
    rect->SetSizeDelta(ToVec(element.size));
    rect->SetAnchoredPosition(ToVec(element.position));
    if (element.fill) AddFill(obj, *element.fill, element.size.y);
    if (element.label) AddLabel(obj, *element.label);
    return obj;
}

Engine::GameObject* PlaceStretched(Engine::Scene& scene, Engine::GameObject* parent, const std::string& name,
                                   const Label& label, const std::string& text) {
    Engine::GameObject* obj = Child(scene, parent, name);
    obj->AddComponent<Engine::RectTransform>()->StretchToParent();
    // The key is blanked so that only the look is taken from the label; the words come from `text`
    // and are not looked up as a key.
    AddLabel(obj, Label{"", label.fontSize, label.color, label.alignment, label.outline, label.outlineWidth})
        ->SetText(text);
    return obj;
}

void AddEntrance(Engine::GameObject* faded, Engine::GameObject* popped, const Entrance& entrance) {
    // An existing group is reused, so an object that already has one does not get a second.
    if (!faded->GetComponent<Engine::CanvasGroup>()) faded->AddComponent<Engine::CanvasGroup>();
    faded->AddComponent<UI::Fade>(UI::Fade::Settings{entrance.fadeSeconds, 0, entrance.realTime});
    popped->AddComponent<UI::Scale>(
        UI::Scale::Settings{entrance.popSeconds, Engine::Ease::OutCubic, entrance.realTime});
}

Engine::Button* PlaceButton(Engine::Scene& scene, Engine::GameObject* parent, const ButtonElement& button,
                            std::function<void()> action) {
    // Works on a copy because the rows are constants. Any fill in the row is replaced by the
    // button's colour, with the raycast target on so that the button's whole rectangle can take
    // the press.
    Element box = button.box;
    box.fill = Fill{button.color, kButtonCorner, true};
    Engine::GameObject* obj = Place(scene, parent, box);
    auto* clickable = obj->AddComponent<Engine::Button>();
    clickable->onClick.Add(clickable, std::move(action));
    const Label caption{button.caption, kButtonCaptionSize, Paint{0xFFFFFF}};
    Engine::GameObject* label = Child(scene, obj, std::string(box.name) + " Label");
    label->AddComponent<Engine::RectTransform>()->StretchToParent();
    AddLabel(label, caption);
    return clickable;
}

Engine::GameObject* PlaceBackdrop(Engine::Scene& scene, Engine::GameObject* parent, const char* name,
                                  const Fill& backdrop) {
    Engine::GameObject* obj = Child(scene, parent, name);
    obj->AddComponent<Engine::RectTransform>()->StretchToParent();
    // The rectangle is stretched, so no height is known here; with 0 passed, a negative radius
    // would give square corners, not a pill.
    AddFill(obj, backdrop, 0);
    return obj;
}

Panel PlacePanel(Engine::Scene& scene, Engine::GameObject* parent, const char* name, const char* title) {
    Panel panel;
    panel.root = PlaceBackdrop(scene, parent, name);
    panel.card = Place(scene, panel.root, kMenuCard);
    // The whole panel fades while only the card pops, so the backdrop keeps its full size
    // throughout.
    AddEntrance(panel.root, panel.card, kPanelEntrance);
    panel.title = Place(scene, panel.card, kMenuTitle)->GetComponent<Engine::Text>();
    CoreFramework::Texts::Set(*panel.title, title);
    return panel;
}

// Name and caption are kept as bare pointers, so both strings must live at least until the row is
// placed.
ButtonElement MenuRow(const char* name, const char* caption, int row, Paint color) {
    ButtonElement b = kMenuButton;
    b.box.name = name;
    b.caption = caption;
    b.color = color;
    // Canvas y points up, so lower rows subtract: row 0 stays at -115 and row 2 lands at -115 - 2
    // * 96 = -307, the same height as the vibration row.
    b.box.position.y -= kMenuRowStep * static_cast<float>(row);
    return b;
}

// Relies on PlaceButton putting the button's one text in a child object; more texts under the
// button would make the result depend on the search order.
Engine::Text* CaptionOf(Engine::Button* button) {
    return button->GetGameObject().GetComponentInChildren<Engine::Text>(true);
}

}  // namespace Orvane::Maplewick::Levels::HudLayout
