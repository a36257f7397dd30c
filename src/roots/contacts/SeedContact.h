#pragma once
// The level's seed: it goes to the first slot of the seed bar neither collected in this level
// nor stored, and its trigger goes off.
#include "platform/Component.h"
#include "roots/TipContact.h"

namespace Orvane::Maplewick::Digging {

class SeedContact : public Engine::Component, public TipContact {
public:
    void Meet(RootHead& tip, Engine::Collider& contact) override;
};

}  // namespace Orvane::Maplewick::Digging
