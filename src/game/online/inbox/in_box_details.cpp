#include "game/online/inbox/in_box_details.h"

#include "engine/base/text.h"
#include "engine/data/asset.h"
#include "game/battle/player/weapons/weapon_item.h"
#include "game/core/extensions.h"
#include "game/online/inbox/infobox_reward_item.h"

namespace {

constexpr float RewardScale = 1.4f;

/// A code names a weapon from outside, so it is matched among the weapons that content has and never read as a path.
std::shared_ptr<Picture> WeaponPicture(std::string_view name) {
    for (const auto& weapon :
         Assets::LoadAll<Player::WeaponSystem::WeaponItemSystem::WeaponItem>("ScriptObjects/Weapon"))
        if (weapon->AssetName() == name) return weapon->weaponSprite;
    return nullptr;
}

}  // namespace

DEFINE_TYPE(InBoxDetails) {}

void InBoxDetails::CreateRewardItems(const std::shared_ptr<Picture>& coinImage,
                                     const std::shared_ptr<Picture>& gemImage, const Template& rowTemplate,
                                     std::vector<Ref<InfoboxRewardItem>>& rows, Ref<SceneNode> parent,
                                     const std::vector<std::string>& codes, bool isClaimed) {
    rows.clear();
    Utilities::Extensions::DestroyAllChildren(parent);
    for (const std::string& code : codes) {
        const std::vector<std::string> fields = Split(code, '*');
        const auto field = [&fields](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
        const auto row = Instantiate(rowTemplate, parent)->Get<InfoboxRewardItem>();
        if (field(0) == "coin") {
            row->Initialize(coinImage, field(1), isClaimed, RewardScale);
        } else if (field(0) == "gem") {
            row->Initialize(gemImage, field(1), isClaimed, RewardScale);
        } else if (field(0) == "weapon") {
            row->Initialize(WeaponPicture(field(1)), "Lvl " + field(2), isClaimed, RewardScale);
        } else {
            Log::Error("Unknown Reward Name !");
            row->Initialize(nullptr, "", isClaimed, 1);
        }
        rows.push_back(row);
    }
}
