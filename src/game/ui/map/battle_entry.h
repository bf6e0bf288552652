#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Picture;

/// The looks of a button that starts a battle.
struct BattleButtonFace {
    DECLARE_RECORD(BattleButtonFace);

    void Show(Ref<Button> button, bool isOpen) const;

    Ref<Image> image;
    Ref<Image> lock;
    std::shared_ptr<Picture> buttonInteractable, buttonNotInteractable;
};

/// The steps that every way into a battle shares.
namespace BattleEntry {

/// From the last check to the start.
inline constexpr float Delay = 0.5f;

/// Without a life it opens the lives popup. The life is spent later, as the battle loads.
bool CheckLife();

}  // namespace BattleEntry
