/*
 * Finds the engine button when it is first needed and treats a set _executeToken as proof that the
 * click handler is attached.
 */
#include "toolkit/shared/ui/KvUIButtonBase.h"

#include "engine/core/GameObject.h"

void KvUIButtonBase::Init() {
    if (!button)
        button = GetGameObject().GetComponent<Engine::Button>();
    Engine::Button* b = button.Get();
    // A second Init must stop here, or one click would run Execute twice.
    if (!b || _executeToken)
        return;
    _executeToken = b->onClick.Add([this] { Execute(); });
}

void KvUIButtonBase::OnEnable() {
    Init();
}

void KvUIButtonBase::OnDisable() {
    if (!_executeToken)
        return;
    if (Engine::Button* b = button.Get())
        b->onClick.Remove(*_executeToken);
    _executeToken.reset();
}

Engine::Action::Token KvUIButtonBase::AddListener(std::function<void()> action) {
    if (!button)
        button = GetGameObject().GetComponent<Engine::Button>();
    Engine::Button* b = button.Get();
    // With no engine button nothing is added, and 0 is returned.
    return b ? b->onClick.Add(std::move(action)) : 0;
}

void KvUIButtonBase::RemoveListener(Engine::Action::Token token) {
    if (Engine::Button* b = button.Get())
        b->onClick.Remove(token);
}
