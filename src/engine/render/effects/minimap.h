#pragma once

#include "engine/render/effects/emitter.h"
#include "engine/render/running_list.h"
#include "engine/scene/component.h"

class Picture;

/// Shows its node on the minimap.
class MinimapMarker : public Component, public RunningList<MinimapMarker> {
    DECLARE_TYPE(MinimapMarker, Component);

public:
    void Show() { shown = true; }
    void Hide() { shown = false; }

    bool shown = true;
    Color color = Color::Bytes(226, 74, 56);
    SpriteShape sprite = SpriteShape::Arrow;

private:
    void OnEnable() override { JoinRunning(); }
    void OnDisable() override { LeaveRunning(); }
};

/// Draws the markers around the player, who faces up, into a picture for the interface.
class Minimap : public Component, public RunningList<Minimap> {
    DECLARE_TYPE(Minimap, Component);

public:
    /// Where a point of the world lies on the map's unit disc; what is out of range keeps to the rim.
    Vec2 Place(Vec3 point) const;
    void Submit(class DrawList& list) const;

    /// What the player's marker follows; without one, this node.
    Ref<SceneNode> player;
    float range = 400;
    std::shared_ptr<Picture> target;

private:
    void OnEnable() override { JoinRunning(); }
    void OnDisable() override { LeaveRunning(); }
    Ref<SceneNode> Center() const { return player ? player : Node(); }
};
