/*
 * Moves one cursor through each machine of a graph and lays their clips on a shared pose. An
 * update takes at most one transition for each cursor, runs its clip, follows `next` with the time
 * left over, and writes the pose once all cursors have moved. The machines share the parameters,
 * so triggers are cleared only after the last of them. Events and hooks are just noted on the way,
 * for the owner to take afterwards. A change to a parameter that conditions read must raise
 * parameterChanges, or settled cursors will miss it.
 */
#include "engine/animation/graph_player.h"

namespace {

/// Bounds a chain of clips that are shorter than a frame.
constexpr int32_t MostStatesInOneUpdate = 8;
/// A longer fade would wash a short clip out.
constexpr float LongestFadeShare = 1.0f / 3;

}  // namespace

GraphPlayer::GraphPlayer(std::shared_ptr<AnimationGraph> graph, Ref<SceneNode> root)
    : graph(std::move(graph)), pose(root, false) {
    Reset();
}

// Leaves the nodes as they are until Show. Taking front() relies on AnimationGraph having refused
// empty machines.
void GraphPlayer::Reset() {
    pose.EndFades();
    cursors.clear();
    notices.clear();
    parameters = graph ? graph->Parameters() : std::vector<AnimationParameter>();
    ++parameterChanges;
    if (!graph) return;
    for (const AnimationGraph::Machine& machine : graph->Machines()) cursors.push_back({&machine, &machine.front()});
}

AnimationParameter& GraphPlayer::Parameter(const std::string& name) {
    // The graph's parameters come first and in its order. Its list is shared by every animator that plays it, so it
    // is searched there, where it stays at hand, rather than in this animator's copy.
    const size_t graphs = graph ? graph->Parameters().size() : 0;
    if (graphs > 0) {
        const std::vector<AnimationParameter>& known = graph->Parameters();
        const auto found = std::ranges::find(known, name, &AnimationParameter::name);
        if (found != known.end()) return parameters[found - known.begin()];
    }
    const auto added =
        std::ranges::find(parameters.begin() + graphs, parameters.end(), name, &AnimationParameter::name);
    if (added != parameters.end()) return *added;
    ++parameterChanges;
    // Adding may move the whole list, so a reference from an earlier call must not be used after
    // this one.
    return parameters.emplace_back(AnimationParameter{name});
}

void GraphPlayer::Set(const std::string& name, float value) {
    AnimationParameter& parameter = Parameter(name);
    if (parameter.value == value) return;
    parameter.value = value;
    // The position in the list is the index that conditions hold. A parameter that only sets a
    // speed changes no condition, so it wakes no settled cursor.
    if (graph && graph->IsTested(&parameter - parameters.data())) ++parameterChanges;
}

void GraphPlayer::SetTrigger(const std::string& name) {
    Parameter(name) = {name, 1, true};
    ++parameterChanges;
}

void GraphPlayer::Play(std::string_view name, float normalisedTime) {
    for (Cursor& cursor : cursors) {
        const AnimationState* state = AnimationGraph::FindState(*cursor.machine, name);
        if (!state) continue;
        Enter(cursor, *state, 0);
        cursor.seconds = Clamp01(normalisedTime) * state->clip->length;
        // Skips the events up to the starting point: at 0.5 of a 2 second clip, those up to 1
        // second are not noted. A start at 0 keeps the -1, so that an event at 0 is still heard.
        if (cursor.seconds > 0) cursor.cuedUntil = cursor.seconds;
        return;
    }
}

void GraphPlayer::Advance(float seconds) {
    for (Cursor& cursor : cursors) {
        TakeTransition(cursor);
        std::optional<float> left = Run(cursor, seconds);
        // A step of 0.25 seconds over a clip with 0.1 left, at speed 1, hands 0.15 to the next
        // state. Clips without length would otherwise chain forever if their `next` formed a ring.
        for (int32_t i = 0; left && !cursor.state->next.empty() && i < MostStatesInOneUpdate; ++i) {
            const AnimationState& next = *AnimationGraph::FindState(*cursor.machine, cursor.state->next);
            Enter(cursor, next, next.fade);
            left = Run(cursor, *left);
        }
    }
    // Every machine sees a trigger before it is used up.
    for (const size_t trigger : usedTriggers) parameters[trigger].value = 0;
    if (!usedTriggers.empty()) ++parameterChanges;
    usedTriggers.clear();
    Show(std::abs(seconds));
}

void GraphPlayer::Show(float seconds) {
    for (const Cursor& cursor : cursors) pose.Lay(*cursor.state->clip, cursor.seconds);
    pose.Write(seconds);
}

