#pragma once
// Debug component: logs every trigger contact its object has. (The physics here reports trigger
// contacts only; blocking collisions and particle contacts raise no callback to log.)
#include "platform/Component.h"

namespace CoreFramework {

class TestTrigger : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace CoreFramework
