// Image: a sprite drawn in its rectangle, tinted by its colour. A filled image shows only the part its
// fill amount gives, cut horizontally, vertically or radially from its fill origin; a sliced image
// stretches its sprite's middle and keeps the borders. Sprites are asset names (empty: a plain quad).
#pragma once

#include "engine/ui/Graphic.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

constexpr auto EnumEntries(ImageType) {
    return std::array{std::pair{ImageType::Simple, std::string_view{"Simple"}},
                      std::pair{ImageType::Sliced, std::string_view{"Sliced"}},
                      std::pair{ImageType::Tiled, std::string_view{"Tiled"}},
                      std::pair{ImageType::Filled, std::string_view{"Filled"}}};
}
constexpr auto EnumEntries(FillMethod) {
    return std::array{std::pair{FillMethod::Horizontal, std::string_view{"Horizontal"}},
                      std::pair{FillMethod::Vertical, std::string_view{"Vertical"}},
                      std::pair{FillMethod::Radial90, std::string_view{"Radial90"}},
                      std::pair{FillMethod::Radial180, std::string_view{"Radial180"}},
                      std::pair{FillMethod::Radial360, std::string_view{"Radial360"}}};
}

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::string sprite) : _sprite(std::move(sprite)) {}

    [[nodiscard]] const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    [[nodiscard]] ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    [[nodiscard]] Engine::FillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(Engine::FillMethod method) { _fillMethod = method; }
    // Kept in [0, 1].
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // Which edge or corner the fill starts from, numbered per method as the usual engine does
    // (horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right/left, ...).
    [[nodiscard]] int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    [[nodiscard]] bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    [[nodiscard]] bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    // Sizes the rectangle to the sprite's pixel size and collapses stretched anchors to their minimum.
    // An image without a known sprite is left as it is (with a warning for an unknown name).
    void SetNativeSize();

private:
    std::string _sprite;
    ImageType _type = ImageType::Simple;
    Engine::FillMethod _fillMethod = Engine::FillMethod::Radial360;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

} // namespace Engine