void GraphPlayer::TakeTransition(Cursor& cursor) {
    // What leads out of a state depends on the parameters alone, so most frames need not ask again.
    if (cursor.settledIn == cursor.state && cursor.settledAt == parameterChanges) return;
    // A final state is closed to the `when` of other states, but its own `go` still leads out.
    if (!cursor.state->isFinal && TakeAnyStateTransition(cursor)) return;
    for (const AnimationTransition& transition : cursor.state->go)
        if (const AnimationCondition* condition = FirstThatHolds(transition.when))
            return Take(cursor, *AnimationGraph::FindState(*cursor.machine, transition.to), *condition);
    cursor.settledIn = cursor.state;
    cursor.settledAt = parameterChanges;
}

// Tries the states in the order of the machine, so an earlier one wins. A state with a `next` is
// meant to play out, and only a pending trigger interrupts it. The current state can be entered
// again, and so restarted, by a trigger alone.
bool GraphPlayer::TakeAnyStateTransition(Cursor& cursor) {
    bool onlyTriggers = !cursor.state->next.empty();
    for (const AnimationState& state : *cursor.machine) {
        const AnimationCondition* condition = FirstThatHolds(state.when);
        if (!condition) continue;
        const bool triggered = TestsTrigger(*condition);
        // A state whose own condition still holds keeps its place against the later ones.
        if (&state == cursor.state && !triggered) onlyTriggers = true;
        if (onlyTriggers && !triggered) continue;
        if (!state.from.empty() && std::ranges::count(state.from, cursor.state->name) == 0) continue;
        Take(cursor, state, *condition);
        return true;
    }
    return false;
}

// One condition is enough, but all its terms must hold. An empty list gives null, so a state
// without `when` is never entered from here.
const AnimationCondition* GraphPlayer::FirstThatHolds(const std::vector<AnimationCondition>& conditions) const {
    const auto holds = [&](const AnimationCondition::Term& term) {
        return term.Holds(parameters[term.parameter].value);
    };
    for (const AnimationCondition& condition : conditions)
        if (std::ranges::all_of(condition.terms, holds)) return &condition;
    return nullptr;
}

// The value matters too: `not jump` holds while the trigger jump is idle, and that must not count
// as being triggered.
bool GraphPlayer::TestsTrigger(const AnimationCondition& condition) const {
    return std::ranges::any_of(condition.terms, [&](const AnimationCondition::Term& term) {
        return parameters[term.parameter].isTrigger && parameters[term.parameter].value != 0;
    });
}

void GraphPlayer::Take(Cursor& cursor, const AnimationState& state, const AnimationCondition& condition) {
    for (const AnimationCondition::Term& term : condition.terms)
        if (parameters[term.parameter].isTrigger) usedTriggers.push_back(term.parameter);
    Enter(cursor, state, state.fade);
}

void GraphPlayer::Enter(Cursor& cursor, const AnimationState& state, float fade) {
    if (cursor.state->hook) notices.push_back({{}, cursor.state->hook});
    // A clip of 0.3 seconds cuts a fade of 0.2 to 0.1. Looping clips keep the full fade.
    if (!state.clip->loop && state.clip->length > 0) fade = std::min(fade, state.clip->length * LongestFadeShare);
    pose.BeginFade(*cursor.state->clip, fade);
    pose.BeginFade(*state.clip, fade);
    // Comes last, as the lines above still need the state being left. Time, noted events and the
    // settled mark all go back to their defaults.
    cursor = {cursor.machine, &state};
}

std::optional<float> GraphPlayer::Run(Cursor& cursor, float seconds) {
    const AnimationState& state = *cursor.state;
    const float length = state.clip->length;
    const float speed = state.speedParameter ? parameters[*state.speedParameter].value : state.fixedSpeed;
    const float time = cursor.seconds + seconds * speed;
    // A speed parameter can hold any float; the cursor then stays where it was instead of taking
    // on a NaN or infinite time.
    if (!std::isfinite(time)) return {};

    NoteCues(cursor, time);
    if (state.clip->loop && length > 0) {
        // From 0.9 to 1.2 in a clip of length 1, the call above notes the events after 0.9, the
        // time wraps to 0.2, and -1 lets the call below note those from 0 to 0.2. A step over
        // several rounds does not repeat the events of the rounds between.
        cursor.seconds = Repeat(time, length);
        if (time >= length) cursor.cuedUntil = -1;
        if (time >= 0) NoteCues(cursor, cursor.seconds);
        return {};
    }
    cursor.seconds = Clamp(time, 0.0f, length);
    if (time < length) return {};
    // Divided by the speed to give seconds before scaling, as the next state applies its own: 0.4
    // past the end at speed 2 leaves 0.2.
    return speed > 0 ? (time - length) / speed : 0;
}

// Open at the start and closed at the end, so an event that falls exactly on the edge of two
// updates is noted once.
void GraphPlayer::NoteCues(Cursor& cursor, float until) {
    for (const AnimationClip::Cue& cue : cursor.state->clip->Cues())
        if (cue.time > cursor.cuedUntil && cue.time <= until) notices.push_back({cue.operation, {}});
    cursor.cuedUntil = until;
}
