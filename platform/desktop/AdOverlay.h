// AdOverlay: what the ads stand-in puts on screen. Visible, loaded banner views are drawn as strips at
// their placement (sizes in density-independent pixels, 360 of them across the screen); a full-screen ad
// covers everything with its format's name, a countdown when it closes by itself, and a close button
// that calls AdsService::Close(). While a full-screen ad shows, every press belongs to the overlay.
#pragma once

#include "desktop/TextPainter.h"
#include "desktop/TextureCache.h"
#include "desktop/UiPainter.h"

#include <glm/glm.hpp>

#include <string>

namespace Desktop {

class AdOverlay {
public:
    struct Box {
        glm::vec2 min{0.0f};
        glm::vec2 size{0.0f};
        [[nodiscard]] bool Contains(glm::vec2 p) const {
            return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
        }
    };

    [[nodiscard]] static bool ShowingFullScreen();
    // The close button in screen pixels (origin bottom-left).
    [[nodiscard]] static Box CloseButton(glm::ivec2 screen);
    // "Interstitial ad", "Rewarded ad", ...
    [[nodiscard]] static std::string Title();
    // "Closes in 3 s", or the hint to close it when it waits for the button; empty with no ad.
    [[nodiscard]] static std::string Countdown();

    // A press at a screen point. True when the overlay took it; a press on the close button closes the ad.
    static bool Press(glm::vec2 point, glm::ivec2 screen);

    static void Draw(UiPainter& painter, TextPainter& text, TextureCache& textures, glm::ivec2 screen);
};

} // namespace Desktop
