// Class names as log lines and data files write them: namespaces joined by dots
// ("Korvane.Tools.Events.KvEventManager"); template arguments keep their angle brackets, with dots
// inside ("Engine.Ref<Game.Seat>"). Demangled once per type and kept.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

[[nodiscard]] const std::string& TypeNameOf(const std::type_info& type);

template <class T> [[nodiscard]] const std::string& TypeName() {
    return TypeNameOf(typeid(T));
}

// The last dotted part outside any template arguments ("KvEventManager", "Ref<Game.Seat>").
[[nodiscard]] std::string_view ShortTypeName(std::string_view fullName);

} // namespace Engine
