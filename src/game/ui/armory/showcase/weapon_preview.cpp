/*
 * Puts a fresh copy of a model under a spot node and, for guns, scales and centres it to suit a
 * camera. For a gun the order matters: the spot is moved first, because the fit measures its
 * distance to the camera, and the pivots are read before MakeInert destroys the Weapon component
 * that holds them.
 */
#include "game/ui/armory/showcase/weapon_preview.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "game/battle/player/weapons/weapon.h"
#include "game/core/extensions.h"

namespace UI::MainScreen::Armory {

namespace {

using Player::WeaponSystem::Weapon;

/// The share of the picture that a gun takes; the rest is room for it to turn in.
constexpr float WidthFilled = 0.84f;
constexpr float HeightFilled = 0.7f;

void SetLayerBelow(Ref<SceneNode> node, Layer layer) {
    node->layer = layer;
    for (const auto& child : node->Children()) SetLayerBelow(child, layer);
}

// The listing mode is set before Initialize so that it is already in force there. The component is
// gone afterwards, but its node and meshes stay for FitToPicture.
void MakeInert(Weapon& gun) {
    gun.ArmoryListingMode = true;
    gun.Initialize();
    for (const auto& part : gun.partsToHideInPreview) part->SetActive(false);
    gun.SetEnabled(false);
    gun.Destroy();
}

/// In the model's own space.
Bounds MeasureModel(Ref<SceneNode> model) {
    const Ref<SceneNode> spot = model->Parent();
    // With no parent, the world bounds are free of the spot's turn and scale, so a table caught in
    // mid-turn gives the same size as one at rest.
    model->SetParent({}, KeepPose::Local);
    Bounds whole;
    for (const auto& renderer : model->GetAllInChildren<MeshRenderer>()) whole.Include(renderer->WorldBounds());
    model->SetParent(spot, KeepPose::Local);
    return whole;
}

void FitToPicture(Ref<SceneNode> model, const Camera& camera) {
    const Bounds bounds = MeasureModel(model);
    const Vec3 size = bounds.Size();
    const float distance = (model->Parent()->Position() - camera.Node()->Position()).Length();
    const float height = 2 * distance * std::tan(camera.fieldOfView * DegreesToRadians / 2);
    const float width = height * camera.target->Size().x / camera.target->Size().y;
    // The longer horizontal side counts, since the gun turns about the vertical. In a picture 3.5
    // wide and 1.75 high, a gun of 4 x 1 x 1 gets min(2.94 / 4, 1.225 / 1) = 0.735.
    const float scale = std::min(width * WidthFilled / std::max(size.x, size.z), height * HeightFilled / size.y);
    model->SetLocalScale(Vec3::One * scale);
    model->SetLocalPosition(Vec3::Up * camera.Node()->LocalPosition().y - bounds.Center() * scale);
}

}  // namespace

Ref<SceneNode> ShowPreview(const Template& model, Ref<SceneNode> spot) {
    Utilities::Extensions::DestroyAllChildren(spot);
    const auto copy = Instantiate(model, spot);
    SetLayerBelow(copy, spot->layer);
    return copy;
}

void ShowWeaponPreview(const WeaponItem& weapon, Ref<SceneNode> spot, const Camera& camera) {
    const auto model = ShowPreview(weapon.weaponTemplate, spot);
    const auto gun = model->Get<Weapon>();
    spot->SetLocalPosition({spot->LocalPosition().x, gun->pivotVerticalPosition, gun->middlePivot});
    MakeInert(*gun);
    FitToPicture(model, camera);
}

}  // namespace UI::MainScreen::Armory
