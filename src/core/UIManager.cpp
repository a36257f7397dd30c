/*
 * Connects full-screen panels and named widgets with the manager that switches them. Start
 * subscribes each listed panel to the manager's two events; SetScreen then raises them, and each
 * panel compares the code with its own and turns its object on or off. Panels and widgets take
 * themselves out of the managers' lists when destroyed.
 */
#include "core/UIManager.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Log.h"

namespace Orvane::Maplewick {

void UIManager::Start() {
    // Only records the code: no event is raised here, so the panels keep whatever active state
    // they already have.
    _currentScreen = startScreen;
    for (UIScreen* screen : referenceElements)
        if (screen) screen->ConnectTo(*this);
}

void UIManager::SetScreen(ScreenCode screen) {
    // Raised before the code changes, so handlers still read the old screen from CurrentScreen.
    ScreenClosed.Invoke(_currentScreen);
    _currentScreen = screen;
    ScreenOpened.Invoke(screen);
}

UIElement* UIManager::GetUIElement(const std::string& id) {
    for (UIElement* e : uiElements)
        if (e && e->IsAlive() && e->Id() == id) return e;
    Engine::Log::Error("Can't find ui element with id : " + id);
    return nullptr;
}

void UIManager::ActivateUIElement(const std::string& id) {
    if (UIElement* e = GetUIElement(id)) e->GetGameObject().SetActive(true);
}

void UIManager::DeactivateUIElement(const std::string& id) {
    if (UIElement* e = GetUIElement(id)) e->GetGameObject().SetActive(false);
}

void UIScreen::ConnectTo(UIManager& manager) {
    _manager = &manager;
    // OnDestroy tests this token before it touches the raw pointer, which alone can't tell whether
    // the manager still exists.
    _managerLife = manager.LifeToken();
    manager.ScreenOpened.Add(this, &UIScreen::OnScreenOpened);
    manager.ScreenClosed.Add(this, &UIScreen::OnScreenClosed);
}

void UIScreen::OnScreenOpened(ScreenCode code) {
    if (code == screenCode) GetGameObject().SetActive(true);
}

void UIScreen::OnScreenClosed(ScreenCode code) {
    if (code == screenCode) GetGameObject().SetActive(false);
}

void UIElement::OnDestroy() {
    for (UIManager* manager : Engine::Runtime::FindObjectsOfType<UIManager>(true)) {
        auto& list = manager->uiElements;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void UIScreen::OnDestroy() {
    for (UIManager* manager : Engine::Runtime::FindObjectsOfType<UIManager>(true)) {
        auto& list = manager->referenceElements;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    // Unsubscribe so a manager that outlives this panel never calls into freed memory.
    if (_manager && !_managerLife.expired()) {
        _manager->ScreenOpened.Remove(this, &UIScreen::OnScreenOpened);
        _manager->ScreenClosed.Remove(this, &UIScreen::OnScreenClosed);
    }
}

}  // namespace Orvane::Maplewick
