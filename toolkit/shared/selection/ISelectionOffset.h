// ISelectionOffset: lifts a model while selected and puts it back afterwards.
#pragma once

class ISelectionOffset {
public:
    virtual ~ISelectionOffset() = default;
    virtual void ApplySelectionOffset() = 0;
    virtual void RemoveSelectionOffset() = 0;
};
