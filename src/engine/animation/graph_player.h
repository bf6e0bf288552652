#pragma once

#include "engine/animation/animation_graph.h"
#include "engine/animation/pose.h"

/// Where one animator stands in each machine of its graph.
class GraphPlayer {
public:
    struct Cursor {
        const AnimationGraph::Machine* machine;
        const AnimationState* state;
        float seconds = 0;
        /// The events up to this time have been noted.
        float cuedUntil = -1;
        /// Nothing led out of this state when the parameters last changed this often.
        const AnimationState* settledIn = nullptr;
        uint64_t settledAt = 0;
    };

    /// An event of a clip, or the exit of a state with a hook.
    struct Notice {
        std::string operation;
        std::shared_ptr<AnimatorStateHook> hook;
    };

    /// The graph may be null.
    GraphPlayer(std::shared_ptr<AnimationGraph> graph, Ref<SceneNode> root);

    /// Back to the default states and parameters; the pose follows at the next Show.
    void Reset();
    /// A name that the graph lacks is added, and does nothing.
    float Get(const std::string& name) { return Parameter(name).value; }
    void Set(const std::string& name, float value);
    void SetTrigger(const std::string& name);
    void Play(std::string_view state, float normalisedTime);
    void Advance(float seconds);
    void Show(float seconds);

    const std::vector<Cursor>& Cursors() const { return cursors; }
    /// Game code hears of these afterwards, when it may safely change the animator.
    std::vector<Notice> TakeNotices() { return std::exchange(notices, {}); }

private:
    AnimationParameter& Parameter(const std::string& name);
    void TakeTransition(Cursor& cursor);
    bool TakeAnyStateTransition(Cursor& cursor);
    const AnimationCondition* FirstThatHolds(const std::vector<AnimationCondition>& conditions) const;
    bool TestsTrigger(const AnimationCondition& condition) const;
    void Take(Cursor& cursor, const AnimationState& state, const AnimationCondition& condition);
    void Enter(Cursor& cursor, const AnimationState& state, float fade);
    /// Gives the seconds left over at the end of a clip that does not loop.
    std::optional<float> Run(Cursor& cursor, float seconds);
    void NoteCues(Cursor& cursor, float until);

    std::shared_ptr<AnimationGraph> graph;
    Pose pose;
    std::vector<Cursor> cursors;
    std::vector<AnimationParameter> parameters;
    std::vector<size_t> usedTriggers;
    /// Counts the changes of the parameters that conditions read, which is all they read.
    uint64_t parameterChanges = 0;
    std::vector<Notice> notices;
};
