/*
 * Hands a component's enable, routine and sleep requests to the runtime, passing the component
 * itself as the owner.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again stops here, so the runtime is told only of real changes, after
    // the flag already holds the new value.
    if (_enabled == enabled) return;
    _enabled = enabled;
    Runtime::EnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const {
    // The null check makes a component not yet attached to an object count as inactive.
    return !_dead && _enabled && _gameObject && _gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) {
    Runtime::StopRoutine(this, handle);
}
void Component::StopAllRoutines() {
    Runtime::StopAllRoutines(this);
}

void Component::SleepUpdate() {
    Runtime::SetUpdateAsleep(this, true);
}
void Component::WakeUpdate() {
    Runtime::SetUpdateAsleep(this, false);
}

}  // namespace Engine
