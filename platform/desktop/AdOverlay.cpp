// Drawn in screen pixels over the UI, from the ads service's state only.
#include "desktop/AdOverlay.h"

#include "engine/util/EnumNames.h"
#include "services/ads/AdsService.h"
#include "services/ads/BannerView.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Desktop {

namespace {

// Turns the ads service's current state into drawing and press handling, and keeps no state of its
// own. Each public call that needs the service looks it up afresh through this function, and a
// null result, from no current runtime or no such service, counts as no ad. Draw paints the
// banners first and a full-screen ad over them, while Press takes the input for as long as that ad
// shows. Both get the close button from CloseButton, so the drawn circle and the area that reacts
// stay the same box.
Services::Ads::AdsService* Ads() {
    auto* runtime = Engine::Runtime::TryCurrent();
    return runtime ? runtime->Find<Services::Ads::AdsService>() : nullptr;
}

// Bottom-left, top-left, top-right, bottom-right, with y growing upwards. Quads and text boxes
// alike are passed in this order.
std::array<glm::vec3, 4> Corners(glm::vec2 min, glm::vec2 size) {
    return {glm::vec3(min, 0), glm::vec3(min.x, min.y + size.y, 0), glm::vec3(min + size, 0),
            glm::vec3(min.x + size.x, min.y, 0)};
}

// A banner's box in screen pixels.
AdOverlay::Box BannerBox(const Services::Ads::BannerView& view, glm::ivec2 screen) {
    // Converts the banner's units to pixels: at a factor of 3, a 320 by 50 banner is 960 by 150
    // pixels.
    const float dp = Services::Ads::BannerView::PixelsPerDp(screen.x, screen.y);
    const glm::vec2 size(static_cast<float>(view.Size().width) * dp,
                         static_cast<float>(view.Size().height) * dp);
    const glm::vec2 s(screen);
    // Without an anchor, y counts down from the top while the screen's y counts up, so it is
    // flipped and the height taken off to reach the lower edge. On a screen 1920 high, y 10 at
    // factor 3 and a height of 150 give 1920 - 30 - 150 = 1740.
    const auto& place = view.GetPlacement();
    if (!place.anchor) // x, y from the top-left corner, as the SDK places them
        return {{static_cast<float>(place.x) * dp, s.y - static_cast<float>(place.y) * dp - size.y}, size};
    using P = Services::Ads::AdPosition;
    const float left = 0.0f, centre = (s.x - size.x) * 0.5f, right = s.x - size.x;
    const float top = s.y - size.y, middle = (s.y - size.y) * 0.5f, bottom = 0.0f;
    switch (*place.anchor) {
    case P::Top:
        return {{centre, top}, size};
    case P::Bottom:
        return {{centre, bottom}, size};
    case P::TopLeft:
        return {{left, top}, size};
    case P::TopRight:
        return {{right, top}, size};
    case P::BottomLeft:
        return {{left, bottom}, size};
    case P::BottomRight:
        return {{right, bottom}, size};
    case P::Center:
        return {{centre, middle}, size};
    }
    // Reached only by a value outside the listed positions, which is placed like Bottom.
    return {{centre, bottom}, size};
}

} // namespace

bool AdOverlay::ShowingFullScreen() {
    const auto* ads = Ads();
    return ads && ads->IsShowingFullScreenAd();
}

// A tenth of the shorter screen side, but at least 32 pixels, set in from the top-right corner by
// 0.35 of its size. At 1080 by 1920 the side is 108 and the margin 37.8, so the box starts at
// (934.2, 1774.2).
AdOverlay::Box AdOverlay::CloseButton(glm::ivec2 screen) {
    const float side = std::max(32.0f, static_cast<float>(std::min(screen.x, screen.y)) * 0.1f);
    const float margin = side * 0.35f;
    return {{static_cast<float>(screen.x) - side - margin, static_cast<float>(screen.y) - side - margin},
            {side, side}};
}

std::string AdOverlay::Title() {
    const auto* ads = Ads();
    const auto format = ads ? ads->ShowingFormat() : std::nullopt;
    if (!format)
        return {};
    // The enumerator's own name would read "AppOpen ad", so this format is spelled out.
    return *format == Services::Ads::AdFormat::AppOpen ? "App open ad" : Engine::EnumName(*format) + " ad";
}

