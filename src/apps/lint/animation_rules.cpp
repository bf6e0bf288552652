/*
 * Checks that the clips in each animator's graph have something to act on: a track that is not
 * optional must find its object from the animator's node, and a cue must name an operation that
 * some type has.
 */
#include "apps/lint/lint.h"
#include "engine/animation/animation_graph.h"

namespace {

bool IsOperation(std::string_view name) {
    return std::ranges::any_of(Type::All(), [&](const Type* type) { return type->FindOperation(name, 0) != nullptr; });
}

void CheckClip(Lint& lint, const AnimationClip& clip, Ref<SceneNode> node) {
    for (const Track& track : clip.Tracks())
        if (!track.isOptional && !track.FindObject(node, false))
            lint.Report(track.where, "the track " + track.name + " finds nothing to set under " + node->Path());
    // The listener may stand above the template, so only the name can be checked.
    for (const AnimationClip::Cue& cue : clip.Cues())
        if (!IsOperation(cue.operation)) lint.Report(clip.Origin(), "no type has the operation " + cue.operation);
}

}  // namespace

LINT_RULE(ClipsFindTheirTargets) {
    for (const Lint::Tree& tree : lint.trees) {
        for (const Ref<Animator>& animator : tree.All<Animator>()) {
            if (!animator->Graph()) continue;
            // A clip that several states share is checked for each of them; equal faults merge,
            // because Lint keeps them in a set.
            for (const AnimationGraph::Machine& machine : animator->Graph()->Machines())
                for (const AnimationState& state : machine) CheckClip(lint, *state.clip, animator->Node());
        }
    }
}
