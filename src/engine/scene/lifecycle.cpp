/*
 * Moves components through their life and runs their tick callbacks. Changes to active flags and
 * switches end in Enable and Disable, which flip life.running. Wake and FollowSwitch queue
 * unstarted components in awaitingStart, and RunStarts drains that queue and puts each on the tick
 * lists that RunTick walks. Destruction takes two steps: Doom marks and queues, and Reap later
 * runs the farewells and frees the memory. Callbacks can come back into these methods, so life
 * flags change before a callback runs, and the start and doom queues are swapped out before they
 * are walked.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/fault.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace {
PerRun<Lifecycle> lifecycle;

void SortBy(int32_t Type::*order, std::vector<Component*>& components) {
    const auto orderOf = [order](const Component* component) { return component->GetType().*order; };
    // Stable, so components of equal order keep the order they were gathered in, a parent node's
    // before its children's.
    if (!std::ranges::is_sorted(components, {}, orderOf)) std::ranges::stable_sort(components, {}, orderOf);
}
}  // namespace

Lifecycle& Lifecycle::Instance() { return *lifecycle; }

void Lifecycle::FollowActiveFlags(std::span<SceneNode* const> nodes) {
    std::vector<Component*> woken, hidden;
    // The flags of the whole batch settle before the first callback runs.
    for (SceneNode* node : nodes) FlipActive(*node, woken, hidden);
    for (Component* component : hidden) {
        // An earlier callback of this batch may have shown the node again.
        if (component->hostNode->active) continue;
        // Hiding a node ends its components' routines. Switching off one component does not:
        // FollowSwitch goes straight to Disable.
        component->StopAllRoutines();
        Disable(*component);
    }
    Wake(std::move(woken));
}

void Lifecycle::FlipActive(SceneNode& node, std::vector<Component*>& woken, std::vector<Component*>& hidden) {
    const bool active = node.activeSelf && (node.parent ? node.parent->active : node.scene->running);
    // Flags below derive from this one, so an unchanged value ends the descent. A child whose own
    // activeSelf changed needs a call of its own.
    if (std::exchange(node.active, active) == active) return;
    World::NoteTreeChange();
    for (const auto& component : node.components) (active ? woken : hidden).push_back(component.get());
    for (const auto& child : node.children) FlipActive(*child, woken, hidden);
}

void Lifecycle::FollowSwitch(Component& component) {
    if (!component.enabled) return Disable(component);
    // Toggling before the start can queue a component twice; RunStarts sets life.started on the
    // first and skips the second.
    if (!component.life.started) awaitingStart.emplace_back(&component);
    Enable(component);
}

void Lifecycle::Wake(std::vector<Component*> components) {
    for (Component* component : components) {
        if (!component->life.started) awaitingStart.emplace_back(component);
    }
    SortBy(&Type::creationOrder, components);
    for (Component* component : components) {
        // An earlier OnCreate may have hidden this node. Then life.created stays false, and the
        // next Wake after it is shown tries again.
        if (component->hostNode->active && !std::exchange(component->life.created, true)) {
            Guarded(component, "OnCreate", [component] { component->OnCreate(); });
        }
    }
    // A separate loop, so every OnCreate of the batch comes before its first OnEnable from here.
    for (Component* component : components) Enable(*component);
}

void Lifecycle::Enable(Component& component) {
    Component::Life& life = component.life;
    if (life.running || !life.created || !component.enabled || !component.hostNode->active) return;
    // A second copy of a singleton destroys itself on creation, and must not get as far as working.
    if (!life.started && IsDoomed(component)) return;
    // Set before the callback, so that an OnEnable which switches its own component off gets a
    // matching OnDisable.
    life.running = true;
    NoteSwitch(component);
    // One that has not started is listed by RunStarts instead, so its ticks cannot begin earlier.
    if (life.started) List(component);
    Guarded(&component, "OnEnable", [&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
    if (!component.life.running) return;
    Instance().NoteSwitch(component);
    // Cleared first, so a nested Disable returns at once. The tick lists still hold the component
    // until RunTick next compacts them.
    component.life.running = false;
    Guarded(&component, "OnDisable", [&] { component.OnDisable(); });
}

void Lifecycle::List(Component& component) {
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        // The listed flag keeps a component from entering the same list twice.
        if (!component.life.idle[tick] && !std::exchange(component.life.listed[tick], true)) {
            ticking[tick].emplace_back(&component);
        }
    }
}

bool Lifecycle::IsDoomed(const Component& component) const {
    // A doomed node takes its whole subtree along, so every ancestor counts. The walk is skipped
    // while no node is queued.
    for (const SceneNode* node = component.hostNode; node && !doomedNodes.empty(); node = node->parent) {
        if (node->doomed) return true;
    }
    return component.life.doomed;
}

void Lifecycle::RunStarts() {
    // An OnStart may bring in new components. They join the fresh queue and start within this same
    // call.
    while (!awaitingStart.empty()) {
        std::vector<Component*> batch;
        for (const Ref<Component>& component : std::exchange(awaitingStart, {})) {
            if (component) batch.push_back(component.Get());
        }
        SortBy(&Type::startOrder, batch);
        for (Component* component : batch) {
            // One that is switched off leaves the queue unstarted; switching it on or showing its
            // node queues it again. The exchange stands last so that skipped components are not
            // marked as started.
            if (!component->life.running || IsDoomed(*component) || std::exchange(component->life.started, true))
                continue;
            List(*component);
            Guarded(component, "OnStart", [component] { component->OnStart(); });
        }
    }
}

// A component stays listed while it runs and has not said that it idles. Each is judged right after its turn, while
// its memory is at hand, and judged again at the end only if it was switched on or off meanwhile.
void Lifecycle::RunTick(Component::Tick tick, void (Component::*callback)(), std::string_view name) {
    auto& list = ticking[tick];
    const auto works = [tick](const Component* component) {
        return component && component->life.running && !component->life.idle[tick];
    };
    // Components listed by a callback during this pass land beyond count and get their first turn
    // in the next one.
    const size_t count = list.size();
    staysListed.assign(count, 0);
    switchedWhileTicking.clear();
    isTicking = true;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i].Get();
        // The list is indexed anew each time, since a callback that lists a component can move its
        // storage.
        if (component && component->life.running) Guarded(list[i], name, [=] { (component->*callback)(); });
        staysListed[i] = works(list[i].Get());
    }
    isTicking = false;
    std::ranges::sort(switchedWhileTicking);
    size_t kept = 0;
    // Compacts in place; kept never overtakes i. With A, B, C listed, B gone idle in its turn and
    // D added meanwhile, A and C stay by their stored verdicts, D is judged now as i = 3 reaches
    // count, and kept ends at 3.
    for (size_t i = 0; i < list.size(); ++i) {
        const bool again = i >= count || std::ranges::binary_search(switchedWhileTicking, list[i].Id().Bits());
        if (again ? works(list[i].Get()) : staysListed[i] != 0) {
            list[kept++] = list[i];
        } else if (Component* component = list[i].Get()) {
            // Without this, List would take the component for listed and never add it again.
            component->life.listed[tick] = false;
        }
    }
    list.resize(kept);
}

void Lifecycle::NoteSwitch(const Component& component) {
    if (isTicking) switchedWhileTicking.push_back(component.Id().Bits());
}

void Lifecycle::Notify(std::string_view name, const std::function<void(Component&)>& callback) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        // SayFarewell clears life.created, so nothing is notified after its OnDestroy.
        if (component->life.created) Guarded(component, name, [&] { callback(*component); });
    }
}

void Lifecycle::NotifyFocus(bool hasFocus) {
    Notify("OnFocusChanged", [hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Lifecycle::NotifyPause(bool paused) {
    Notify("OnPauseChanged", [paused](Component& component) { component.OnPauseChanged(paused); });
}

void Lifecycle::NotifyQuit() { Notify("OnQuit", &Component::OnQuit); }

void Lifecycle::Doom(SceneNode& node) {
    if (!std::exchange(node.doomed, true)) doomedNodes.emplace_back(&node);
}

void Lifecycle::Doom(Component& component) {
    if (!std::exchange(component.life.doomed, true)) doomedComponents.emplace_back(&component);
}

void Lifecycle::SayFarewell(Component& component) {
    Disable(component);
    // Clearing the flag here gives one OnDestroy at most, even to a component doomed both by
    // itself and with its node. One that was never created gets none.
    if (std::exchange(component.life.created, false)) Guarded(&component, "OnDestroy", [&] { component.OnDestroy(); });
    // Comes last, to end routines that the two callbacks started as well.
    component.StopAllRoutines();
}

void Lifecycle::Reap() {
    // Farewell callbacks can doom more, which then forms the next batch.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        const auto nodes = std::exchange(doomedNodes, {});
        const auto components = std::exchange(doomedComponents, {});

        // Everything in the batch hears of its end while all of it can still be reached.
        for (const Ref<Component>& component : components) {
            if (component) SayFarewell(*component);
        }
        for (const Ref<SceneNode>& node : nodes) {
            if (node) node->SetActive(false);
        }
        for (const Ref<SceneNode>& node : nodes) {
            if (!node) continue;
            // The nodes were just deactivated, so a search of active ones alone would miss them.
            for (const auto& component : node->GetAllInChildren<Component>(Inactive::Include)) SayFarewell(*component);
        }
        // Drops the stopped routines while the components that own them still exist.
        RoutineRunner::Instance().Sweep();

        for (const Ref<Component>& component : components) {
            if (component) component->hostNode->Release(*component);
        }
        for (const Ref<SceneNode>& node : nodes) {
            // A doomed node inside another one of the batch goes with it, hence the test.
            if (node) Discard(node->Release());
        }
    }
}

void Lifecycle::RetireTree(SceneNode& node) {
    node.Retire();
    for (const auto& component : node.components) component->Retire();
    for (const auto& child : node.children) RetireTree(*child);
}

// The parameter owns the tree, so the memory is freed on return, after RetireTree has walked all
// of it.
void Lifecycle::Discard(std::unique_ptr<SceneNode> node) { RetireTree(*node); }
