// KvRewardRef: a quest's reference to a reward asset by path. Rewards come in several classes, so the
// reward file names its own with a "type" member ("KvPointsReward" or "KvGemsReward"); the reference
// reads that first and then loads the file as that class. Like every asset reference it resolves on
// each Get, through the asset cache, so all holders see the same reward object.
#pragma once

#include "toolkit/systems/quest_system/KvRewardBase.h"

#include "engine/data/JsonCodec.h"

#include <memory>
#include <string>
#include <string_view>

namespace Korvane::Systems::Quest {

class KvRewardRef {
public:
    static constexpr std::string_view PointsType = "KvPointsReward";
    static constexpr std::string_view GemsType = "KvGemsReward";

    KvRewardRef() = default;
    explicit KvRewardRef(std::string path) : _path(std::move(path)) {}

    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] bool Empty() const { return _path.empty(); }
    // Null when empty, or when the file does not load as a reward (the load logs why, once).
    [[nodiscard]] std::shared_ptr<KvRewardBase> Get() const;

    friend bool operator==(const KvRewardRef&, const KvRewardRef&) = default;

private:
    std::string _path;
};

} // namespace Korvane::Systems::Quest

namespace Engine {

template <> struct JsonCodec<Korvane::Systems::Quest::KvRewardRef> {
    static void Write(OrderedJson& out, const Korvane::Systems::Quest::KvRewardRef& value) {
        if (value.Empty())
            out = nullptr;
        else
            out = value.Path();
    }
    static void Read(const OrderedJson& in, Korvane::Systems::Quest::KvRewardRef& value,
                     const JsonPath& path) {
        if (in.is_null()) {
            value = Korvane::Systems::Quest::KvRewardRef();
            return;
        }
        if (!in.is_string())
            JsonDetail::Mismatch(path, "asset path", in);
        value = Korvane::Systems::Quest::KvRewardRef(in.get<std::string>());
    }
};

} // namespace Engine
