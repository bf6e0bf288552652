#pragma once

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/data/asset.h"
#include "engine/scene/binding.h"
#include "engine/scene/clock.h"
#include "engine/scene/node_template.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_node.h"

/// One behaviour of a node: content sets its fields, and the frame loop calls it back.
class Component : public Object {
    DECLARE_TYPE(Component, Object);

public:
    Component();
    Component(const Component&) = delete;
    ~Component() override;

    Ref<SceneNode> Node() const { return hostNode; }
    /// Another component of the same node.
    template <class T>
    Ref<T> Get() const {
        return hostNode->Get<T>();
    }

    /// Its own switch, whatever its node's.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between OnEnable and OnDisable.
    bool IsRunning() const { return life.running; }
    /// Removes this component alone, at the frame's end.
    void Destroy();

    /// Runs at once up to the first wait; refused on an inactive node. Deactivating the node ends it.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed calls wait in scaled time, and survive disabling and deactivation.
    void CallAfter(float seconds, std::function<void()> callback, CallKey name = {});
    template <class T>
    void CallAfter(float seconds, void (T::*method)()) {
        CallAfter(
            seconds, [self = static_cast<T*>(this), method] { (self->*method)(); }, method);
    }
    /// Repeats at most once a frame.
    void CallEvery(float firstDelay, float interval, std::function<void()> callback, CallKey name = {});
    template <class T>
    void CallEvery(float firstDelay, float interval, void (T::*method)()) {
        CallEvery(
            firstDelay, interval, [self = static_cast<T*>(this), method] { (self->*method)(); }, method);
    }
    /// Takes the member function, or the name that a lambda was given.
    void CancelCall(CallKey key);
    void CancelAllCalls();
    bool IsCallPending(CallKey key) const;

    /// To be called by whatever writes a field through the table, such as an animation clip.
    virtual void OnFieldWritten(const Field&) {}

protected:
    /// Runs while content is built, before the node's children and references: the moment to add nodes that content
    /// may name. Copies of the node get those nodes by copying, without this call.
    virtual void OnAssemble() {}
    /// Runs once, when the node first becomes active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Runs once, before the component's first frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Runs only if OnCreate did.
    virtual void OnDestroy() {}

    /// These reach every created component of an active node.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneNode;
    friend class World;
    friend class Lifecycle;
    friend class RoutineRunner;
    friend class DelayedCalls;
    friend class TreeBuilder;
    friend class TreeCopier;

    enum Tick : uint8_t { FrameTick, LateFrameTick, PhysicsTick, TickCount };

    // A component that does not override one of these drops out of that callback's list at its first visit.
    virtual void OnFrame() { life.idle[FrameTick] = true; }
    virtual void OnLateFrame() { life.idle[LateFrameTick] = true; }
    virtual void OnPhysicsStep() { life.idle[PhysicsTick] = true; }

    struct Life {
        bool created = false;
        bool running = false;
        bool started = false;
        bool doomed = false;
        bool idle[TickCount] = {};
        bool listed[TickCount] = {};
        std::vector<RoutineHandle> routines;
        std::vector<std::shared_ptr<struct DelayedCall>> calls;
    };

    SceneNode* hostNode = nullptr;
    bool enabled = true;
    Life life;
};

/// Gives a component class the class-wide `Instance()` that it sets itself, usually in OnCreate.
template <class T>
class HasInstance {
public:
    /// Empty when there is none, or when it went with its scene.
    static Ref<T> Instance() { return *currentInstance; }

protected:
    void BecomeInstance() { currentInstance = Ref<T>(static_cast<T*>(this)); }
    /// Becomes the instance unless another live one is.
    [[nodiscard]] bool ClaimInstance() {
        if (!Instance()) BecomeInstance();
        return Instance() == static_cast<T*>(this);
    }
    static void ClearInstance() { currentInstance = Ref<T>(); }

private:
    static inline PerRun<Ref<T>> currentInstance;
};
