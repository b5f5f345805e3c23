// IKvStartSearching: for components that search continuously; the toolkit declares it for games.
#pragma once

class IKvStartSearching {
public:
    virtual ~IKvStartSearching() = default;
    virtual void StartSearching() = 0;
};
