// Draw order, raycasts and pointer routing.
#include "engine/ui/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/world/Screen.h"

#include <algorithm>
#include <tuple>

namespace Engine {

namespace {
// Orders canvases and their graphics for drawing, and reads that same order backwards to find what
// a pointer hits. ModeRank gives the first sort key, before sorting order and instance id, and
// Collect walks the hierarchy of one group. A press remembers the control under it and a release
// clicks that control if it is still the one there, while typed text goes to the focused field.
// The canvas list, the pointer, the press and the focus are the state that lasts between calls.
int ModeRank(RenderMode mode) {
    switch (mode) {
    case RenderMode::WorldSpace:
        return 0;
    case RenderMode::ScreenSpaceCamera:
        return 1;
    case RenderMode::ScreenSpaceOverlay:
        return 2;
    }
    return 0;
}

// Depth first, parent before children, so a child lands later in the list and draws above its
// parent. An inactive object cuts off its whole subtree.
void Collect(const GameObject& object, const Canvas& group, std::vector<Graphic*>& out) {
    if (!object.ActiveInHierarchy())
        return;
    // The test against the group lets the walk start at the group's own canvas instead of stopping
    // there at once. A nested canvas that does not sort for itself is walked as part of this
    // group.
    if (Canvas* c = object.GetComponent<Canvas>();
        c && c != &group && c->IsLive() && &c->SortingCanvas() == c)
        return; // draws in its own group
    object.ForEachComponent<Graphic>([&](Graphic* g) {
        if (g->IsLive())
            out.push_back(g);
    });
    for (const Transform* child : object.GetTransform().Children())
        Collect(child->GetGameObject(), group, out);
}
} // namespace

UiSystem::UiSystem(Runtime& runtime) : _runtime(runtime) {
    // Before any game code of the frame: root canvases follow a screen that changed size since the last.
    _placeHook = runtime.AddPhaseHook(FramePhase::Input, [this] {
        for (Canvas* canvas : _canvases)
            canvas->PlaceIfRoot();
    });
}

UiSystem::~UiSystem() {
    // The hook's lambda holds this, so it must not outlive the system.
    _runtime.RemovePhaseHook(FramePhase::Input, _placeHook);
}

glm::vec2 UiSystem::ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void UiSystem::Add(Canvas& canvas) {
    // A canvas listed twice would repeat its graphics in the draw order and in the hits.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end())
        _canvases.push_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

std::vector<Canvas*> UiSystem::DrawGroups() const {
    std::vector<Canvas*> groups;
    DrawGroups(groups);
    return groups;
}

void UiSystem::DrawGroups(std::vector<Canvas*>& groups) const {
    groups.clear();
    for (Canvas* c : _canvases)
        if (&c->SortingCanvas() == c)
            groups.push_back(c);
    // The instance id breaks ties, so canvases with equal mode and sorting order keep the same
    // order from call to call.
    std::sort(groups.begin(), groups.end(), [](const Canvas* a, const Canvas* b) {
        return std::tuple(ModeRank(a->RenderMode()), a->SortingOrder(), a->InstanceId()) <
               std::tuple(ModeRank(b->RenderMode()), b->SortingOrder(), b->InstanceId());
    });
}

std::vector<Graphic*> UiSystem::GraphicsOf(Canvas& group) const {
    std::vector<Graphic*> out;
    GraphicsOf(group, out);
    return out;
}

void UiSystem::GraphicsOf(Canvas& group, std::vector<Graphic*>& out) const {
    out.clear();
    Collect(group.GetGameObject(), group, out);
}

std::vector<Graphic*> UiSystem::DrawOrder() const {
    std::vector<Graphic*> out;
    // Collect appends without clearing, which lets the groups run together in one list; GraphicsOf
    // would empty it each time.
    for (Canvas* c : DrawGroups())
        Collect(c->GetGameObject(), *c, out);
    return out;
}

std::vector<Graphic*> UiSystem::RaycastAll(glm::vec2 screenPoint) const {
    std::vector<Graphic*> hits;
    const auto groups = DrawGroups();
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
        if ((*g)->RenderMode() == RenderMode::WorldSpace)
            continue;
        const auto graphics = GraphicsOf(**g);
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* graphic = *it;
            if (graphic->RaycastTarget() && graphic->HitTest(screenPoint) &&
                CanvasGroup::AllowsRaycasts(graphic->GetGameObject()))
                hits.push_back(graphic);
        }
    }
    return hits;
}

Graphic* UiSystem::Raycast(glm::vec2 screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool UiSystem::IsPointerOverGameObject() {
    const UiSystem& ui = Runtime::Current().Get<UiSystem>();
    return ui.IsPointerOverUI(ui._pointer);
}

Selectable* UiSystem::ClickTargetAt(glm::vec2 screenPoint) const {
    Graphic* top = Raycast(screenPoint);
    if (!top)
        return nullptr;
    // Only the topmost graphic is followed upwards. If neither its object nor an ancestor has a
    // live control that takes clicks, the answer is null and the graphics beneath are not tried.
    for (const Transform* t = &top->GetTransform(); t; t = t->Parent())
        for (Selectable* s : t->GetGameObject().GetComponents<Selectable>())
            if (s->IsLive() && s->TakesClicks())
                return s;
    return nullptr;
}

void UiSystem::PointerDown(glm::vec2 screenPoint) {
    _pointer = screenPoint;
    Selectable* target = ClickTargetAt(screenPoint);
    _pressed = target;
    _pressActive = true;
    if (InputField* editing = _focused.Get(); editing && static_cast<Selectable*>(editing) != target)
        Runtime::Guard(editing, "end edit", [&] { editing->DeactivateInputField(); });
}

Selectable* UiSystem::PointerUp(glm::vec2 screenPoint) {
    _pointer = screenPoint;
    if (!_pressActive)
        return nullptr;
    _pressActive = false;
    Selectable* pressed = _pressed.Get();
    // The press is forgotten before the handler runs, so a handler that calls back into the
    // pointer methods does not meet the old press.
    _pressed = nullptr;
    Selectable* target = ClickTargetAt(screenPoint);
    if (!target || target != pressed || !target->IsInteractable())
        return nullptr;
    // The handler may run game code, so the result is read back through the Ref afterwards instead
    // of from the raw pointer.
    Ref<Selectable> keep(target);
    Runtime::Guard(target, "OnPointerClick", [&] { target->OnPointerClick(); });
    return keep.Get();
}

Selectable* UiSystem::Click(glm::vec2 screenPoint) {
    PointerDown(screenPoint);
    return PointerUp(screenPoint);
}

void UiSystem::SetFocusedInput(InputField* field) {
    InputField* previous = _focused.Get();
    // The new field is stored before the previous one ends its edit, so code run by that ending
    // already sees the new focus. Setting the same field again ends nothing.
    _focused = field;
    if (previous && previous != field)
        previous->DeactivateInputField();
}

void UiSystem::TypeText(const std::string& typed) {
    if (InputField* f = _focused.Get())
        Runtime::Guard(f, "typed text", [&] { f->Type(typed); });
}

void UiSystem::Backspace() {
    if (InputField* f = _focused.Get())
        Runtime::Guard(f, "backspace", [&] { f->Backspace(); });
}

void UiSystem::Submit() {
    if (InputField* f = _focused.Get())
        Runtime::Guard(f, "end edit", [&] { f->DeactivateInputField(); });
}

} // namespace Engine
