/*
 * Passes text to SDL, whose clipboard belongs to its video subsystem.
 */
#include "engine/input/clipboard.h"

#include <SDL.h>

void CopyToSystemClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}
