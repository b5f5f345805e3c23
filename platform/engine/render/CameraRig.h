// CameraRig: picks the live virtual camera in FramePhase::CameraRig (after late updates, so it sees
// where the game left its targets) and hands the resulting shot to the camera it drives.
//
// By default the shot goes onto the main camera (lens, position and rotation); a driver can take its
// place (a front end with its own camera, a test). Following virtual cameras are placed either way.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/render/VirtualCamera.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {

struct CameraShot {
    Ref<VirtualCamera> source;
    LensSettings lens;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class Camera;

class CameraRig : public RuntimeSystem {
public:
    using Driver = std::function<void(const CameraShot&)>;

    explicit CameraRig(Runtime& runtime);
    ~CameraRig() override;

    // Replaces the main-camera default; an empty driver restores it.
    void SetDriver(Driver driver) { _driver = std::move(driver); }
    // What the default does with a shot.
    static void DriveCamera(Camera& camera, const CameraShot& shot);

    // The virtual camera that would be live now, or null.
    [[nodiscard]] VirtualCamera* LiveCamera() const;
    // The shot of the last rig pass, if any camera was live then.
    [[nodiscard]] const std::optional<CameraShot>& LastShot() const { return _lastShot; }

    // One rig pass; the frame calls it, tests may too.
    void Apply();

    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);

private:
    struct Entry {
        VirtualCamera* camera = nullptr;
        std::uint64_t enabledOrder = 0;
    };

    Runtime& _runtime;
    std::size_t _hook = 0;
    std::vector<Entry> _cameras;
    std::uint64_t _nextOrder = 1;
    Driver _driver;
    std::optional<CameraShot> _lastShot;
};

} // namespace Engine
