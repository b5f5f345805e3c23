// KvUIButtonEvent: raised with the clicked button itself; listeners decide by the button's class.
#pragma once

#include "engine/core/Ref.h"

class KvUIButton;

struct KvUIButtonEvent {
    Engine::Ref<KvUIButton> ButtonType;

    static KvUIButtonEvent _e;
    static void Triggered(KvUIButton* buttonType);
};

inline KvUIButtonEvent KvUIButtonEvent::_e{};
