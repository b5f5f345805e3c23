// The queue prototype: painting the line from its record asset, moving it up one place, sending the
// front passenger off, handing it to a callback, and the mismatched counts and missing parts that must
// not crash it.
#include "game/passenger_components/scripts/PassengerData.h"
#include "game/passenger_components/scripts/PassengerMove.h"
#include "game/passenger_components/scripts/PassengerQueue.h"
#include "game/passenger_components/scripts/PassengerQueueEvent.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "game/scripts/seats/MaterialAssigner.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <cmath>
#include <string>
#include <vector>

using PassengerComponents::PassengerData;
using PassengerComponents::PassengerMove;
using PassengerComponents::PassengerQueue;

namespace {

// Builds a line of passengers and tiles in code, raises PassengerQueueEvent and checks each
// passenger's position, place index, state and material. A move is a routine spread over frames,
// so tests raise MoveQueue and let time pass before they look at the end result. The moving flag
// and the first passenger are static and do not belong to one queue, which matters wherever a test
// builds several. This duration is given to each queue and also sets how long the tests wait.
constexpr float kMoveDuration = 0.5f;

// Every ChangeState record, in the order raised.
class StateSpy : public Korvane::Tools::Events::IKvEventListener<GridPassengerEvent> {
public:
    struct Change {
        GridPassengerState state;
        GridPassenger* passenger; // null: every passenger
        // Lets a whole sequence of changes be compared in one check, order included.
        friend bool operator==(const Change&, const Change&) = default;
    };
    StateSpy() { Korvane::Tools::Events::RegisterEvent::KvEventStartListening<GridPassengerEvent>(this); }
    // The event system must not keep a listener that no longer exists, so the registration lasts
    // exactly as long as the spy.
    ~StateSpy() override {
        Korvane::Tools::Events::RegisterEvent::KvEventStopListening<GridPassengerEvent>(this);
    }
    void OnKvEvent(GridPassengerEvent e) override {
        // Other kinds of passenger event are passed over. The raw pointer is kept for comparing
        // identity only.
        if (e.Event == GridPassengerEvents::ChangeState)
            changes.push_back({e.State, e.Passenger.Get()});
    }
    std::vector<Change> changes;
};

// Which parts a test passenger is made with.
struct Parts {
    bool gridPassenger = true;
    // Counts only together with gridPassenger, because the assigner is attached inside that branch
    // of Queue.
    bool materialAssigner = true;
};

class PassengerQueuePrototypeTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Has to be set before Shipped can load its asset by a relative path.
        Engine::Assets::SetRoot(CABINORA_ASSETS_DIR);
        // Static, so a test that ended in mid-move would otherwise hand a true flag to the next
        // one.
        PassengerMove::isMoving = false;
        for (int i = 0; i < 5; ++i)
            materials.push_back(Engine::Material::Create("Colour" + std::to_string(i)));
    }

    // A queue with `passengers` inactive passengers under it, each on its own spot k at z = k facing
    // -z turned by 10 k degrees, and `tiles` tiles at those spots; the default tile is at z = -2.
    PassengerQueue& Queue(std::shared_ptr<PassengerData> data, int passengers = 5, int tiles = 5,
                          Parts parts = {}) {
        // The queue gets its settings, tiles and passengers first, and the frame at the end then
        // lets it start with everything in place.
        Engine::GameObject* root = Engine::GameObject::Create("Queue");
        queue = root->AddComponent<PassengerQueue>();
        queue->passengerMaterial = materials;
        queue->passengerData = std::move(data);
        queue->moveDuration = kMoveDuration;
        Engine::GameObject* exit = Engine::GameObject::Create("DefaultTile");
        exit->GetTransform().SetPosition(kDefaultTile);
        queue->defaultTile = exit;
        for (int k = 0; k < tiles; ++k) {
            Engine::GameObject* tile = Engine::GameObject::Create("Tile" + std::to_string(k));
            tile->GetTransform().SetPosition(Spot(k));
            // Each tile is turned ten degrees further than the one before, 180 for tile 0 and 190
            // for tile 1, so a passenger that moved up without turning would be caught.
            tile->GetTransform().SetEulerAngles(Facing(k));
            queue->passengerTile.emplace_back(tile);
        }
        for (int k = 0; k < passengers; ++k) {
            // Passengers begin inactive, so one found active later was switched on by the queue.
            Engine::GameObject* object =
                Engine::GameObject::Create("Passenger" + std::to_string(k), false, &root->GetTransform());
            object->GetTransform().SetPosition(Spot(k));
            auto* renderer = object->AddComponent<Engine::MeshRenderer>(
                Engine::Mesh::Primitive(Engine::PrimitiveType::Capsule));
            if (parts.gridPassenger) {
                auto* gridPassenger = object->AddComponent<GridPassenger>();
                if (parts.materialAssigner) {
                    auto* assigner = object->AddComponent<MaterialAssigner>();
                    // The assigner is pointed at the same renderer that Worn reads, which is how
                    // painting becomes visible to the tests.
                    assigner->renders.emplace_back(renderer);
                    gridPassenger->materialAssigner = assigner;
                }
            }
            queue->passenger.emplace_back(object->AddComponent<PassengerMove>());
        }
        // One frame for the queue's start, which hands out places and colours. Tests can rely on
        // both when this returns.
        Frames(1);
        return *queue;
    }

    // Turns short colour names into record paths: "Blue" becomes "Passengers/Passenger_Blue".
    static std::shared_ptr<PassengerData> Records(const std::vector<std::string>& names) {
        auto data = std::make_shared<PassengerData>();
        for (const std::string& name : names)
            data->passenger.emplace_back("Passengers/Passenger_" + name);
        return data;
    }
    static std::shared_ptr<PassengerData> Shipped() {
        return Engine::Assets::Load<PassengerData>("Prototypes/PassengerData");
    }

    static glm::vec3 Spot(int k) { return {0.0f, 0.0f, static_cast<float>(k)}; }
    static glm::vec3 Facing(int k) { return {0.0f, 180.0f + 10.0f * static_cast<float>(k), 0.0f}; }

    // The number is the position in the queue's list, not the current place in the line: Mover(1)
    // is the same passenger before and after a move. It reads the queue built last.
    [[nodiscard]] PassengerMove& Mover(int k) const { return *queue->passenger[k].Get(); }
    // Dereferences without a check, so it may be used only on lines built with a GridPassenger on
    // each passenger.
    [[nodiscard]] GridPassenger& Walker(int k) const {
        return *Mover(k).GetGameObject().GetComponent<GridPassenger>();
    }
    [[nodiscard]] std::shared_ptr<Engine::Material> Worn(int k) const {
        return Mover(k).GetGameObject().GetComponent<Engine::MeshRenderer>()->SharedMaterial();
    }
    [[nodiscard]] glm::vec3 At(int k) const { return Mover(k).GetTransform().Position(); }

    // A whole line move: the routine's own time runs 1.25 times as fast, so it ends within this.
    void WholeMove() { Seconds(kMoveDuration / PassengerQueue::MoveSpeedFactor + kFrameTime); }

    // Two units before the first spot, while the spots are one apart, so reaching it cannot be
    // confused with an ordinary step of one place.
    static constexpr glm::vec3 kDefaultTile{0.0f, 0.0f, -2.0f};
    std::vector<std::shared_ptr<Engine::Material>> materials;
    // Points at the queue built last and does not own it; the pointer is stale once a test
    // destroys that queue.
    PassengerQueue* queue = nullptr;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f) << what;
}

