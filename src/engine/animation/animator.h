#pragma once

#include "engine/scene/component.h"

class AnimationGraph;
class Animator;
class GraphPlayer;

/// Game code that content attaches to a state of an animation graph.
class AnimatorStateHook : public Record {
    DECLARE_TYPE(AnimatorStateHook, Record);

public:
    virtual void OnStateExit(Animator& animator) = 0;
};

/// Plays an animation graph on its node and those below. Deactivating the node resets the states and parameters;
/// disabling the component only freezes it. A parameter that the graph does not use is kept and does nothing.
class Animator : public Component {
    DECLARE_TYPE(Animator, Component);

public:
    struct ClipInfo {
        std::string name;
        float length;
    };

    Animator();
    ~Animator() override;

    float speed = 1;
    bool unscaledTime = false;

    const std::shared_ptr<AnimationGraph>& Graph() const { return graph; }
    void SetGraph(std::shared_ptr<AnimationGraph> newGraph);

    void SetFloat(const std::string& parameter, float value);
    void SetInt(const std::string& parameter, int32_t value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(const std::string& parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    float GetFloat(const std::string& parameter);
    int32_t GetInt(const std::string& parameter) { return ToInt(GetFloat(parameter)); }
    bool GetBool(const std::string& parameter) { return GetFloat(parameter) != 0; }
    /// Stays pending until an update takes a transition on it.
    void SetTrigger(const std::string& parameter);
    void ResetTrigger(const std::string& parameter) { SetFloat(parameter, 0); }

    /// Jumps to a state, on the first layer that has it; an unknown name changes nothing.
    void Play(const std::string& state) { Play(state, 0); }
    void Play(const std::string& state, float normalisedTime);
    /// Runs an update by hand.
    void Advance(float seconds);

    /// Of the first layer.
    std::string StateName();
    float NormalisedTime();
    /// One for each state, named after it.
    std::vector<ClipInfo> Clips() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    GraphPlayer& Player();

    std::shared_ptr<AnimationGraph> graph;
    std::unique_ptr<GraphPlayer> player;
};
