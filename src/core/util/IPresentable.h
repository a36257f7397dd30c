#pragma once
// A model that a view can show: it raises OnUpdatedEvent whenever what it shows changed.
#include "platform/Event.h"

namespace Orvane::Core::UI {

class IPresentable {
public:
    virtual ~IPresentable() = default;
    Engine::Event<> OnUpdatedEvent;
};

}  // namespace Orvane::Core::UI
