/*
 * Turns a weapon's statistics into bar lengths by placing each value within the range set for its
 * weapon type. Bars can therefore be compared within a type but not across types.
 */
#include "game/ui/armory/showcase/weapon_stat_bars.h"

#include "engine/ui/controls/slider.h"
#include "game/battle/player/weapons/weapon_stat_template.h"
#include "game/core/extensions.h"

namespace UI::MainScreen::Armory {

namespace {

constexpr float ShortestBar = 0.1f;

struct Span {
    float min = 0, max = 0;

    // For example, a damage of 150 in the span 50 to 250 lies halfway, which gives 0.1 + 0.5 * 0.9
    // = 0.55.
    float BarFor(float value) const { return Utilities::Extensions::Remap(value, min, max, ShortestBar, 1); }
};

struct Spans {
    Span damage, fireRate, recoil, magazine;
};

/// By weapon type.
constexpr std::array<Spans, 4> SpansPerType{{
    {{50, 250}, {250, 1100}, {0, 0.8f}, {80, 500}},
    {{100, 700}, {20, 75}, {0, 4}, {4, 11}},
    {{100, 1100}, {50, 850}, {0, 1.3f}, {40, 200}},
    {{1400, 3100}, {}, {}, {}},
}};

void Fill(Ref<Slider> bar, float value) {
    if (bar) bar->SetValue(value);
}

}  // namespace

DEFINE_TYPE(WeaponStatBars) {
    FIELD(damageSlider);
    FIELD(fireRateSlider);
    FIELD(recoilSlider);
    FIELD(magSizeSlider);
}

void WeaponStatBars::Show(const Player::WeaponSystem::WeaponStatTemplate& stats, WeaponItem::WeaponType type) const {
    // The enum's numeric value is the row, so both orders must match; at() throws for a type
    // beyond the table.
    const Spans& spans = SpansPerType.at(static_cast<size_t>(type));
    Fill(damageSlider, spans.damage.BarFor(stats.Damage));
    if (type == WeaponItem::WeaponType::Secondary) return;
    Fill(fireRateSlider, spans.fireRate.BarFor(static_cast<float>(stats.FireRate)));
    // Less recoil is better, so the bar is reversed: a recoil of 0 gives 1 - 0.1 = 0.9.
    Fill(recoilSlider, 1 - spans.recoil.BarFor(stats.Recoil));
    Fill(magSizeSlider, spans.magazine.BarFor(static_cast<float>(stats.MagazineSize)));
}

}  // namespace UI::MainScreen::Armory
