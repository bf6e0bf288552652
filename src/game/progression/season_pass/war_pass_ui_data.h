/*
 * Holds the state and the scene handles of one season pass card. SetItem has to come before
 * SetCards, which draws from the stored step, and the two claim methods use that same step.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/progression/season_pass/war_pass_data.h"

class Button;
class Image;
class Text;

/// One step's card on the season pass screen, with a claim for each track.
class WarPassUIData : public Component {
    DECLARE_TYPE(WarPassUIData, Component);

public:
    const WarpassObjective& Item() const { return item; }
    // Keeps a copy, so the card doesn't rely on the caller's step staying alive. Nothing on screen
    // changes until SetCards.
    void SetItem(const WarpassObjective& step) { item = step; }
    void SetCards();
    void GetFreeItem();
    void GetSecondItem();

private:
    // Groups one track's handles so that SetTrack can draw either track.
    struct Track {
        Ref<Text> name;
        Ref<Image> image;
        Ref<Image> taken;
        Ref<SceneNode> locked;
        Ref<Button> button;
    };
    void SetTrack(const Track& track, const std::shared_ptr<Game::Inventory::Item>& reward, int32_t amount,
                  int32_t claimId, bool isReached);
    // The values are matched by position, so their order must follow the members of Track. The
    // picture and the taken mark share a type, and swapping them would still compile.
    Track Free() const { return {freeItemName, freeItemImage, freeTaken, freeLocked, freeButton}; }
    Track Second() const { return {secondItemName, secondItemImage, secondTaken, secondLocked, secondButton}; }

    Ref<Text> xp;
    WarpassObjective item;
    Ref<Text> freeItemName;
    Ref<Image> freeItemImage;
    Ref<Image> freeTaken;
    Ref<SceneNode> freeLocked;
    Ref<Button> freeButton;
    Ref<Text> secondItemName;
    Ref<Image> secondItemImage;
    Ref<Image> secondTaken;
    Ref<SceneNode> secondLocked;
    Ref<Button> secondButton;
};
