// DemoRowColumn: stacks its children from the top down, one row height apart, so the quest panel's rows,
// made afresh at every opening, stand one under the other.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

class DemoRowColumn : public Engine::Behaviour {
public:
    float rowHeight = 400.0f;

protected:
    void LateUpdate() override {
        Engine::Transform& t = GetTransform();
        const auto* own = GetGameObject().GetComponent<Engine::RectTransform>();
        const float top = own ? own->SizeDelta().y * 0.5f : 0.0f;
        for (int i = 0; i < t.ChildCount(); ++i)
            if (auto* row = t.GetChild(i)->GetGameObject().GetComponent<Engine::RectTransform>())
                row->SetAnchoredPosition({0.0f, top - rowHeight * (static_cast<float>(i) + 0.5f)});
    }
};
