// IKvStopSearching: for components that search continuously; the toolkit declares it for games.
#pragma once

class IKvStopSearching {
public:
    virtual ~IKvStopSearching() = default;
    virtual void StopSearching() = 0;
};
