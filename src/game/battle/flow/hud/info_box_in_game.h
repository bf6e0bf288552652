#pragma once

#include "engine/base/color.h"
#include "game/battle/flow/hud/info_box_item.h"
#include "game/core/singleton.h"

/// Pops short messages up over the battle.
class InfoBoxInGame : public AutoCleanupSingleton<InfoBoxInGame> {
    DECLARE_TYPE(InfoBoxInGame, AutoCleanupSingleton<InfoBoxInGame>);

public:
    enum class InfoBoxPosition { Top, Middle, Bottom };

    void CreateInfoBox(const std::string& message, InfoBoxItem::MessageType type, Color color,
                       InfoBoxPosition infoBoxPos, float delay);
};