TEST_F(PassengerQueuePrototypeTest, ColoursPickTheirMaterials) {
    struct Case {
        Colors color;
        int index;
    };
    // Blue, green, red and yellow have materials 1 to 4. The remaining colours fall back to 0.
    const Case cases[] = {{Colors::NoColor, 0}, {Colors::Blue, 1},   {Colors::Green, 2}, {Colors::Yellow, 4},
                          {Colors::Red, 3},     {Colors::Purple, 0}, {Colors::Pink, 0},  {Colors::Orange, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PassengerQueue::MaterialIndex(c.color), c.index) << static_cast<int>(c.color);

    // The shipped line: blue, green, red, yellow, and a hidden green that shows no colour.
    Queue(Shipped());
    // The green at place 1 wears material 2, while the hidden green at place 4 wears 0, so hiding
    // takes precedence over the colour.
    const int worn[] = {1, 2, 3, 4, 0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Worn(k), materials[worn[k]]) << k;
        EXPECT_EQ(Mover(k).passengerIndex, k);
        EXPECT_TRUE(Mover(k).GetGameObject().ActiveSelf()) << k;
    }
    EXPECT_EQ(PassengerQueue::firstPassenger.Get(), &Mover(0));
    EXPECT_EQ(PassengerQueue::instance.Get(), queue);
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(PassengerQueuePrototypeTest, MoveQueueMovesTheLineUpOnePlace) {
    Queue(Shipped());
    // Created after the queue has started, so only changes from the move are recorded.
    StateSpy spy;
    PassengerQueueEvent::MoveQueue();
    // No frame has passed since the event, so the move begins inside the call and the states
    // change with it.
    EXPECT_TRUE(PassengerMove::isMoving);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Walker(k).State(), GridPassengerState::MoveStep) << k;

    // Waits 0.5 / 1.25 = 0.4 s plus one frame.
    WholeMove();
    EXPECT_FALSE(PassengerMove::isMoving);
    ExpectNear(At(0), kDefaultTile, "front passenger");
    // Every place goes down by one, which takes the front passenger from 0 to -1, outside the
    // line.
    EXPECT_EQ(Mover(0).passengerIndex, -1);
    // The passenger that has just left stays the first passenger until the next move replaces it.
    EXPECT_EQ(PassengerQueue::firstPassenger.Get(), &Mover(0));
    EXPECT_EQ(Mover(0).GetTransform().Parent(), nullptr);
    EXPECT_EQ(Walker(0).State(), GridPassengerState::SearchingPath);
    for (int k = 1; k < 5; ++k) {
        ExpectNear(At(k), Spot(k - 1), "passenger " + std::to_string(k));
        EXPECT_EQ(Mover(k).passengerIndex, k - 1);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1
        // and its absolute value is compared.
        EXPECT_NEAR(std::abs(glm::dot(Mover(k).GetTransform().Rotation(),
                                      queue->passengerTile[k - 1]->GetTransform().Rotation())),
                    1.0f, 1e-5f)
            << k;
        EXPECT_EQ(Walker(k).State(), GridPassengerState::StandingIdle) << k;
        EXPECT_NE(Mover(k).GetTransform().Parent(), nullptr) << k;
    }

    // One MoveStep for everyone per passenger starting, then per arrival StandingIdle for everyone and
    // the front passenger sent searching.
    using Change = StateSpy::Change;
    std::vector<Change> expected(5, Change{GridPassengerState::MoveStep, nullptr});
    // The StandingIdle of each arrival reaches the front passenger too. SearchingPath has to
    // follow it every time, or the last arrival would leave that passenger idle. With the five
    // MoveSteps this makes 15 records.
    for (int k = 0; k < 5; ++k) {
        expected.push_back({GridPassengerState::StandingIdle, nullptr});
        expected.push_back({GridPassengerState::SearchingPath, &Walker(0)});
    }
    EXPECT_EQ(spy.changes, expected);
}

