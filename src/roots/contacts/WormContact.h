#pragma once
// A worm: the tip eats it, it bursts and shrinks away, and a coin flies to the counter.
#include "platform/Component.h"
#include "roots/TipContact.h"

namespace Orvane::Maplewick::Digging {

class WormContact : public Engine::Component, public TipContact {
public:
    /// Collected whatever the attempt's outcome: a lost root still eats what it touches.
    void Meet(RootHead& tip, Engine::Collider& contact) override;
};

}  // namespace Orvane::Maplewick::Digging
