// KvSingleton<T>: one instance of a manager per scene, found on demand and never created. The copy
// whose creation or start step ran last is the stored one; it reads as absent once its object goes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/Ref.h"

template <class T> class KvSingleton : public Engine::Behaviour {
public:
    [[nodiscard]] static T* Instance() {
        if (!_instance)
            _instance = Engine::FindObjectOfType<T>();
        return _instance.Get();
    }

protected:
    void Awake() override { Init(); }
    void Start() override { Init(); }

private:
    void Init() {
        if (_instance.Get() != static_cast<T*>(this))
            _instance = static_cast<T*>(this);
    }

    static inline Engine::Ref<T> _instance;
};
