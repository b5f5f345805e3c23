// IKvGetHealth: something whose health can be read.
#pragma once

class IKvGetHealth {
public:
    virtual ~IKvGetHealth() = default;
    [[nodiscard]] virtual float GetHealth() = 0;
};
