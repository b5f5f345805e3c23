// Camera: looks along its object's forward (+Z) axis, orthographic or perspective, and maps between
// world, viewport and screen space.
//
// Screen space is in pixels of the whole Screen, origin bottom-left, y up; a screen or viewport point's
// z is the depth in world units in front of the camera (along its forward axis). Viewport space is the
// screen scaled to [0, 1]. The aspect follows the screen unless set. Camera::Main() is the first live
// camera, in creation order, tagged "MainCamera". A base camera keeps a stack of overlay cameras drawn
// over it, in stack order.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Camera : public Behaviour {
public:
    enum class RenderType { Base = 0, Overlay = 1 };
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    [[nodiscard]] static Camera* Main();
    // Live cameras in creation order.
    [[nodiscard]] static std::vector<Camera*> AllCameras();

    [[nodiscard]] bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the view's height in world units (orthographic).
    [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Vertical field of view in degrees (perspective).
    [[nodiscard]] float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    [[nodiscard]] float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    [[nodiscard]] float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    // Width over height: the screen's unless set.
    [[nodiscard]] float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }
    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;

    [[nodiscard]] Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color c) { _background = c; }
    [[nodiscard]] int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    // Draw order among base cameras: lower first.
    [[nodiscard]] float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    [[nodiscard]] RenderType GetRenderType() const { return _renderType; }
    void SetRenderType(RenderType type) { _renderType = type; }
    // Overlay cameras over this one; destroyed ones are left out.
    [[nodiscard]] std::vector<Camera*> CameraStack() const;
    // Adds at the end; the camera itself and cameras already on the stack are not added again.
    void AddToStack(Camera& overlay);
    // Adds at the end even when the camera is already on the stack, as the platform's plain list does
    // for code that appends on every activation; the camera itself is still never added.
    void AppendToStack(Camera& overlay);
    void RemoveFromStack(Camera& overlay);
    void ClearStack() { _stack.clear(); }

    [[nodiscard]] glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    [[nodiscard]] glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    [[nodiscard]] glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    [[nodiscard]] glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    // From the near clip plane through the point; the screen point's z is not used.
    [[nodiscard]] Ray ScreenPointToRay(glm::vec3 screen) const;
    [[nodiscard]] Ray ScreenPointToRay(glm::vec2 screen) const {
        return ScreenPointToRay(glm::vec3(screen, 0.0f));
    }
    [[nodiscard]] Ray ViewportPointToRay(glm::vec3 viewport) const;

    // Camera space keeps the world's handedness: x right, y up, z forward (depth).
    [[nodiscard]] glm::mat4 WorldToCameraMatrix() const;
    // Camera space to clip space, depth mapped to [-1, 1] from near to far.
    [[nodiscard]] glm::mat4 ProjectionMatrix() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] glm::vec3 ToCamera(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 FromCamera(glm::vec3 local) const;

    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    std::optional<float> _aspect;
    Color _background{0.19f, 0.30f, 0.47f, 1.0f};
    int _cullingMask = LayerMask::Everything;
    float _depth = -1.0f;
    RenderType _renderType = RenderType::Base;
    std::vector<Ref<Camera>> _stack;
};

constexpr auto EnumEntries(Camera::RenderType) {
    return std::array{std::pair{Camera::RenderType::Base, std::string_view{"Base"}},
                      std::pair{Camera::RenderType::Overlay, std::string_view{"Overlay"}}};
}

} // namespace Engine
