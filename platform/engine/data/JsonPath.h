// Where a read is inside a document, kept as a chain of stack frames so a successful read builds no
// strings; only an error turns the chain into text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

class JsonPath {
public:
    JsonPath() = default;
    JsonPath(const JsonPath& parent, std::string_view member) : _parent(&parent), _member(member) {}
    JsonPath(const JsonPath& parent, std::size_t index) : _parent(&parent), _index(index), _isIndex(true) {}
    JsonPath& operator=(const JsonPath&) = delete;

    [[nodiscard]] std::string ToString() const {
        if (!_parent)
            return {};
        std::string text = _parent->ToString();
        if (_isIndex) {
            text += '[';
            text += std::to_string(_index);
            text += ']';
        } else {
            if (!text.empty())
                text += '.';
            text += _member;
        }
        return text;
    }

private:
    const JsonPath* _parent = nullptr;
    std::string_view _member;
    std::size_t _index = 0;
    bool _isIndex = false;
};

} // namespace Engine