TEST_F(PassengerQueuePrototypeTest, TheMoveEasesTowardItsEndWithTimeRunningFaster) {
    Queue(Shipped());
    // The move takes its first step as it starts, then one per frame: 24 steps of 1/48 s of sped-up
    // time make the half second.
    PassengerQueueEvent::MoveQueue();
    // With the step taken at the start this makes 12 of the 24 steps, exactly half the time.
    Frames(11);
    // Each step closes a growing share of what is left, so half the time covers far more than half.
    EXPECT_LT(At(1).z, 0.1f);
    EXPECT_GT(At(1).z, 0.0f);
    // Now 21 frames and 22 steps, still short of 24, so the passenger has not arrived and the flag
    // stays up.
    Frames(10);
    EXPECT_GT(At(1).z, 0.0f);
    EXPECT_TRUE(PassengerMove::isMoving);
    // Three more frames pass the 24th step, where the position is exact and no longer merely
    // close.
    Frames(3);
    EXPECT_FALSE(PassengerMove::isMoving);
    ExpectNear(At(1), Spot(0), "passenger 1");
}

TEST_F(PassengerQueuePrototypeTest, TheFirstPassengerCallbackGetsTheFrontPassengersObject) {
    Queue(Shipped());
    std::vector<Engine::GameObject*> received;
    const auto callback = [&](Engine::GameObject* object) { received.push_back(object); };
    PassengerQueueEvent::GetFirstPassenger(callback);
    PassengerQueueEvent::MoveQueue();
    WholeMove();
    // Asked again after the move, the answer is the same object, because the first passenger
    // changes only when the next move begins.
    PassengerQueueEvent::GetFirstPassenger(callback);
    EXPECT_EQ(received,
              (std::vector<Engine::GameObject*>{&Mover(0).GetGameObject(), &Mover(0).GetGameObject()}));
    // The event record is static and the callback refers to a local vector, so the record is
    // cleared before that vector goes out of scope.
    PassengerQueueEvent::_e.passenger = nullptr;
}

TEST_F(PassengerQueuePrototypeTest, AMoveQueueDuringAMoveChangesNothing) {
    Queue(Shipped());
    PassengerQueueEvent::MoveQueue();
    // Three frames are well inside a move of 24 steps, so the second event arrives while the line
    // is walking.
    Frames(3);
    PassengerQueueEvent::MoveQueue();
    WholeMove();
    // Waits longer than another whole move, so a second move that had been put off instead of
    // ignored would show up.
    Seconds(1.0);
    for (int k = 1; k < 5; ++k) {
        ExpectNear(At(k), Spot(k - 1), "passenger " + std::to_string(k));
        EXPECT_EQ(Mover(k).passengerIndex, k - 1);
    }

    // Once the line stands again the next MoveQueue is heard: the new front passenger leaves.
    PassengerQueueEvent::MoveQueue();
    WholeMove();
    ExpectNear(At(1), kDefaultTile, "passenger 1");
    EXPECT_EQ(PassengerQueue::firstPassenger.Get(), &Mover(1));
    // Two moves were carried out in all, so this place went from 4 to 3 to 2. Had the event in
    // mid-move counted, it would be 1.
    EXPECT_EQ(Mover(4).passengerIndex, 2);
}

