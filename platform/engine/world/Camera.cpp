// Camera registry and the world, viewport and screen mappings.
#include "engine/world/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/world/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Live cameras of the runtime, in creation order.
struct CameraList : RuntimeSystem {
    explicit CameraList(Runtime&) {}
    std::vector<Camera*> cameras;
};

// Depth of a point on the camera plane: keeps the perspective divide finite.
float SafeDepth(float z) {
    constexpr float kMin = 1e-7f;
    return std::abs(z) < kMin ? (z < 0.0f ? -kMin : kMin) : z;
}

} // namespace

// Scans the list on each call, so a changed tag counts at once. With no current runtime, no list
// or no tagged camera the result is null.
Camera* Camera::Main() {
    Runtime* r = Runtime::TryCurrent();
    if (!r)
        return nullptr;
    const CameraList* list = r->Find<CameraList>();
    if (!list)
        return nullptr;
    for (Camera* c : list->cameras)
        if (c->GetGameObject().Tag() == kMainCameraTag)
            return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    Runtime* r = Runtime::TryCurrent();
    const CameraList* list = r ? r->Find<CameraList>() : nullptr;
    // Returns a copy, so enabling or disabling cameras while walking the result doesn't disturb
    // the walk.
    return list ? list->cameras : std::vector<Camera*>{};
}

void Camera::OnEnable() {
    auto& list = Runtime::Current().Get<CameraList>().cameras;
    // Sorted by instance id, not by when a camera was enabled, so one that is switched off and on
    // returns to its old place: enabling 5 among 3 and 9 gives 3, 5, 9. The search relies on the
    // list staying sorted.
    auto at = std::upper_bound(list.begin(), list.end(), this, [](const Camera* a, const Camera* b) {
        return a->InstanceId() < b->InstanceId();
    });
    list.insert(at, this);
}

void Camera::OnDisable() {
    if (auto* list = Runtime::Current().Find<CameraList>())
        std::erase(list->cameras, this);
}

float Camera::Aspect() const {
    // A set aspect of zero, below zero or NaN fails this test and the screen's is used, which
    // keeps such values out of the divisions below.
    if (_aspect && *_aspect > 0.0f)
        return *_aspect;
    return Screen::Aspect();
}

int Camera::PixelWidth() const {
    return Screen::Width();
}
int Camera::PixelHeight() const {
    return Screen::Height();
}

std::vector<Camera*> Camera::CameraStack() const {
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : _stack)
        if (Camera* cam = c.Get())
            out.push_back(cam);
    return out;
}

void Camera::AddToStack(Camera& overlay) {
    if (&overlay == this)
        return;
    for (const Ref<Camera>& c : _stack)
        if (c.Get() == &overlay)
            return;
    _stack.emplace_back(&overlay);
}

void Camera::AppendToStack(Camera& overlay) {
    if (&overlay != this)
        _stack.emplace_back(&overlay);
}

void Camera::RemoveFromStack(Camera& overlay) {
    // Takes out every entry for the overlay, including repeats from AppendToStack, and drops dead
    // references on the way.
    std::erase_if(_stack, [&](const Ref<Camera>& c) { return !c || c.Get() == &overlay; });
}

glm::vec3 Camera::ToCamera(glm::vec3 world) const {
    const Transform& t = GetTransform();
    // For a unit quaternion the conjugate is the inverse, so this undoes FromCamera. The object's
    // scale is left out in both.
    return glm::conjugate(t.Rotation()) * (world - t.Position());
}

glm::vec3 Camera::FromCamera(glm::vec3 local) const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec3 p = ToCamera(world);
    const float aspect = Aspect();
    glm::vec2 ndc;
    if (_orthographic) {
        // With size 5 and aspect 2 the view is 20 units wide: x = 5 gives 0.5 here and 0.75 in the
        // viewport.
        ndc = glm::vec2(p.x / (_orthographicSize * aspect), p.y / _orthographicSize);
    } else {
        // At depth z half the view's height is z * tanHalf. With a 90 degree field of view, y = 5
        // at depth 10 gives 0.5, or 0.75 in the viewport. Behind the camera z is negative and x
        // and y come out mirrored, so callers need to check the sign of the returned depth.
        const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
        const float z = SafeDepth(p.z);
        ndc = glm::vec2(p.x / (z * tanHalf * aspect), p.y / (z * tanHalf));
    }
    // The depth returned is the real one, not the value adjusted for the divide, so it can be zero
    // or negative.
    return glm::vec3(ndc * 0.5f + 0.5f, p.z);
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    const float aspect = Aspect();
    const float z = viewport.z;
    glm::vec3 p;
    if (_orthographic) {
        p = glm::vec3(ndc.x * _orthographicSize * aspect, ndc.y * _orthographicSize, z);
    } else {
        const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
        // In perspective a depth of 0 puts every viewport point at the camera's own position, so
        // callers must supply the depth they want.
        p = glm::vec3(ndc.x * z * tanHalf * aspect, ndc.y * z * tanHalf, z);
    }
    return FromCamera(p);
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    return glm::vec3(screen.x / static_cast<float>(PixelWidth()),
                     screen.y / static_cast<float>(PixelHeight()), screen.z);
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    return glm::vec3(viewport.x * static_cast<float>(PixelWidth()),
                     viewport.y * static_cast<float>(PixelHeight()), viewport.z);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(glm::vec3 viewport) const {
    // The given z is replaced by the near distance. Orthographic rays all run along the forward
    // axis; perspective rays spread from the camera's position, so the near distance must not be
    // zero or the direction would have no length.
    const glm::vec3 nearPoint = ViewportToWorldPoint(glm::vec3(viewport.x, viewport.y, _near));
    if (_orthographic)
        return Ray(nearPoint, GetTransform().Forward());
    return Ray(nearPoint, nearPoint - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(glm::vec3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Built from position and rotation alone, to agree with ToCamera. Z isn't flipped, so it has
    // to be paired with the left-handed projections below.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (_orthographic) {
        // Half extents: size 5 and aspect 2 cover -10 to 10 across and -5 to 5 up. The point
        // mappings use the same size, angle and aspect, so a change here must be made there too.
        const float h = _orthographicSize, w = _orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, _near, _far);
    }
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect, _near, _far);
}

} // namespace Engine
