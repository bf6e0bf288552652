#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"

/// A named number of an animator; flags and triggers are 0 or 1.
struct AnimationParameter {
    std::string name;
    float value = 0;
    bool isTrigger = false;
};

/// Tests of parameters that must all hold: "death, deathKind == 1".
struct AnimationCondition {
    struct Term {
        enum class Test { Equal, Unequal, Below, Above };

        std::string name;
        Test test = Test::Unequal;
        float number = 0;
        size_t parameter = 0;

        bool Holds(float value) const;
    };

    void Read(const Value& written);
    Value Write() const { return text; }

    std::string text;
    std::vector<Term> terms;
};

/// A way out of one state.
struct AnimationTransition {
    DECLARE_RECORD(AnimationTransition);

    std::string to;
    std::vector<AnimationCondition> when;
};

/// A clip in a graph, with the ways into and out of it; docs/content/animation.md explains the fields.
struct AnimationState {
    DECLARE_RECORD(AnimationState);

    std::string name;
    std::shared_ptr<AnimationClip> clip;
    std::string speed;
    std::vector<AnimationCondition> when;
    std::vector<std::string> from;
    std::vector<AnimationTransition> go;
    std::string next;
    bool isFinal = false;
    float fade = 0.1f;
    std::shared_ptr<AnimatorStateHook> hook;

    float fixedSpeed = 1;
    std::optional<size_t> speedParameter;
};

/// One or more state machines that play at once, each laid over those before it.
class AnimationGraph : public Asset {
    DECLARE_TYPE(AnimationGraph, Asset);

public:
    /// Its first state is the default.
    using Machine = std::vector<AnimationState>;

    const std::vector<Machine>& Machines() const { return machines; }
    /// At their defaults, in the order of the indexes that conditions and states hold.
    const std::vector<AnimationParameter>& Parameters() const { return parameters; }
    /// Whether a condition reads the parameter, as a speed alone does not.
    bool IsTested(size_t parameter) const { return parameter < tested.size() && tested[parameter]; }
    /// Null when the machine has no such state.
    static const AnimationState* FindState(const Machine& machine, std::string_view name);

private:
    void OnLoaded() override;
    void Link(AnimationState& state, const Machine& machine);
    void Link(std::vector<AnimationCondition>& conditions);
    size_t IndexOf(const std::string& parameter);

    std::map<std::string, float> defaults;
    std::vector<Machine> machines;
    std::vector<AnimationParameter> parameters;
    std::vector<bool> tested;
};
