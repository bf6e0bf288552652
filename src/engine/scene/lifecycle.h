#pragma once

#include "engine/scene/component.h"

/// Takes components through creation, enabling, start, their frames and their end.
class Lifecycle {
public:
    static Lifecycle& Instance();

    /// Brings these trees in line with their active flags, their parents and their scenes, as one batch.
    void FollowActiveFlags(std::span<SceneNode* const> nodes);
    void FollowSwitch(Component& component);
    /// For a component that has just joined its node.
    void Welcome(Component& component) { Wake({&component}); }

    void RunStarts();
    void RunFrame() { RunTick(Component::FrameTick, &Component::OnFrame, "OnFrame"); }
    void RunLateFrame() { RunTick(Component::LateFrameTick, &Component::OnLateFrame, "OnLateFrame"); }
    void RunPhysicsStep() { RunTick(Component::PhysicsTick, &Component::OnPhysicsStep, "OnPhysicsStep"); }

    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

    void Doom(SceneNode& node);
    void Doom(Component& component);
    /// Ends all that is doomed, and all that is doomed meanwhile. No game code may be running.
    void Reap();
    /// Frees a tree without a word to its components.
    static void Discard(std::unique_ptr<SceneNode> node);

private:
    static void FlipActive(SceneNode& node, std::vector<Component*>& woken, std::vector<Component*>& hidden);
    void Wake(std::vector<Component*> components);
    void Enable(Component& component);
    static void Disable(Component& component);
    void List(Component& component);
    void NoteSwitch(const Component& component);
    bool IsDoomed(const Component& component) const;
    void RunTick(Component::Tick tick, void (Component::*callback)(), std::string_view name);
    static void Notify(std::string_view name, const std::function<void(Component&)>& callback);
    static void SayFarewell(Component& component);
    static void RetireTree(SceneNode& node);

    std::vector<Ref<Component>> awaitingStart;
    std::vector<Ref<Component>> ticking[Component::TickCount];
    /// While a tick runs: whether each listed component stays listed, judged just after its turn, and the components
    /// switched on or off since, which are judged again at the end.
    bool isTicking = false;
    std::vector<uint8_t> staysListed;
    std::vector<uint64_t> switchedWhileTicking;
    std::vector<Ref<SceneNode>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
};
