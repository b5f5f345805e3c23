// IKvSelect: something that reacts to being selected.
#pragma once

class IKvSelect {
public:
    virtual ~IKvSelect() = default;
    virtual void Select() = 0;
};
