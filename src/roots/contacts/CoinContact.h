#pragma once
// A bonus level's coin: a light pulse, and the level's bonus coins fly it to the counter.
#include "platform/Component.h"
#include "roots/TipContact.h"

namespace Orvane::Maplewick::Digging {

class CoinContact : public Engine::Component, public TipContact {
public:
    void Meet(RootHead& tip, Engine::Collider& contact) override;
};

}  // namespace Orvane::Maplewick::Digging
