/*
 * Keeps the level and the vertical sync in one per-run value, so both fall back to their defaults
 * between runs.
 */
#include "engine/render/quality.h"

#include "engine/base/per_run.h"

namespace {

struct Chosen {
    int32_t level = 0;
    bool verticalSync = true;
};
PerRun<Chosen> chosen;

}  // namespace

void Quality::SetLevel(int32_t level) {
    chosen->level = level;
    chosen->verticalSync = true;
}

int32_t Quality::Level() { return chosen->level; }
void Quality::SetVerticalSync(bool on) { chosen->verticalSync = on; }
bool Quality::VerticalSync() { return chosen->verticalSync; }
