/*
 * Labels and colours a prize line by its tier number, from a fixed table of three, and tells the
 * caller where to put the rewards.
 */
#include "game/progression/timed_events/event_reward_info.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

struct Tier {
    const char* placement;
    Color background;
};
constexpr std::array<Tier, 3> Tiers{{
    {"TOP 10", Color::White},
    {"TOP 100", {0.9528302f, 0.6427109f, 0.6427109f}},
    {"TOP 1000", {1, 0.3726415f, 0.3726415f}},
}};

}  // namespace

DEFINE_TYPE(EventRewardInfo) {
    FIELD(rewardsRect).Required();
    FIELD(_placement).Required();
    FIELD(_background).Required();
}

void EventRewardInfo::Create(int32_t counter, Ref<SceneNode>& rewards) {
    // Set before the range test, so a fourth tier still has room for its rewards while keeping the
    // template's label and colour.
    rewards = rewardsRect;
    if (counter < 1 || counter > static_cast<int32_t>(Tiers.size())) return;
    const Tier& tier = Tiers.at(counter - 1);
    _placement->SetText(tier.placement);
    _background->SetColor(tier.background);
}
