// Reads the blocks through the game's own components and the main camera, after the frame that was drawn.
#include "app/SeatDump.h"

#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/seats/GridObject.h"
#include "game/scripts/seats/SeatTrigger.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/JsonCodec.h"
#include "engine/util/EnumNames.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"

#include <cmath>
#include <fstream>

namespace {

// Turns the live blocks into a JSON text and writes it out. Describe() goes from each coloured
// block to its seats and projects a floor point for each through the main camera, so it must run
// while the scene and the camera still stand as they were drawn; Write() puts that text in a file.
Engine::OrderedJson Triple(glm::vec3 v) {
    return Engine::OrderedJson::array({v.x, v.y, v.z});
}

} // namespace

std::string SeatDump::Describe() {
    Engine::OrderedJson doc;
    doc["level"] = CabinoraGameController::CurrentLevel();
    const int height = Engine::Screen::Height();
    doc["screen"] = Engine::OrderedJson::array({Engine::Screen::Width(), height});
    Engine::OrderedJson seats = Engine::OrderedJson::array();
    const Engine::Camera* camera = Engine::Camera::Main();
    // With no main camera the loop gets an empty list, so the camera is not dereferenced below.
    for (const GridObject* block :
         camera ? Engine::FindObjectsOfType<GridObject>() : std::vector<GridObject*>{}) {
        if (block->Color() == Colors::NoColor) // an obstacle's block
            continue;
        const glm::ivec3 cell = block->GridPosition();
        const float floor = block->GetTransform().Position().y;
        int index = 0;
        for (const Engine::Ref<SeatTrigger>& seatRef : block->GetSeats()) {
            const SeatTrigger* seat = seatRef.Get();
            if (!seat)
                continue;
            const glm::vec3 world = seat->GetTransform().Position();
            // Takes x and z from the seat but the height from its block, which puts the point on
            // the floor under the seat.
            const glm::vec3 screen = camera->WorldToScreenPoint({world.x, floor, world.z});
            Engine::OrderedJson entry;
            entry["color"] = Engine::EnumName(block->Color());
            entry["cell"] = Engine::OrderedJson::array({cell.x, cell.y, cell.z});
            entry["seat"] = index++;
            entry["world"] = Triple(world);
            // Screen y grows upward and picture rows grow downward, hence the flip: at height 960,
            // y 0.4 becomes row 959 and y 959.7 row 0. Flooring before the cast keeps -0.3 at -1,
            // outside the picture, where a bare cast would give 0.
            entry["pixel"] =
                Engine::OrderedJson::array({static_cast<int>(std::floor(screen.x)),
                                            height - 1 - static_cast<int>(std::floor(screen.y))});
            seats.push_back(std::move(entry));
        }
    }
    doc["seats"] = std::move(seats);
    return doc.dump(2) + "\n";
}

bool SeatDump::Write(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Describe();
    // Closed before the test, since buffered text may reach the disk only now and a failure then
    // shows in the stream's state.
    out.close();
    if (!out) {
        Engine::Log::Error("Seat dump: could not write " + file.string());
        return false;
    }
    return true;
}
