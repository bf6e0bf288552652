#include "apps/bench/gl_stopwatch.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>

#include <chrono>
#include <type_traits>

namespace {

using Clock = std::chrono::steady_clock;

double insideSeconds = 0;

/// Times the call that it wraps.
class Lap {
public:
    Lap() : start(Clock::now()) {}
    ~Lap() { insideSeconds += std::chrono::duration<double>(Clock::now() - start).count(); }

private:
    Clock::time_point start;
};

/// Stands in the dispatch slot of one OpenGL entry point. The slot may still hold the dispatcher's resolving stub,
/// which writes the real entry into the slot on its first call, so each call puts the slot back before it calls.
template <class Pointer, Pointer* Slot>
struct Timed;

template <class Result, class... Arguments, Result (**Slot)(Arguments...)>
struct Timed<Result (*)(Arguments...), Slot> {
    static inline Result (*target)(Arguments...) = nullptr;

    static Result Call(Arguments... arguments) {
        const Lap lap;
        *Slot = target;
        struct Rewrap {
            ~Rewrap() {
                target = *Slot;
                *Slot = &Call;
            }
        } rewrap;
        return target(arguments...);
    }

    static void Install() {
        if (*Slot == &Call) return;
        target = *Slot;
        *Slot = &Call;
    }
};

#define TIME_GL(name) Timed<decltype(epoxy_##name), &epoxy_##name>::Install()

bool started = false;

}  // namespace

void GlStopwatch::Start() {
    started = true;
    // Every entry point that the engine calls; one missing from here counts as the game's own time.
    TIME_GL(glActiveTexture), TIME_GL(glAttachShader), TIME_GL(glBindBuffer), TIME_GL(glBindBufferBase);
    TIME_GL(glBindFramebuffer), TIME_GL(glBindRenderbuffer), TIME_GL(glBindTexture), TIME_GL(glBindVertexArray);
    TIME_GL(glBlendFunc), TIME_GL(glBlitFramebuffer), TIME_GL(glBufferData), TIME_GL(glBufferSubData);
    TIME_GL(glClear), TIME_GL(glClearColor), TIME_GL(glCompileShader), TIME_GL(glCreateProgram);
    TIME_GL(glCreateShader), TIME_GL(glCullFace), TIME_GL(glDeleteBuffers), TIME_GL(glDeleteFramebuffers);
    TIME_GL(glDeleteProgram), TIME_GL(glDeleteRenderbuffers), TIME_GL(glDeleteShader), TIME_GL(glDeleteTextures);
    TIME_GL(glDeleteVertexArrays), TIME_GL(glDepthFunc), TIME_GL(glDepthMask), TIME_GL(glDisable);
    TIME_GL(glDrawArraysInstanced), TIME_GL(glDrawElementsInstanced), TIME_GL(glEnable);
    TIME_GL(glEnableVertexAttribArray), TIME_GL(glFramebufferRenderbuffer), TIME_GL(glFramebufferTexture2D);
    TIME_GL(glFrontFace), TIME_GL(glGenBuffers), TIME_GL(glGenFramebuffers), TIME_GL(glGenRenderbuffers);
    TIME_GL(glGenTextures), TIME_GL(glGenVertexArrays), TIME_GL(glGenerateMipmap), TIME_GL(glGetError);
    TIME_GL(glGetIntegerv), TIME_GL(glGetProgramInfoLog), TIME_GL(glGetProgramiv), TIME_GL(glGetShaderInfoLog);
    TIME_GL(glGetShaderiv), TIME_GL(glGetString), TIME_GL(glGetUniformBlockIndex), TIME_GL(glGetUniformLocation);
    TIME_GL(glIsEnabled), TIME_GL(glLinkProgram), TIME_GL(glPixelStorei), TIME_GL(glReadPixels);
    TIME_GL(glRenderbufferStorageMultisample), TIME_GL(glShaderSource), TIME_GL(glTexImage2D);
    TIME_GL(glTexParameteri), TIME_GL(glTexSubImage2D), TIME_GL(glUniform1f), TIME_GL(glUniform1i);
    TIME_GL(glUniform2f), TIME_GL(glUniform4f), TIME_GL(glUniformBlockBinding), TIME_GL(glUniformMatrix4fv);
    TIME_GL(glUseProgram), TIME_GL(glVertexAttribPointer), TIME_GL(glViewport);
}

double GlStopwatch::Seconds() { return insideSeconds; }

/// Takes the place of the library's swap for this program, which holds the game's window code.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    if (!started) return swap(window);
    const Lap lap;
    swap(window);
}
