// Fixture for the service stand-ins: a fresh engine (virtual clock, 1/60 s frames), a scratch folder,
// and a probe behaviour that logs the app signals and game frames in the order they happen, next to
// whatever the test appends (SDK events), so one list shows the whole sequence.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tests/ScratchFolder.h"

#include <string>
#include <vector>

namespace ServicesTest {

class SignalProbe : public Engine::Behaviour {
public:
    std::vector<std::string>* trace = nullptr;
    int updates = 0;

protected:
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { trace->push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { trace->push_back(focused ? "focus" : "focus lost"); }
};

class ServicesFixture : public Engine::Testing::EngineFixture {
protected:
    SignalProbe& Probe() {
        if (!_probe) {
            _probe = Engine::GameObject::Create("probe")->AddComponent<SignalProbe>();
            _probe->trace = &trace;
        }
        return *_probe;
    }

    std::vector<std::string> trace;
    EngineTest::ScratchFolder folder;

private:
    SignalProbe* _probe = nullptr;
};

} // namespace ServicesTest
