#pragma once
// The level's progress bar: the current level's number on the left, the next one's on the right,
// and between them one cell per stage of the level, each of which can be marked. The layout
// group's first child is the current-level cell and its last the next-level cell; the stage
// cells are added between them. How wide the cells may be is the subclass's business.
#include <string>

#include "core/LevelContext.h"
#include "platform/Component.h"
#include "platform/Template.h"

namespace Engine {
class LayoutGroup;
class Text;
}  // namespace Engine

namespace Orvane::Core::UI {

enum class StageEvents { Success = 0, Pass = 1, Fail = 2 };

class StageUI : public Engine::Component {
public:
    explicit StageUI(CoreFramework::LevelContext& level) : _level(level) {}
    /// The bar's parts, made by whoever builds it.
    struct Settings {
        /// Parent of every cell.
        Engine::LayoutGroup* layoutGroup = nullptr;
        /// Builds one stage cell; its root carries the Image that takes the marks.
        Engine::Template emptySlotsTemplate;
        /// Sprites of the marks.
        std::string failSprite, passSprite, successSprite;
        /// The current and the next level's numbers.
        Engine::Text* currentLevelText = nullptr;
        Engine::Text* nextLevelText = nullptr;
    };
    /// Takes the bar's parts; call once, before its first frame. A missing layout group is
    /// logged as an error (and stops a debug build).
    void Configure(const Settings& settings);

    int CellCount = 0;
    float LayoutSpacing = 0;
    /// Side of a stage cell.
    float CellSize = 0;
    /// Width of a level-number cell.
    float LevelInfoCellSize = 0;
    /// Largest side of a stage cell.
    float MAXCellSize = 0;
    const Engine::Text* CurrentLevelText() const { return currentLevelText; }
    const Engine::Text* NextLevelText() const { return nextLevelText; }

    /// Writes the two level numbers and measures the level cells and the spacing.
    void Start() override;

    /// Sizes the cells for `cellCount` stages (at least 1), then adds them between the level
    /// cells. Call after the bar is first active: the sizes come from its Start.
    void Initialize(int cellCount);
    /// Puts the mark of `state` on child `childNum` of the layout group (1 is the first stage
    /// cell); any other value takes the mark away. A child that is not a stage cell is left alone.
    void SetStage(int childNum, StageEvents state);
    /// The sprite of a mark; empty for a value that has none.
    std::string GetTemplateOfEvent(StageEvents state) const;

protected:
    Engine::LayoutGroup* layoutGroup = nullptr;
    Engine::Template emptySlotsTemplate;
    std::string failSprite, passSprite, successSprite;
    Engine::Text* currentLevelText = nullptr;
    Engine::Text* nextLevelText = nullptr;

    /// Sets CellSize for CellCount stages.
    virtual void SetSize() = 0;
    virtual float GetLayoutSpacing() = 0;
    /// Fits the layout group around its cells, so that whatever it draws behind them hugs them.
    virtual void FitToCells() {}

private:
    CoreFramework::LevelContext& _level;
};

}  // namespace Orvane::Core::UI
