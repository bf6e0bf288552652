#pragma once

#include "apps/playtest/playtest.h"
#include "engine/base/vector.h"
#include "engine/input/key.h"

/// The player's gestures; each steps the game until it has been seen.
class Hand {
public:
    explicit Hand(Playtest& play) : play(play) {}

    /// Presses Escape when the cursor is locked.
    void FreePointer();
    void Click(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    void Strike(Key key);
    /// Steps until the game has had all that was fed.
    void Settle();

private:
    Playtest& play;
};
