#include "engine/scene/phase.h"

#include "engine/scene/fault.h"

namespace {
struct Hook {
    int order;
    std::string_view file;
    void (*run)();
};

std::vector<Hook>& HooksOf(Phase phase) {
    static std::array<std::vector<Hook>, static_cast<size_t>(Phase::Shutdown) + 1> hooks;
    return hooks.at(static_cast<size_t>(phase));
}
}  // namespace

bool AddPhaseHook(Phase phase, int order, const char* file, void (*hook)()) {
    auto& hooks = HooksOf(phase);
    hooks.push_back({order, file, hook});
    // By file name within one order, so that the linker's order decides nothing.
    std::ranges::stable_sort(hooks, {}, [](const Hook& each) { return std::pair(each.order, each.file); });
    return true;
}

void RunPhase(Phase phase) {
    for (const Hook& hook : HooksOf(phase)) {
        if (phase <= Phase::Platform) {
            hook.run();  // Without these the game cannot start, and the player must be told why.
        } else {
            Guarded(hook.file, hook.run);
        }
    }
}
