#pragma once
// A rock and its reach: the root crashes into it and the attempt is lost.
#include "platform/Component.h"
#include "roots/TipContact.h"

namespace Orvane::Maplewick::Digging {

class RockContact : public Engine::Component, public TipContact {
public:
    /// The crush wave runs down the root; the camera turns after a third of it. One loss per
    /// attempt: a second rock, or a rock after poison, changes nothing.
    void Meet(RootHead& tip, Engine::Collider& contact) override;
};

}  // namespace Orvane::Maplewick::Digging