TEST_F(PassengerQueuePrototypeTest, MismatchedCountsAreReportedAndLeftOut) {
    struct Case {
        const char* name;
        std::vector<std::string> records;
        int passengers;
        int tiles;
        std::vector<std::string> errorParts;
        int inLine; // passengers given a place
    };
    const std::vector<std::string> seven{"Blue", "Green", "Red", "Yellow", "Blue", "Green", "Red"};
    // The number in line is the smallest of the three counts: 6, 5 and 5 give 5; 7, 7 and 5 give
    // 5; 3, 5 and 5 give 3.
    const Case cases[] = {
        {"more records than passengers",
         {"Blue", "Green", "Red", "Yellow", "Blue", "Green"},
         5,
         5,
         {"6 records", "5 passengers"},
         5},
        {"more passengers than tiles", seven, 7, 5, {"7 passengers", "5 tiles"}, 5},
        {"more passengers than records", {"Blue", "Green", "Red"}, 5, 5, {}, 3},
    };
    for (const Case& c : cases) {
        // Errors captured in an earlier row could otherwise satisfy this row's checks or spoil the
        // row that expects none.
        Engine::Log::ClearCaptured();
        PassengerQueue& line = Queue(Records(c.records), c.passengers, c.tiles);
        for (const std::string& part : c.errorParts)
            EXPECT_TRUE(Logged(part)) << c.name << ": " << part << "\n" << ErrorLines();
        // Having fewer records than passengers is allowed and must pass without an error.
        if (c.errorParts.empty()) {
            EXPECT_EQ(ErrorLines(), "") << c.name;
        }

        PassengerQueueEvent::MoveQueue();
        WholeMove();
        for (int k = 0; k < c.passengers; ++k) {
            const PassengerMove& mover = *line.passenger[k].Get();
            if (k == 0) {
                ExpectNear(mover.GetTransform().Position(), kDefaultTile, c.name);
            } else if (k < c.inLine) {
                ExpectNear(mover.GetTransform().Position(), Spot(k - 1), c.name);
            } else {
                // Never given a place: still where it was put, and out of sight when it has no tile.
                ExpectNear(mover.GetTransform().Position(), Spot(k), c.name);
                EXPECT_FALSE(mover.GetGameObject().ActiveSelf()) << c.name << " " << k;
            }
        }
        // Applies to the row with seven passengers and five tiles, where passengers 5 and 6 hold
        // -1, the same value as one that has left the line.
        if (c.passengers > c.tiles) {
            for (int k = c.tiles; k < c.passengers; ++k)
                EXPECT_EQ(line.passenger[k]->passengerIndex, -1) << c.name << " " << k;
        }
        // Removed at once so that this queue does not also answer the MoveQueue of the next row.
        Engine::DestroyImmediate(&line.GetGameObject());
    }
}

TEST_F(PassengerQueuePrototypeTest, APassengerWithoutItsPartsIsReportedAndSkipped) {
    struct Case {
        const char* name;
        Parts parts;
        const char* error;
    };
    const Case cases[] = {
        {"no GridPassenger", {false, false}, "has no GridPassenger"},
        {"no material assigner", {true, false}, "has no material assigner"},
    };
    for (const Case& c : cases) {
        Engine::Log::ClearCaptured();
        PassengerQueue& line = Queue(Shipped(), 5, 5, c.parts);
        EXPECT_TRUE(Logged(c.error)) << c.name;
        // A passenger with a part missing still takes its place in the line.
        EXPECT_EQ(Mover(0).passengerIndex, 0) << c.name;
        PassengerQueueEvent::MoveQueue();
        WholeMove();
        // The line still moves; only the steps that need the missing part are left out.
        ExpectNear(At(0), kDefaultTile, c.name);
        ExpectNear(At(1), Spot(0), c.name);
        // This error belongs to the move, when the front passenger should be sent off. A passenger
        // that lacks only its assigner can still be sent, so the second row does not expect it.
        if (!c.parts.gridPassenger) {
            EXPECT_TRUE(Logged("no GridPassenger to send searching")) << c.name;
        }
        Engine::DestroyImmediate(&line.GetGameObject());
    }
}

} // namespace
