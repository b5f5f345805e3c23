// KvJsonHelper: arrays of plain records to and from JSON text of the form {"items":[...]}, since the
// record serialiser handles single objects only. Empty text reads as an empty array; text without an
// "items" member reads as an absent array; malformed text raises the serialiser's error to the caller.
#pragma once

#include "engine/data/Json.h"
#include "engine/data/JsonField.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class KvJsonHelper {
public:
    template <class T>
    [[nodiscard]] static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        Wrapper<T> wrapper;
        wrapper.items = array;
        return Engine::Json::ToText(wrapper, prettyPrint);
    }

    template <class T> [[nodiscard]] static std::optional<std::vector<T>> FromJson(std::string_view json) {
        if (json.empty())
            return std::vector<T>{};
        return Engine::Json::FromText<Wrapper<T>>(json).items;
    }

private:
    template <class T> struct Wrapper {
        std::optional<std::vector<T>> items;
        static constexpr auto Fields = std::tuple{Engine::JsonField{"items", &Wrapper::items}};
    };
};
