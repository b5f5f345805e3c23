// KvUIButtonBase: a button component that attaches its own click handler to the engine button on its
// object while it is active, and detaches it while inactive, so the handler is never held twice.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <functional>
#include <optional>

class KvUIButtonBase : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> button;

    virtual void ActivateButton(bool state) = 0;
    virtual void EnableButton(bool state) = 0;
    virtual void EnableButton() = 0;
    virtual void DisableButton() = 0;

    // Extra click actions on the engine button; remove with the returned token.
    Engine::Action::Token AddListener(std::function<void()> action);
    void RemoveListener(Engine::Action::Token token);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Execute() = 0;

private:
    void Init();
    std::optional<Engine::Action::Token> _executeToken;
};
