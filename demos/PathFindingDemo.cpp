// The demo path finder's scene. Tuning values first, then the objects in a fixed order.
#include "demos/PathFindingDemo.h"

#include "demos/DemoStage.h"
#include "game/modules/path_finding/scripts/KvPathFindingManager.h"
#include "game/modules/path_finding/scripts/Node3D.h"
#include "game/modules/path_finding/scripts/PathTester.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveType;

constexpr Color kNode{0.86f, 0.86f, 0.84f};
constexpr Color kPath{0.97f, 0.55f, 0.16f};
constexpr Color kTester{0.20f, 0.45f, 0.92f};
constexpr Color kTarget{0.91f, 0.24f, 0.24f};
// Nodes are one unit apart, so a width of 0.9 leaves a gap of 0.1 between neighbours.
constexpr glm::vec3 kNodeScale{0.9f, 0.3f, 0.9f};
// A ball 0.45 across, centred here, has its lowest point at 0.225, just clear of the cube's top at
// 0.15.
constexpr glm::vec3 kMarkerAt{0.0f, 0.45f, 0.0f};
constexpr glm::vec3 kMarkerScale{0.45f};
// The default target (5, 0, 5) maps to the far corner node.
constexpr glm::vec3 kTargetNode{4.0f, 0.0f, 4.0f};
constexpr DemoStage::View kView{{2.0f, 0.0f, 2.4f}, 60.0f, 0.0f, 5.2f};

// The two materials are created once and captured by the builder, so all the nodes share them.
void RegisterNodeTemplate() {
    const auto look = Engine::Material::Create("PathNode", kNode);
    const auto path = Engine::Material::Create("PathNodeOnPath", kPath);
    Engine::Templates::Register(std::string(PathFindingDemo::NodeTemplate), [look, path](GameObject& root) {
        GameObject* model = GameObject::Create("Model", true, &root.GetTransform());
        // Only the model is scaled. The root keeps unit scale, so node positions and anything
        // attached to the root aren't distorted.
        model->GetTransform().SetLocalScale(kNodeScale);
        auto* renderer =
            model->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(PrimitiveType::Cube), look);
        auto* node = root.AddComponent<Korvane::Pathfinding::Node3D>();
        // The node gets its renderer and the second material so that it can change its own look
        // when it is on the path.
        node->meshRenderer = renderer;
        node->pathMaterial = path;
    });
}

} // namespace

void PathFindingDemo::Build() {
    // The manager knows its node only by template name, so the template is registered before the
    // manager exists.
    RegisterNodeTemplate();
    DemoStage::MainCamera(kView);

    auto* manager =
        GameObject::Create("PathFindingManager")->AddComponent<Korvane::Pathfinding::KvPathFindingManager>();
    manager->nodePrefab = std::string(NodeTemplate);

    GameObject* testerObject = GameObject::Create("PathTester");
    // The tester's object is never moved from the origin, which is where its path starts, and the
    // blue ball is its child.
    testerObject->AddComponent<PathTester>()->pathManager = manager;
    DemoStage::Shape("Start", *testerObject, PrimitiveType::Sphere, kMarkerAt, kMarkerScale, kTester);
    // Only a marker: it isn't handed to the tester, so moving it doesn't move the end of the path.
    // Keep kTargetNode in step with the tester's own target.
    GameObject* target = GameObject::Create("Target");
    target->GetTransform().SetPosition(kTargetNode);
    DemoStage::Shape("TargetMarker", *target, PrimitiveType::Sphere, kMarkerAt, kMarkerScale, kTarget);

    DemoStage::Caption("A* on a random grid",
                       "From the blue ball to the red one. One node in five is blocked at random, unmarked; "
                       "after 1 s the path lights up node by node, if there is one.");
}
