// KvPersistentSingleton<T>: one instance of a manager for the whole run. Found on demand, or created on a
// new object named "AutoCreated_" + the type's full name; always moved to the root and kept across scene
// loads. A second copy runs its own creation and activation steps and destroys its whole object when it
// starts. Subclasses that override Awake or Start call the base first.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/util/TypeName.h"

template <class T> class KvPersistentSingleton : public Engine::Behaviour {
public:
    [[nodiscard]] static T* Instance() {
        if (T* existing = _instance.Get())
            return existing;
        if (T* found = Engine::FindObjectOfType<T>()) {
            _instance = found;
        } else {
            Engine::GameObject* holder = Engine::GameObject::Create("AutoCreated_" + Engine::TypeName<T>());
            // Adding the component runs its creation step, which stores it.
            T* created = holder->AddComponent<T>();
            if (!_instance)
                _instance = created;
        }
        T* instance = _instance.Get();
        if (instance)
            Keep(*instance);
        return instance;
    }

    // True when an instance exists, without finding or creating one.
    [[nodiscard]] static bool HasInstance() { return static_cast<bool>(_instance); }

protected:
    void Awake() override { Init(); }
    void Start() override {
        if (_instance.Get() != static_cast<T*>(this))
            Engine::Destroy(&GetGameObject());
    }

private:
    void Init() {
        if (_instance)
            return;
        _instance = static_cast<T*>(this);
        Keep(*this);
    }

    static void Keep(Engine::Component& c) {
        c.GetTransform().SetParent(nullptr);
        Engine::DontDestroyOnLoad(&c.GetGameObject());
    }

    static inline Engine::Ref<T> _instance;
};
