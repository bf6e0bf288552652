/*
 * Reduces a renderer's materials and tint to one paint, and tests its bounds against the running
 * cameras. The front of the list is the material that paints, so replacing it and copying it both
 * work on that slot.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/gpu/draw_list.h"

DEFINE_TYPE(Drawable) { type.CreationOrder(-1000); }

DEFINE_TYPE(Renderer) {
    FIELD(materials);
    FIELD(tint);
    FIELD(castsShadow);
}

bool Renderer::IsVisible() const {
    if (!IsRunning()) return false;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Camera::Running(), [&](const Ref<Camera>& camera) {
        return camera->cullingMask.Has(Node()->layer) && camera->View().Sees(bounds);
    });
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    const std::shared_ptr<Material> first = materials.empty() ? nullptr : materials.front();
    // Once the copy is in front, later calls return it; a different material put there since is
    // copied anew.
    if (!first || first != ownMaterial) {
        ownMaterial = first ? ShallowCopy(*first) : std::make_shared<Material>();
        SetMaterial(ownMaterial);
    }
    return ownMaterial;
}

Paint Renderer::CurrentPaint() const {
    Paint paint{tint};
    if (!materials.empty() && materials.front()) {
        const Material& first = *materials.front();
        paint = {.tint = tint * first.color, .flat = first.flat, .unlit = first.unlit, .blend = first.blend};
    }
    for (const std::shared_ptr<Material>& material : materials) {
        if (material && material->emissionEnabled) paint.emission += ToVector(material->emission);
    }
    // A tint alpha of 0.5 makes an opaque material blend; at 1 it stays opaque, and the material's
    // own alpha, say 0.3, is overridden with 1.
    if (paint.blend == Blend::Opaque && tint.a < 1) paint.blend = Blend::Alpha;
    if (paint.blend == Blend::Opaque) paint.tint.a = 1;
    return paint;
}
