// The marker interface under which the bus keeps listeners of every record type in one registry.
#pragma once

namespace Korvane::Tools::Events {

class IKvEventListenerBase {
public:
    virtual ~IKvEventListenerBase() = default;
};

} // namespace Korvane::Tools::Events
