// SharedText: immutable text shared by reference, so that copying a bus record allocates nothing.
// A default SharedText is absent, which the system keeps apart from the empty text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class SharedText {
public:
    SharedText() = default;
    SharedText(std::nullptr_t) {}
    SharedText(std::string text) : _text(std::make_shared<const std::string>(std::move(text))) {}
    SharedText(std::string_view text) : SharedText(std::string(text)) {}
    SharedText(const char* text) {
        if (text)
            _text = std::make_shared<const std::string>(text);
    }

    [[nodiscard]] bool IsAbsent() const { return !_text; }
    [[nodiscard]] bool HasValue() const { return static_cast<bool>(_text); }
    // The text, with an absent one read as empty.
    [[nodiscard]] const std::string& Str() const { return _text ? *_text : Empty(); }
    [[nodiscard]] std::string_view View() const { return Str(); }
    [[nodiscard]] bool IsNullOrEmpty() const { return !_text || _text->empty(); }

    // Ordinal equality; two absent texts are equal, absent and empty are not.
    friend bool operator==(const SharedText& a, const SharedText& b) {
        if (!a._text || !b._text)
            return !a._text && !b._text;
        return *a._text == *b._text;
    }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::shared_ptr<const std::string> _text;
};

} // namespace Engine
