// The demo's search marker.
#include "demos/toolkit_behaviours/ToolkitDemoNearest.h"

// Searches afresh each frame and feeds marker and label from that one result; with no searcher or
// no find, the marker is hidden and the label reports none in reach.
void ToolkitDemoNearest::Update() {
    KvSearchableObject* search = searcher.Get();
    _nearest = search ? search->Search() : nullptr;
    if (Engine::GameObject* m = marker.Get()) {
        m->SetActive(_nearest != nullptr);
        if (_nearest)
            m->GetTransform().SetPosition(_nearest->GetTransform().Position() +
                                          glm::vec3(0, MarkerHeight, 0));
    }
    if (Engine::Text* text = label.Get())
        text->SetText(_nearest ? "Nearest crate: " + _nearest->Name() : "Nearest crate: none in reach");
}
