#include "toolkit/systems/quest_system/KvRewardRef.h"

#include "toolkit/systems/quest_system/KvGemsReward.h"
#include "toolkit/systems/quest_system/KvPointsReward.h"

#include "engine/data/Assets.h"

#include <optional>
#include <tuple>

namespace Korvane::Systems::Quest {

namespace {

// The first look at a reward file: which class it holds. An unknown class fails the load, so the file
// is reported once and every reference to it reads as none.
struct RewardType {
    std::string type;

    static constexpr auto Fields = std::tuple{Engine::JsonField{"type", &RewardType::type}};

    static std::optional<Engine::AssetIssue> Validate(const RewardType& asset) {
        if (asset.type == KvRewardRef::PointsType || asset.type == KvRewardRef::GemsType)
            return std::nullopt;
        return Engine::AssetIssue{"type", "not a reward class: \"" + asset.type + "\" (" +
                                              std::string(KvRewardRef::PointsType) + " or " +
                                              std::string(KvRewardRef::GemsType) + ")"};
    }
};

} // namespace

std::shared_ptr<KvRewardBase> KvRewardRef::Get() const {
    if (_path.empty())
        return nullptr;
    const std::shared_ptr<RewardType> kind = Engine::Assets::Load<RewardType>(_path);
    if (!kind)
        return nullptr;
    if (kind->type == PointsType)
        return Engine::Assets::Load<KvPointsReward>(_path);
    return Engine::Assets::Load<KvGemsReward>(_path);
}

} // namespace Korvane::Systems::Quest
