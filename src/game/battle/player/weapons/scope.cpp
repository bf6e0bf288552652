/*
 * Shows a rifle's upgrade level on its scope and its grade in the reticle, using each number
 * directly as an index into a list.
 */
#include "game/battle/player/weapons/scope.h"

#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"

namespace Player::WeaponSystem {

DEFINE_TYPE(Scope) {
    FIELD(subObjectsToPaint);
    FIELD(materialsList);
}

void Scope::SetScopeMaterial(int32_t level) {
    // An index outside the list makes `at` throw, so materialsList needs an entry for each level
    // in use, counted from 0.
    for (const auto& renderer : subObjectsToPaint) renderer->SetMaterial(materialsList.at(level));
}

DEFINE_TYPE(ScopeView) {
    FIELD(reticleSprite).Required();
    FIELD(reticlesByLevelList);
    FIELD(defaultReticle);
}

void ScopeView::OnCreate() {
    // Shown until SetReticleByTier replaces it.
    reticleSprite->picture = defaultReticle;
    Log::Info("Default Sniper Sprite set");
}

void ScopeView::SetReticleByTier(int32_t grade) { reticleSprite->picture = reticlesByLevelList.at(grade); }

}  // namespace Player::WeaponSystem
