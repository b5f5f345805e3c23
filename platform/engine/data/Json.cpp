// Parsing under limits and writing text for the JSON records.
#include "engine/data/Json.h"

#include <string>

namespace Engine {

namespace {

// Counts nesting before nlohmann builds anything, so a hostile file costs one linear pass.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > Json::MaxDepth)
                throw JsonError({}, "nested deeper than " + std::to_string(Json::MaxDepth));
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the tag means nothing to a reader.
std::string WithoutTag(const char* what) {
    std::string text = what;
    if (!text.empty() && text.front() == '[') {
        auto end = text.find("] ");
        if (end != std::string::npos)
            text.erase(0, end + 2);
    }
    return text;
}

} // namespace

OrderedJson Json::Parse(std::string_view text) {
    if (text.size() > MaxTextBytes)
        throw JsonError({}, "text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                                std::to_string(MaxTextBytes));
    CheckDepth(text);
    try {
        return OrderedJson::parse(text.begin(), text.end());
    } catch (const OrderedJson::exception& e) {
        throw JsonError({}, "malformed JSON: " + WithoutTag(e.what()));
    }
}

std::string Json::Dump(const OrderedJson& document, bool pretty) {
    return document.dump(pretty ? 4 : -1, ' ', false, OrderedJson::error_handler_t::replace);
}

} // namespace Engine
