/*
 * Advances every running animator in the animation phase and then passes on what its GraphPlayer
 * noted: a state's exit to its hook, a clip's event to the component that FindCueListener gives.
 * The player is made at first use and dropped when the graph is replaced, so parameters can be set
 * before the first update but do not outlive a change of graph.
 */
#include "engine/animation/animator.h"

#include "engine/animation/graph_player.h"
#include "engine/scene/fault.h"
#include "engine/scene/phase.h"

namespace {

PerRun<std::vector<Ref<Animator>>> animators;

void Deliver(const GraphPlayer::Notice& notice, Animator& animator) {
    if (notice.hook) return notice.hook->OnStateExit(animator);
    if (const Ref<Component> listener = FindCueListener(animator.Node(), notice.operation))
        listener->GetType().FindOperation(notice.operation, 0)->Call(listener->Reflect(), [](size_t, Place) {});
}

}  // namespace

DEFINE_TYPE(AnimatorStateHook) {}

DEFINE_TYPE(Animator) {
    type.CreationOrder(-1000);
    FIELD(graph).Main();
    FIELD(speed);
    FIELD(unscaledTime);
    OPERATION(SetTrigger);
    OPERATION(ResetTrigger);
    OPERATION(SetBool);
    OPERATION(SetInt);
    OPERATION(SetFloat);
    OVERLOAD(Play, const std::string&);
}

// Defined here because the header only declares GraphPlayer, and destroying the unique_ptr needs
// the full type.
Animator::Animator() = default;
Animator::~Animator() = default;

GraphPlayer& Animator::Player() {
    if (!player) player = std::make_unique<GraphPlayer>(graph, Node());
    return *player;
}

void Animator::SetGraph(std::shared_ptr<AnimationGraph> newGraph) {
    graph = std::move(newGraph);
    player.reset();
}

void Animator::SetFloat(const std::string& parameter, float value) { Player().Set(parameter, value); }

float Animator::GetFloat(const std::string& parameter) { return Player().Get(parameter); }

void Animator::SetTrigger(const std::string& parameter) { Player().SetTrigger(parameter); }

void Animator::Play(const std::string& state, float normalisedTime) { Player().Play(state, normalisedTime); }

void Animator::Advance(float seconds) {
    Player().Advance(seconds * speed);
    // The loop owns the list it took, so a hook or event may change the state or even the graph.
    // Notices added to the player meanwhile wait for a later Advance.
    for (const GraphPlayer::Notice& notice : Player().TakeNotices())
        Guarded("animation event", [&] { Deliver(notice, *this); });
}

std::string Animator::StateName() { return Player().Cursors().empty() ? "" : Player().Cursors().front().state->name; }

float Animator::NormalisedTime() {
    if (Player().Cursors().empty()) return 0;
    const GraphPlayer::Cursor& cursor = Player().Cursors().front();
    return InverseLerp(0, cursor.state->clip->length, cursor.seconds);
}

std::vector<Animator::ClipInfo> Animator::Clips() const {
    std::vector<ClipInfo> clips;
    if (!graph) return clips;
    for (const AnimationGraph::Machine& machine : graph->Machines())
        for (const AnimationState& state : machine) clips.push_back({state.name, state.clip->length});
    return clips;
}

void Animator::OnEnable() {
    animators->push_back(this);
    // A reused soldier must stand before anything draws or hits it.
    if (player) player->Show(0);
}

void Animator::OnDisable() {
    std::erase(*animators, Ref<Animator>(this));
    // An animator that is still enabled here was stopped by its node, so it starts afresh; one
    // that was itself disabled keeps its place.
    if (player && IsEnabled()) player->Reset();
}

ON_PHASE(Animation) {
    // Runs over a copy, as game code called from an update may enable or disable animators and so
    // change the list. The test below passes over those stopped earlier in the same phase.
    for (const Ref<Animator>& animator : std::vector(*animators)) {
        if (!animator || !animator->IsRunning()) continue;
        Guarded("animator", [&] { animator->Advance(animator->unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
    }
}
