/*
 * Keeps lists of plain functions, one for each signature, and calls them in the order they were
 * added.
 */
#include "engine/render/draw_hooks.h"

#include "engine/render/gpu/device.h"

namespace {

template <class Hook>
std::vector<Hook>& Hooks() {
    // Made on first use, because static initialisers in other files may register before this
    // file's own have run.
    static std::vector<Hook> hooks;
    return hooks;
}

template <class Hook>
bool Add(Hook hook) {
    Hooks<Hook>().push_back(hook);
    return true;
}

}  // namespace

bool AddOverlayPass(void (*pass)(Vec2)) { return Add(pass); }
bool AddWorldPass(void (*pass)(const CameraView&)) { return Add(pass); }
bool AddWindowListener(void (*listener)(const SDL_Event&)) { return Add(listener); }

void RunOverlayPasses(Vec2 size) {
    for (const auto pass : Hooks<void (*)(Vec2)>()) {
        // Set before each pass, since the one before may have changed it.
        Device::SetState(Device::Overlay);
        pass(size);
    }
}

void RunWorldPasses(const CameraView& view) {
    for (const auto pass : Hooks<void (*)(const CameraView&)>()) {
        Device::SetState(Device::Sprites);
        pass(view);
    }
}

void TellWindowListeners(const SDL_Event& event) {
    for (const auto listener : Hooks<void (*)(const SDL_Event&)>()) listener(event);
}
