// Demangling and the per-type name cache.
#include "engine/util/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Engine {

namespace {

// Turns a runtime type into a readable dotted name and keeps it in a map for the life of the
// process. TypeNameOf looks the type up under a mutex and on a miss calls Demangle, whose text
// goes through Dotted. There each "::" becomes one dot, so "A::B<C::D>" gives "A.B<C.D>".
std::string Dotted(std::string_view demangled) {
    std::string out;
    out.reserve(demangled.size());
    for (size_t i = 0; i < demangled.size(); ++i) {
        if (demangled[i] == ':' && i + 1 < demangled.size() && demangled[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += demangled[i];
        }
    }
    return out;
}

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must go back through free. If it
    // fails, the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return Dotted(status == 0 && demangled ? std::string_view(demangled.get()) : std::string_view(mangled));
}

} // namespace

const std::string& TypeNameOf(const std::type_info& type) {
    static std::mutex mutex;
    // Node-based, so references handed out stay valid as the map grows.
    static std::unordered_map<std::type_index, std::string> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(type);
    if (it == cache.end()) {
        it = cache.emplace(type, Demangle(type.name())).first;
    }
    return it->second;
}

// The result is a view into fullName, which must outlive it. In "Engine.Ref<Game.Seat>" the dot at
// 6 moves start to 7, and the one inside the brackets is skipped at depth 1.
std::string_view ShortTypeName(std::string_view fullName) {
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (c == '.' && depth == 0) {
            start = i + 1;
        }
    }
    return fullName.substr(start);
}

} // namespace Engine
