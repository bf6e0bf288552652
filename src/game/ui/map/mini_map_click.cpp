#include "game/ui/map/mini_map_click.h"

DEFINE_TYPE(MiniMapClick) {}

void MiniMapClick::AddCooldown(float timeout) {
    _onCooldown = true;
    CallAfter(timeout, &MiniMapClick::RemoveCooldown);
}
