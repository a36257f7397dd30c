#pragma once
// Base of a view bound to one model: it redraws when the model says it changed, and lets go of
// the model when destroyed.
#include <type_traits>

#include "core/util/IPresentable.h"
#include "platform/Component.h"

namespace Orvane::Core::UI {

template <class T>
class UIView : public Engine::Component {
    static_assert(std::is_base_of_v<IPresentable, T>, "a view shows an IPresentable model");

public:
    /// Binds the model, follows its updates and draws it once now.
    virtual void Setup(T* obj) {
        UnsubscribeFromEvents();
        _boundObject = obj;
        if (_boundObject) _boundObject->OnUpdatedEvent.Add(this, &UIView::UpdateView);
        UpdateView();
    }
    T* GetBoundObject() const { return _boundObject; }

    void OnDestroy() override { DestroySafely(); }

protected:
    virtual void UpdateView() = 0;
    virtual void DestroySafely() { UnsubscribeFromEvents(); }
    virtual void UnsubscribeFromEvents() {
        if (_boundObject) _boundObject->OnUpdatedEvent.Remove(this, &UIView::UpdateView);
    }

    T* _boundObject = nullptr;
};

}  // namespace Orvane::Core::UI
