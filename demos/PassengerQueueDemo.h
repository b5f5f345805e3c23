// PassengerQueueDemo: the early queue prototype with the game's passengers. Five passengers stand on
// their tiles, painted from the prototype's line record (the last one hidden, so colourless). Space
// moves the line up one place: the front passenger steps onto the exit tile and leaves the line. Each
// tile keeps the passenger it spawned; R puts them all back there.
#pragma once

#include <string_view>

class PassengerQueueDemo {
public:
    static constexpr std::string_view Name = "PassengerQueueDemo";
    static constexpr std::string_view PassengerDataAsset = "Prototypes/PassengerData";

    static void Build();
};
