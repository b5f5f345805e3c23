// Text: a label drawn in its rectangle with a font, size, colour and alignment.
#pragma once

#include "engine/ui/Graphic.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// Holds what a label shows and how: its string, font name, size and alignment, each stored by a
// plain setter and read back by a getter. The anchor values form a three by three grid, numbered
// row times 3 plus column from the upper left, so MiddleRight is 1 * 3 + 2 = 5.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// The unnamed parameter carries no value; its type alone picks this overload. The array's length
// comes from the entries listed, so a new anchor needs its own pair here to have a name.
constexpr auto EnumEntries(TextAnchor) {
    return std::array{std::pair{TextAnchor::UpperLeft, std::string_view{"UpperLeft"}},
                      std::pair{TextAnchor::UpperCenter, std::string_view{"UpperCenter"}},
                      std::pair{TextAnchor::UpperRight, std::string_view{"UpperRight"}},
                      std::pair{TextAnchor::MiddleLeft, std::string_view{"MiddleLeft"}},
                      std::pair{TextAnchor::MiddleCenter, std::string_view{"MiddleCenter"}},
                      std::pair{TextAnchor::MiddleRight, std::string_view{"MiddleRight"}},
                      std::pair{TextAnchor::LowerLeft, std::string_view{"LowerLeft"}},
                      std::pair{TextAnchor::LowerCenter, std::string_view{"LowerCenter"}},
                      std::pair{TextAnchor::LowerRight, std::string_view{"LowerRight"}}};
}

class Text : public Graphic {
public:
    Text() = default;
    // Explicit, so a string does not turn into a label by implicit conversion.
    explicit Text(std::string text) : _text(std::move(text)) {}

    // The label's text (the getter carries "Get" because a member cannot share its class's name).
    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    [[nodiscard]] int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    [[nodiscard]] const std::string& Font() const { return _font; }
    void SetFont(std::string font) { _font = std::move(font); }
    [[nodiscard]] TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

private:
    std::string _text;
    int _fontSize = 36;
    std::string _font = "DejaVuSans";
    TextAnchor _alignment = TextAnchor::MiddleCenter;
};

} // namespace Engine