std::string AdOverlay::Countdown() {
    const auto* ads = Ads();
    if (!ads || !ads->IsShowingFullScreenAd())
        return {};
    // No time left to report means that the ad does not close by itself and waits for the button.
    const auto left = ads->TimeLeft();
    if (!left)
        return "Tap X to close";
    // Rounded up, so 2.1 seconds read as 3 and the text does not reach 0 while time remains.
    return "Closes in " + std::to_string(static_cast<int>(std::ceil(*left))) + " s";
}

bool AdOverlay::Press(glm::vec2 point, glm::ivec2 screen) {
    auto* ads = Ads();
    if (!ads || !ads->IsShowingFullScreenAd())
        return false;
    if (CloseButton(screen).Contains(point))
        ads->Close();
    // Taken even when it missed the button, so the press does not reach the game under the ad.
    return true;
}

// What the overlay's own labels are known by to the text painter, which keeps their layouts.
namespace {
// Only the addresses matter, not the values. They must remain three separate objects, or two
// labels would share one kept layout.
const char kTitleLabel = 0;
const char kCountdownLabel = 0;
const char kCloseLabel = 0;
} // namespace

// With no service it returns before Begin, so Begin and End stay paired. The one style object is
// reused throughout, which is why size and colour are set again before each text.
void AdOverlay::Draw(UiPainter& painter, TextPainter& text, TextureCache& textures, glm::ivec2 screen) {
    auto* ads = Ads();
    if (!ads)
        return;
    const glm::vec2 s(screen);
    painter.Begin(glm::ortho(0.0f, s.x, 0.0f, s.y, -1.0f, 1.0f), textures.White());
    TextPainter::Style style;
    style.alignment = Engine::TextAnchor::MiddleCenter;
    style.wrap = false;
    // The return inside skips this one banner, not the rest. The view's address serves as the text
    // key, so each banner keeps a layout of its own.
    ads->ForEachBanner([&](const Services::Ads::BannerView& banner) {
        if (!banner.IsVisible() || !banner.IsLoaded())
            return;
        const Box box = BannerBox(banner, screen);
        painter.Fill(box.min, box.size, {0.95f, 0.95f, 0.9f, 1.0f});
        painter.Fill(box.min, {box.size.x, 2.0f}, {0.6f, 0.6f, 0.6f, 1.0f});
        style.fontSize = box.size.y * 0.4f;
        style.color = {0.3f, 0.3f, 0.3f, 1.0f};
        text.Draw("Banner ad", Corners(box.min, box.size), box.size, 1.0f, style, &banner);
    });
    if (ads->IsShowingFullScreenAd()) {
        painter.Fill({0, 0}, s, {0.07f, 0.08f, 0.12f, 0.96f});
        const glm::vec2 card(s.x * 0.8f, s.y * 0.3f);
        const glm::vec2 cardMin = (s - card) * 0.5f;
        painter.Quad(textures.Get("RoundedRect"), false, Corners(cardMin, card), {0, 0}, {1, 1},
                     {0.2f, 0.36f, 0.72f, 1.0f});
        style.color = {1, 1, 1, 1};
        style.fontSize = s.x * 0.08f;
        // The title box covers the card from 45% to 95% of its height and the countdown box the
        // lower 45%, so the two texts do not overlap.
        text.Draw(Title(), Corners({cardMin.x, cardMin.y + card.y * 0.45f}, {card.x, card.y * 0.5f}),
                  {card.x, card.y * 0.5f}, 1.0f, style, &kTitleLabel);
        style.fontSize = s.x * 0.045f;
        style.color = {0.85f, 0.9f, 1.0f, 1.0f};
        text.Draw(Countdown(), Corners(cardMin, {card.x, card.y * 0.45f}), {card.x, card.y * 0.45f}, 1.0f,
                  style, &kCountdownLabel);
        const Box close = CloseButton(screen);
        painter.Quad(textures.Get("Circle"), false, Corners(close.min, close.size), {0, 0}, {1, 1},
                     {0.9f, 0.9f, 0.92f, 1.0f});
        style.fontSize = close.size.y * 0.6f;
        style.color = {0.1f, 0.1f, 0.12f, 1.0f};
        text.Draw("X", Corners(close.min, close.size), close.size, 1.0f, style, &kCloseLabel);
    }
    painter.End();
    text.EndFrame();
}

} // namespace Desktop
