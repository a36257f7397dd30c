#pragma once
// The win screen's new-flower card: the flower a completed seed set unlocked, with the set's
// three seeds popping in one after another.
#include <vector>

#include "ui/WinGainedItem.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Maplewick::UI {

class FlowerGainedItem : public WinGainedItem {
public:
    using WinGainedItem::WinGainedItem;
    /// The seed icons under one common parent; each icon's first child is the part that pops in.
    std::vector<Engine::GameObject*> _seeds;

protected:
    void EnableAnimation() override;
};

}  // namespace Orvane::Maplewick::UI
