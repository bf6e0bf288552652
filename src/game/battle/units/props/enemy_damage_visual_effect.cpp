/*
 * Makes a hit unit glow red through a tween on its material's emission colour. PlayEffect fetches
 * the material of a renderer under this node, switches emission on and runs a sequence of 0.3
 * seconds, whose end switches it off again.
 */
#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Enemy {

/// A short red glow on a unit that was hit.
class EnemyDamageVisualEffect : public Component {
    DECLARE_TYPE(EnemyDamageVisualEffect, Component);

public:
    void PlayEffect();

private:
    float colorIntensity = -0.6f;
    Tween _glow;
};

DEFINE_TYPE(EnemyDamageVisualEffect) {
    FIELD(colorIntensity);
    OPERATION(PlayEffect);
}

void EnemyDamageVisualEffect::PlayEffect() {
    const auto material = Node()->GetInChildren<Renderer>()->OwnMaterial();
    const Property<Color> emission{this, std::string(Material::EmissionColor),
                                   [material] { return material->emission; },
                                   [material](Color color) { material->emission = color; }};
    const Color emissiveRed{0.4941686f, 0, 0, colorIntensity};
    material->emissionEnabled = true;
    // The running glow goes first: two sequences would write the same colour, and the older one's
    // end would switch emission off in the middle of the new glow.
    _glow.Kill();
    _glow = Tween::Sequence(this)
                .Append(Tween::To(emission, emissiveRed, 0.1f))
                .Append(Tween::To(emission, Color::Clear, 0.2f))
                .OnComplete([material] { material->emissionEnabled = false; });
}

}  // namespace Enemy
