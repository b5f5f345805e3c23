// SequenceCore: a tween whose round is a timeline of nested tweens and callbacks. Entries are kept in
// order of their start time (ties in the order they were added), and moving forward visits them in
// that order, so a later step reads its start values after the earlier step has placed the target.
// Moving backward visits them in reverse, so the earliest step's start values are the ones left.
#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <vector>

namespace Engine {

class SequenceCore final : public TweenCore {
public:
    struct Entry {
        double at = 0.0;
        TweenCore* tween = nullptr;
        std::function<void()> callback;
    };

    explicit SequenceCore(TweenManager& owner);

    [[nodiscard]] bool IsSequence() const override { return true; }
    [[nodiscard]] const std::vector<Entry>& Entries() const { return _entries; }
    // Entries can be added until the sequence's turn comes.
    [[nodiscard]] bool Locked() const { return captured; }

    // Each returns false (after logging why) when the tween cannot be nested.
    bool Append(TweenCore& tween);
    bool Join(TweenCore& tween);
    bool Insert(double at, TweenCore& tween);
    bool Prepend(TweenCore& tween);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(std::function<void()> fn);
    bool InsertCallback(double at, std::function<void()> fn);

protected:
    void Render(int loopIndex, double fraction) override;
    void RenderStart() override;

private:
    bool CanAdd(const char* what) const;
    bool Adopt(TweenCore& tween);
    void AddEntry(Entry entry);
    void ShiftAll(double by);
    void MoveChildren(double to, bool fire);

    std::vector<Entry> _entries;
    double _lastAddedAt = 0.0;
    double _lastTime = -1.0; // below every entry, so callbacks at 0 fire on the first pass
    int _lastLoop = 0;
};

} // namespace Engine
