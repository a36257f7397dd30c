#pragma once
// The tree model pops in when the level starts.
#include "platform/Component.h"

class ScaleTree : public Engine::Component {
public:
    void Start() override;
};
