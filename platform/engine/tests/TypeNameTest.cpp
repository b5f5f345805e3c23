// Dotted class names from type information.
#include "engine/util/TypeName.h"

#include <gtest/gtest.h>

namespace Korvane::Tools::Events {
// Empty types that serve only as names to look up: one nested in namespaces, one a template around
// it, and one at global scope.
class KvEventManager {};
template <class T> class KvSingleton {};
} // namespace Korvane::Tools::Events

class GlobalThing {};

namespace Engine {
namespace {

using Korvane::Tools::Events::KvEventManager;
using Korvane::Tools::Events::KvSingleton;

TEST(TypeNameTest, NamespacesJoinWithDots) {
    EXPECT_EQ(TypeName<KvEventManager>(), "Korvane.Tools.Events.KvEventManager");
    EXPECT_EQ(TypeName<GlobalThing>(), "GlobalThing");
    // The dots must also replace the scope marks inside the template argument.
    EXPECT_EQ(TypeName<KvSingleton<KvEventManager>>(),
              "Korvane.Tools.Events.KvSingleton<Korvane.Tools.Events.KvEventManager>");
}

TEST(TypeNameTest, DynamicTypeAndCache) {
    struct Base {
        // A virtual member makes the type polymorphic. Without one, typeid on the reference below
        // would report Base.
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    const Derived derived;
    const Base& base = derived;
    // Searches for a part because the types are local to the test function.
    EXPECT_NE(TypeNameOf(typeid(base)).find("Derived"), std::string::npos);
    // The same string each time, so callers may keep a view of it.
    EXPECT_EQ(&TypeName<KvEventManager>(), &TypeNameOf(typeid(KvEventManager)));
}

TEST(TypeNameTest, ShortName) {
    EXPECT_EQ(ShortTypeName("Korvane.Tools.Events.KvEventManager"), "KvEventManager");
    // The last dot lies inside the template argument, so cutting there would leave "Seat>".
    EXPECT_EQ(ShortTypeName("Engine.Ref<Game.Seat>"), "Ref<Game.Seat>");
    EXPECT_EQ(ShortTypeName("GlobalThing"), "GlobalThing");
}

} // namespace
} // namespace Engine
