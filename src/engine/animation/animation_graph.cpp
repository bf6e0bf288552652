/*
 * Unfolds the short written form of a graph into lists of machines, then links it so that playing
 * needs no search for parameters by name. ExpandGraph gives the form that the fields expect;
 * OnLoaded then gathers the parameters, checks the names of states, and gives each condition term
 * and each named speed the index of its parameter. Those indexes point into one list, which may
 * grow at its end but must not be reordered once linking has begun.
 */
#include "engine/animation/animation_graph.h"

#include "engine/base/text.h"

namespace {

using Term = AnimationCondition::Term;

// An operator needs spaces around it to be seen as a word. A lone name keeps the term's defaults
// and so means "not 0", while `not name` means "equal to 0".
Term ReadTerm(std::string_view text, const Value& written) {
    // In the order of Term::Test, because the position found is cast to it: `<` stands at 2, which
    // is Below.
    constexpr std::array<std::string_view, 4> Operators{"==", "!=", "<", ">"};
    std::vector<std::string> words = Split(text, ' ');
    std::erase(words, "");
    if (words.size() == 1) return {words[0]};
    if (words.size() == 2 && words[0] == "not") return {words[1], Term::Test::Equal};
    if (words.size() == 3) {
        const auto test = std::ranges::find(Operators, words[1]);
        const std::optional<double> number = ParseNumber(words[2]);
        if (test != Operators.end() && number)
            return {words[0], static_cast<Term::Test>(test - Operators.begin()), static_cast<float>(*number)};
    }
    written.Fail("a condition's term is `name`, `not name` or `name OP number`");
}

Value MapAt(Location where) {
    Value map = Value::Map();
    map.where = where;
    return map;
}

/// Content keys states and transitions by name, to keep them short and to let one graph extend another.
Value ExpandState(const Value::Member& written) {
    Value state = written.value.IsNull() ? MapAt(written.value.where) : written.value;
    state.Set("name", written.key);
    if (!state.Find("clip")) {
        Value clip = MapAt(state.where);
        // A state may hold its clip's fields directly; they are moved into a clip of its own.
        // These keys have to match the fields of AnimationClip, or a new one would stay behind on
        // the state.
        for (const char* key : {"length", "loop", "linear", "tracks", "events"})
            if (state.Find(key)) clip.Set(key, state.Take(key));
        state.Set("clip", std::move(clip));
    }
    Value transitions = Value::List();
    for (const auto& [to, when] : state["go"].Members()) transitions.Append(Value::Map({{"to", to}, {"when", when}}));
    state.Set("go", std::move(transitions));
    return state;
}

Value ExpandMachine(const Value& states) {
    Value machine = Value::List();
    for (const Value::Member& state : states.Members()) machine.Append(ExpandState(state));
    return machine;
}

Value ExpandGraph(const Value& written) {
    if (!written.IsMap() || !written.Find("states")) return written;
    Value graph = written;
    // The main machine goes first, so that the overlays are laid over it.
    Value machines = Value::List({ExpandMachine(graph.Take("states"))});
    const Value overlays = graph.Take("overlays");
    for (const Value& overlay : overlays.Items()) machines.Append(ExpandMachine(overlay));
    graph.Set("machines", std::move(machines));
    return graph;
}

}  // namespace

bool Term::Holds(float value) const {
    // With Unequal, number 0 and value 1, both sides are false, so the term holds.
    if (test == Test::Equal || test == Test::Unequal) return (value == number) == (test == Test::Equal);
    return test == Test::Below ? value < number : value > number;
}

void AnimationCondition::Read(const Value& written) {
    text = written.AsText();
    terms.clear();
    for (const std::string& term : Split(text, ',')) terms.push_back(ReadTerm(term, written));
}

DEFINE_TYPE(AnimationTransition) {
    FIELD(to);
    FIELD(when).Required();
}

DEFINE_TYPE(AnimationState) {
    FIELD(name);
    FIELD(clip).Required();
    FIELD(speed);
    FIELD(when);
    FIELD(from);
    FIELD(go);
    FIELD(next);
    FIELD(isFinal).Named("final");
    FIELD(fade);
    FIELD(hook);
}

DEFINE_TYPE(AnimationGraph) {
    type.Folder("animations");
    type.SharedWhenEqual();
    type.Shorthand(&ExpandGraph);
    FIELD(defaults);
    FIELD(machines);
}

// The pointer leads into the machine itself and lasts only while that vector stays unchanged; a
// GraphPlayer's cursors keep such pointers.
const AnimationState* AnimationGraph::FindState(const Machine& machine, std::string_view name) {
    const auto found = std::ranges::find(machine, name, &AnimationState::name);
    return found == machine.end() ? nullptr : &*found;
}

void AnimationGraph::OnLoaded() {
    // Defaults come before linking. Otherwise a parameter first met in a condition would be added
    // at 0, and its default would land behind it, where IndexOf never looks.
    for (const auto& [name, value] : defaults) parameters.push_back({name, value});
    for (Machine& machine : machines) {
        if (machine.empty()) throw ContentError(Origin(), "an animation graph and its overlays need states");
        for (AnimationState& state : machine) Link(state, machine);
    }
}

// Rejects unknown states here, since GraphPlayer follows `next` and `to` without testing for null.
void AnimationGraph::Link(AnimationState& state, const Machine& machine) {
    const auto require = [&](const std::string& other) {
        if (!FindState(machine, other)) throw ContentError(Origin(), state.name + " names an unknown state: " + other);
    };
    std::ranges::for_each(state.from, require);
    if (!state.next.empty()) require(state.next);
    Link(state.when);
    for (AnimationTransition& transition : state.go) {
        require(transition.to);
        Link(transition.when);
    }
    if (const std::optional<double> number = ParseNumber(state.speed)) {
        state.fixedSpeed = static_cast<float>(*number);
    } else if (!state.speed.empty()) {
        // Without a default the parameter starts at 0, so the clip stands still until game code
        // sets it. It is not marked as tested, as a speed leads to no transition.
        state.speedParameter = IndexOf(state.speed);
    }
}

void AnimationGraph::Link(std::vector<AnimationCondition>& conditions) {
    for (AnimationCondition& condition : conditions)
        for (Term& term : condition.terms) {
            term.parameter = IndexOf(term.name);
            // Grows only to the highest index that a condition reads; IsTested answers false
            // beyond that.
            tested.resize(std::max(tested.size(), term.parameter + 1));
            tested[term.parameter] = true;
        }
}

size_t AnimationGraph::IndexOf(const std::string& parameter) {
    const size_t index = std::ranges::find(parameters, parameter, &AnimationParameter::name) - parameters.begin();
    if (index == parameters.size()) parameters.push_back({parameter});
    return index;
}
