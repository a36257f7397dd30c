#pragma once
// What a thing in the soil does when a root tip meets it. Each pool, hazard and pickup carries
// one beside its trigger (on the collider's object or a parent); the tip asks it what happens,
// so a new kind of thing brings its own contact and the tip names none of them.
//
// The first contact that settles the attempt is the only one: a contact that loses or wins asks
// the tip's OutcomeDecided() first and changes nothing once the attempt is settled.
namespace Engine {
class Collider;
}

namespace Orvane::Maplewick::Digging {

class RootHead;

class TipContact {
public:
    virtual ~TipContact() = default;
    /// The tip met `contact`, a collider of this thing.
    virtual void Meet(RootHead& tip, Engine::Collider& contact) = 0;
};

}  // namespace Orvane::Maplewick::Digging
