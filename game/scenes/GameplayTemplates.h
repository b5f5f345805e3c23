// GameplayTemplates: the object trees the level records name by template: seat blocks
// ("SingleSeat_<Colour>", "DoubleSeat_<Colour>" for every seat colour), obstacles ("Obstacle_DiscoBall",
// "Obstacle_Speaker") and the queue's passenger ("Passenger", with its three hidden emote bubbles).
//
// A block's root stands on the corner of its anchor cell; its seats run along +x, one cell each, and
// its rows toward -z, as the grid layout lays game cells out. Pickable and collision colliders live on
// the seat-block layer, which is the only layer the press-hold input and the side sensors look at, so
// seat triggers and passengers never get in the way of a press or a clamp.
#pragma once

#include "game/scripts/level_data/Colors.h"
#include "game/scripts/level_data/SeatTypes.h"

#include "engine/core/Color.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <string_view>

class GameplayTemplates {
public:
    // Object layers of the gameplay scene.
    static constexpr int SeatBlockLayer = 8;
    static constexpr int PassengerLayer = 9;
    static constexpr std::string_view SeatBlockLayerName = "SeatBlock";
    static constexpr std::string_view PassengerLayerName = "Passenger";

    static constexpr std::string_view PassengerTemplate = "Passenger";
    static constexpr std::string_view DiscoBallTemplate = "Obstacle_DiscoBall";
    static constexpr std::string_view SpeakerTemplate = "Obstacle_Speaker";
    // Where a template's block record lives, by template name.
    static constexpr std::string_view SeatBlockAssetFolder = "SeatBlocks/";
    static constexpr std::string_view ObstacleBlockAssetFolder = "Obstacles/Blocks/";

    // Registers every template above (again, harmlessly, when called twice) and names the layers.
    static void Register();

    // "SingleSeat_Blue", "DoubleSeat_Red", ...
    [[nodiscard]] static std::string SeatBlockTemplateName(SeatTypes type, Colors color);
    // The paint of a colour on seats and passengers.
    // A material showing an SVG picture (assets/Icons) upright on a card, lit a little from within.
    [[nodiscard]] static std::shared_ptr<Engine::Material> PictureMaterial(const std::string& name,
                                                                           const std::string& picture);
    [[nodiscard]] static Engine::Color Tint(Colors color);
};
