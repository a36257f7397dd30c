#pragma once
// A screen-space canvas: its UI elements are laid out in reference pixels (540 x 960 portrait by
// default) and scaled with the window so that the whole reference area fits: scale factor =
// min(screen width / reference width, screen height / reference height). Canvases draw in
// ascending sort order; inside a canvas, elements draw in hierarchy order (parents first, later
// siblings on top).
#include <vector>

#include "platform/Component.h"
#include "platform/Types.h"

namespace Engine {

class GameObject;
class Graphic;

class Canvas final : public Component {
public:
    /// The screen size the layout was made for, in canvas units.
    Vec2 referenceResolution{540, 960};
    /// Canvases draw in ascending sort order.
    int sortOrder = 0;

    /// Where the canvas comes among the others (ascending order draws later on top).
    void SetSortOrder(int order) { sortOrder = order; }

    /// Screen pixels per canvas unit (the screen matched to the reference resolution).
    float ScaleFactor() const;
    /// Size of the canvas in canvas units (screen size / scale factor).
    Vec2 CanvasSize() const;

    /// The canvas an object belongs to: on itself or the nearest parent.
    static Canvas* Of(const GameObject& go);
    /// Active canvases in draw order (sort order, then creation order).
    static std::vector<Canvas*> ActiveCanvases();
    /// Active, enabled graphics of this canvas in draw order (a nested canvas draws its own).
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    /// Joins the active canvases.
    void OnEnable() override;
    /// Leaves the active canvases.
    void OnDisable() override;
};

}  // namespace Engine
