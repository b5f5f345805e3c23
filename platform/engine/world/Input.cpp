// Static input calls, forwarded to the current runtime's input state.
#include "engine/world/Input.h"

#include "engine/world/InputSystem.h"

namespace Engine {

namespace {
// Forwards each static call to the input system of the current runtime and keeps no state here.
// The system is looked up anew on every call, so queries and Feed calls made under the same
// runtime reach the same object, and a change of runtime takes effect at once.
InputSystem& State() {
    return Runtime::Current().Get<InputSystem>();
}
} // namespace

bool Input::GetMouseButtonDown(int button) {
    return State().GetMouseButtonDown(button);
}
bool Input::GetMouseButton(int button) {
    return State().GetMouseButton(button);
}
bool Input::GetMouseButtonUp(int button) {
    return State().GetMouseButtonUp(button);
}
glm::vec3 Input::MousePosition() {
    // The depth is 0. That suits Camera::ScreenPointToRay, which ignores it, but a perspective
    // ScreenToWorldPoint needs a depth set first or it returns the camera's position.
    return glm::vec3(State().MousePosition(), 0.0f);
}
glm::vec2 Input::MouseScrollDelta() {
    return State().MouseScrollDelta();
}
bool Input::GetKeyDown(Key key) {
    return State().GetKeyDown(key);
}
bool Input::GetKey(Key key) {
    return State().GetKey(key);
}
bool Input::GetKeyUp(Key key) {
    return State().GetKeyUp(key);
}
bool Input::AnyKey() {
    return State().AnyKey();
}
bool Input::AnyKeyDown() {
    return State().AnyKeyDown();
}
std::string Input::InputString() {
    return State().InputString();
}

void Input::FeedMouseButton(int button, bool down) {
    State().FeedMouseButton(button, down);
}
void Input::FeedMousePosition(glm::vec2 position) {
    State().FeedMousePosition(position);
}
void Input::FeedKey(Key key, bool down) {
    State().FeedKey(key, down);
}
void Input::FeedText(std::string_view text) {
    State().FeedText(text);
}
void Input::FeedScroll(glm::vec2 delta) {
    State().FeedScroll(delta);
}

} // namespace Engine
