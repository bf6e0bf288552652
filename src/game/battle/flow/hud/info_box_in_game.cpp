#include "game/battle/flow/hud/info_box_in_game.h"

DEFINE_TYPE(InfoBoxInGame) {}

void InfoBoxInGame::CreateInfoBox(const std::string& message, InfoBoxItem::MessageType, Color, InfoBoxPosition, float) {
    Log(message);
}
