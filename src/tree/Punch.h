#pragma once
// Pops its node in when enabled and out when disabled.
#include "platform/Component.h"

class Punch : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
