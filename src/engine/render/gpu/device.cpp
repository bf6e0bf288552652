/*
 * Opens the one OpenGL ES 3 context through SDL, for a window or offscreen, and keeps track of the
 * drawing state. Both ways of opening go through StartVideo and OpenContext, and failures end in
 * Refuse. SetState records what it applies, and Interruption relies on that record to put a pass
 * back as it was.
 */
#include "engine/render/gpu/device.h"

#include <SDL.h>

#include "engine/base/text.h"
#include "engine/render/gl.h"

namespace Device {
namespace {

SDL_GLContext context = nullptr;
// What SetState applied last. Changes made to these settings by direct OpenGL calls are not seen
// here, so an Interruption would not restore them.
State current = Copy;

[[noreturn]] void Refuse(std::string_view need) {
    throw std::runtime_error(fmt::format("The game cannot start because it needs {} ({}).", need, SDL_GetError()));
}

void StartVideo() {
    // SDL would otherwise catch interrupt and terminate signals and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse("a display");
}

SDL_Window* OpenContext(const char* title, int32_t width, int32_t height, uint32_t flags) {
    // These attributes count for windows created after them, so they have to come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          flags | SDL_WINDOW_OPENGL);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) Refuse("OpenGL ES 3");
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Leaves the farthest 1/64 of the depth range, from 0.984375 on, free for the sky.
    glDepthRangef(0, WorldDepthRange);
    return window;
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

SDL_Window* OpenWindow(const char* title, int32_t width, int32_t height, bool fullscreen) {
    StartVideo();
    // With no display, SDL falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver of this kind is accepted when the hint asks for it by name.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Refuse puts SDL's last error into its message, and falling back has set none.
        SDL_SetError("none was found");
        Refuse("a display");
    }
    return OpenContext(
        title, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
}

void OpenOffscreen() {
    if (context) return;
    // The override priority beats an environment variable that names another driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    StartVideo();
    // SDL needs a window to make a context; its size hardly matters, as drawing goes to
    // framebuffers.
    OpenContext("", 16, 16, SDL_WINDOW_HIDDEN);
}

bool DrawsInSoftware() {
    // Needs a current context. The two names are Mesa's software renderers.
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return Contains(name, "llvmpipe") || Contains(name, "softpipe");
}

void SetState(const State& state) {
    current = state;
    Switch(GL_DEPTH_TEST, state.depthTest);
    // The mask also governs glClear, so depth can be cleared only under a state that writes it.
    glDepthMask(state.depthWrite);
    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    Switch(GL_BLEND, state.mix != Mix::Replace);
    // Colours are expected to be multiplied by their alpha already. Over puts 0.5 at alpha 0.5 on
    // 0.4 as 0.5 + 0.4 * 0.5 = 0.7; Add gives 0.9.
    glBlendFunc(GL_ONE, state.mix == Mix::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

Interruption::Interruption() : state(current), scissor(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    // A scissor left by the pass would clip what is drawn in between.
    glDisable(GL_SCISSOR_TEST);
}

Interruption::~Interruption() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glUseProgram(program);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    Switch(GL_SCISSOR_TEST, scissor);
    // Texture and vertex array bindings are not among the things restored, so the pass has to bind
    // its own again.
    SetState(state);
}

}  // namespace Device
