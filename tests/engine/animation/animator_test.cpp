/*
 * Checks that an animator chooses states from its parameters, applies their tracks to nodes and
 * components and raises their events, and that a timeline does the like along a single clip. The
 * fixture builds one graph and a Puppet with a Leg below it; the animator tests change parameters,
 * move time on and read the Leg and the counter back. Advance moves the animator by a given time,
 * while Step and Wait let the engine run.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_graph.h"
#include "engine/animation/timeline.h"
#include "support/engine_test.h"

/// Counts the events that reach it, and has fields to animate.
class CueCounter : public Component {
    DECLARE_TYPE(CueCounter, Component);

public:
    void Cue() { ++cues; }

    int32_t cues = 0;
    Color color;
    std::string label;
};

// Graphs and timelines reach members by the names listed here, as in `CueCounter.label` or `Cue`.
// `cues` is left out, as the tests read it directly.
DEFINE_TYPE(CueCounter) {
    FIELD(color);
    FIELD(label);
    OPERATION(Cue);
}

/// Counts the exit of its state as ten cues.
class CueOnExit : public AnimatorStateHook {
    DECLARE_TYPE(CueOnExit, AnimatorStateHook);

    // Ten, so that an exit can be told from an event in one total: 11 is one event and one exit.
    void OnStateExit(Animator& animator) override { animator.Get<CueCounter>()->cues += 10; }
};

DEFINE_TYPE(CueOnExit) {}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // Throw and the overlay's Kick wait for the same trigger and both move the Leg's offset,
        // which is added to its resting y of 1. Fall needs both its trigger and `kind == 1`, and
        // is final. The numbers expected in the tests come from these lengths, fades and keys.
        AddContent("animations/Puppet", R"(
defaults: {pace: 1}
states:
  Idle: {when: not moving}
  Run: {when: moving, length: 1, loop: true, speed: pace, fade: 0.2, tracks: {"Leg:rotation.x": 40}, events: {0.5: Cue}}
  Throw:
    when: throw
    length: 1
    linear: true
    fade: 0
    tracks:
      Leg:offset.y: [0, 2]
      Leg:active: {0: true, 0.4: false}
      CueCounter.color.a: [1, 0]
      CueCounter.label: {0: up, 0.4: away}
    events: {1: Cue}
    hook: {is: CueOnExit}
    next: Idle
  Fall: {when: "death, kind == 1", final: true, fade: 0, tracks: {"Leg:scale": 3}}
overlays:
  - Rest: {}
    Kick: {when: throw, length: 0.2, fade: 0, tracks: {"Leg:offset.y": 9}, next: Rest})");
        // The names Puppet and Leg tie the scene to the graph's "Leg:" tracks and to the lookups
        // below.
        LoadScene("- {name: Puppet, Animator: Puppet, CueCounter: {}, children: [{name: Leg, position: [0, 1, 0]}]}");
        animator = On<Animator>("Puppet");
        counter = On<CueCounter>("Puppet");
        leg = Scenes::FindNode("Leg");
    }

    Ref<Animator> animator;
    Ref<CueCounter> counter;
    Ref<SceneNode> leg;
};

TEST_F(AnimatorTest, AOneShotSetsEverySortOfPropertyAndReturnsToRest) {
    animator->SetTrigger("throw");
    // Throw alone would give 1 + 0.2 here. The 10 is 1 + 9, so the overlay replaces the lower
    // offset rather than adding to it.
    animator->Advance(0.1f);
    EXPECT_FLOAT_EQ(leg->LocalPosition().y, 10) << "the overlay saw the same trigger, and lies on top";
    // At 0.5 seconds Kick, 0.2 long, has given way to Rest. Throw is halfway: offset 1 on top of
    // 1, alpha 0.5, and past the 0.4 keys for `active` and `label`.
    animator->Advance(0.4f);
    EXPECT_FLOAT_EQ(leg->LocalPosition().y, 2);
    EXPECT_FALSE(leg->IsActiveSelf());
    EXPECT_EQ(counter->color, Color::White.WithAlpha(0.5f));
    EXPECT_EQ(counter->label, "away");

    // One big step runs past the end of Throw, yet its event at 1 and its exit hook both count: 1
    // + 10. Leaving the state also puts the Leg back as it was.
    animator->Advance(10);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(counter->cues, 11);
    EXPECT_FLOAT_EQ(leg->LocalPosition().y, 1);
    EXPECT_TRUE(leg->IsActiveSelf());
    leg->SetLocalPosition({0, 5, 0});
    Step();
    EXPECT_FLOAT_EQ(leg->LocalPosition().y, 5) << "at rest it is left to other code";
}

TEST_F(AnimatorTest, ALoopFadesInAndCuesAtItsParametersSpeed) {
    leg->SetLocalEulerAngles({0, 70, 0});
    animator->SetBool("moving", true);
    // Halfway through the 0.2 fade, so half of 40. The track names x alone, and the y of 70 set
    // above stays.
    animator->Advance(0.1f);
    EXPECT_EQ(leg->LocalEulerAngles(), (Vec3{20, 70, 0}));
    animator->SetFloat("pace", 2);
    // From 0.1, two seconds at pace 2 lead to 4.1 loops, passing the event at 0.5, 1.5, 2.5 and
    // 3.5.
    Wait(2);
    EXPECT_EQ(counter->cues, 4);
    // Starting at 0.75 skips the event at 0.5, and 0.1 seconds at pace 2 add 0.2, giving 0.95 with
    // no further cue.
    animator->Play("Run", 0.75f);
    animator->Advance(0.1f);
    EXPECT_NEAR(animator->NormalisedTime(), 0.95, 1e-4);
    EXPECT_EQ(counter->cues, 4);
}

TEST_F(AnimatorTest, AResetTriggerPlaysNothingAndReactivationRevives) {
    animator->SetTrigger("throw");
    animator->ResetTrigger("throw");
    Step();
    EXPECT_EQ(animator->StateName(), "Idle");

    animator->SetInt("kind", 1);
    animator->SetTrigger("death");
    Step();
    animator->SetTrigger("throw");
    // Disabling and enabling the component doesn't leave a final state; deactivating its node
    // below does, and restores the scale at once, before the next step.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    Step();
    EXPECT_EQ(animator->StateName(), "Fall");
    EXPECT_EQ(leg->LocalScale(), Vec3::One * 3);

    animator->Node()->SetActive(false);
    animator->Node()->SetActive(true);
    EXPECT_EQ(leg->LocalScale(), Vec3::One);
    Step();
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, AStateThatHasStoodForFramesStillAnswersEachChangeOfAParameter) {
    // The wait comes before the change, so each parameter is altered in a state that has already
    // stood for half a second.
    const auto after = [&](auto change) {
        Wait(0.5);
        change();
        Step();
        return animator->StateName();
    };
    EXPECT_EQ(after([&] { animator->SetBool("moving", true); }), "Run");
    EXPECT_EQ(after([&] { animator->SetFloat("pace", 3); }), "Run");
    EXPECT_EQ(after([&] { animator->SetBool("moving", false); }), "Idle");
    // `kind` is half of Fall's condition, so nothing moves until the trigger comes.
    EXPECT_EQ(after([&] { animator->SetInt("kind", 1); }), "Idle");
    EXPECT_EQ(after([&] { animator->SetTrigger("death"); }), "Fall");
    EXPECT_EQ(after([&] { animator->SetBool("moving", true); }), "Fall") << "it is final";
}

TEST_F(AnimatorTest, MistakesInAGraphAreRefused) {
    int32_t count = 0;
    for (const char* state : {"{next: Nowhere}", "{when: a = 1}", "{tracks: {size: 1}}", "{tracks: {scale.w: 1}}",
                              "{tracks: {CueCounter.colour: 1}}", "{tracks: {scale: [1, 2]}}", "{events: {3: Cue}}"}) {
        const std::string path = fmt::format("animations/Bad{}", ++count);
        // Doubled braces are literal ones in fmt: the first graph reads `states: {Only: {next:
        // Nowhere}}`.
        AddContent(path, fmt::format("states: {{Only: {}}}", state));
        EXPECT_THROW(Assets::Load<AnimationGraph>(path), ContentError) << state;
    }
}

TEST_F(AnimatorTest, ATimelineMovesTheSceneAndRaisesEachSignalOnce) {
    LoadScene(R"(
- {name: Ship}
- name: Director
  CueCounter: {}
  Timeline:
    clip: {linear: true, tracks: {"Ship:position.z": {0: 0, 4: 40}}}
    signals: [{at: 0, call: CueCounter.Cue}, {at: 2, call: CueCounter.Cue}, {at: 4, call: CueCounter.Cue}]
    onFinished: Ship:SetActive(false))",
              "Intro");
    const Ref<Timeline> timeline = On<Timeline>("Director");
    const Ref<SceneNode> ship = Scenes::FindNode("Ship");
    // No length is given; the last key and the last signal both lie at 4.
    EXPECT_EQ(timeline->Duration(), 4);
    timeline->Play();
    Wait(1);
    EXPECT_NEAR(ship->Position().z, 10, 0.2);
    // Jumping from 1 to 3 passes over the signal at 2 without raising it, so the total is two:
    // those at 0 and 4.
    timeline->Seek(3);
    // Runs from 3 past the end at 4, where the Ship rests exactly on its last key and `onFinished`
    // hides it.
    Wait(2);
    EXPECT_EQ(On<CueCounter>("Director")->cues, 2);
    EXPECT_EQ(ship->Position().z, 40);
    EXPECT_FALSE(ship->IsActive());
    EXPECT_FALSE(timeline->IsPlaying());
}
