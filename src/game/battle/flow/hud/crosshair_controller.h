#pragma once

#include "engine/animation/tween.h"
#include "engine/data/curve.h"
#include "game/battle/units/damageable.h"

class Camera;
class Image;
class Text;

/// The aiming mark, with its heat bars and hit marker.
class CrosshairController : public Component, public HasInstance<CrosshairController> {
    DECLARE_TYPE(CrosshairController, Component);

public:
    /// Shows or hides the mark; the component itself keeps running.
    void SetMarkEnabled(bool value);
    bool MarkEnabled() const { return _enabled; }
    void SetColor(Color color);

    void Spread(float radiusIncrease);
    void ResetSpread();

    /// Takes a level from 0 to 100.
    void SetHeatBar(float heatLevel);
    void ShowOverHeatedText();
    void HideOverHeatedText();
    void ResetHeatUI();

    void ShowHitMarker();

    /// The largest step of one shot, and the sum of steps beyond which shots no longer move the arms.
    float maxSpreadFactor = 3;
    float MaxSpreadPosition = 0;

private:
    struct Arm {
        Ref<Image> image;
        Vec2 outward;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    std::array<Arm, 4> Arms() const { return {{{left, {-1, 0}}, {right, {1, 0}}, {up, {0, 1}}, {down, {0, -1}}}}; }
    void LoadWeaponInstanceTargets(Ref<SceneNode> weapon);
    void CheckDamageable();

    Ref<Image> middle, left, right, up, down, hitmarker;
    Ref<Image> leftHeatBar, rightHeatBar;
    Gradient heatBarGradient;
    Ref<Text> overHeatedText;
    /// Beyond this the arms kick and return instead of drifting outward.
    float maxSpreadDistance = 45;
    float _animDuration = 0.1f;

    float _currentSpread = 0;
    Ref<Camera> _mainCamera;
    std::vector<Damageable::TargetType> _weaponTargetTypes;
    Damageable::TargetType _currentTargetType = Damageable::TargetType::Soft;
    Tween _hitMarkerFade;
    bool _enabled = true;
};
