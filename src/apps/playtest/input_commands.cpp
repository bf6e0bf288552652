/*
 * Commands for raw mouse and keyboard input, and `monkey`, which makes random gestures. They feed
 * the input and then settle through a Hand, so that the next command finds the game has had it.
 * The random gestures draw from one seeded stream, so the order of the draws is part of what a
 * seed repeats.
 */
#include "apps/playtest/hand.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/ui/screen_reading.h"

namespace {

Vec2 PairAt(const Words& words, size_t index) {
    return {static_cast<float>(words.Number(index)), static_cast<float>(words.Number(index + 1))};
}

Key KeyAt(const Words& words) {
    const std::optional<Key> key = KeyNamed(words.Text(0));
    if (!key) Playtest::Fail("there is no key " + words.Text(0));
    return *key;
}

// Leaves the button as it was set, so a script can do other things between `mouse down` and `mouse
// up`.
void SetButton(Playtest& play, const Words& words, bool down) {
    const std::string& side = words.Text(0);
    if (side != "left" && side != "right") Playtest::Fail("a mouse button is left or right");
    InputFeed::SetButton(side == "left" ? MouseButton::Left : MouseButton::Right, down);
    Hand(play).Settle();
}

void MakeRandomGesture(Playtest& play, RandomStream& random) {
    constexpr std::array Keys{Key::Digit1, Key::Digit2, Key::Digit3,    Key::P,     Key::Q,     Key::E,
                              Key::R,      Key::Space,  Key::Backspace, Key::Enter, Key::Escape};
    // Braces fix the order of the two draws, x before y, which a plain function call would not.
    const auto anyPixel = [&] { return Screen::Size() * Vec2{random.Fraction(), random.Fraction()}; };
    Hand hand(play);
    const std::vector<ScreenReading::Control> controls = ScreenReading().Controls();
    const int32_t outOfTen = random.Range(0, 10);
    // Six gestures in ten tap a control, one taps a random pixel, two drag, and one types. With no
    // control on screen the six fall to the random pixel.
    if (outOfTen < 6 && !controls.empty()) {
        hand.FreePointer();
        hand.Click(controls[random.Range(0, Count(controls))].pixel);
    } else if (outOfTen < 7) {
        hand.Click(anyPixel());
    } else if (outOfTen < 9) {
        // Drawn in a statement of its own, since the order in which arguments are evaluated is
        // unspecified and one seed could then give different drags.
        const Vec2 from = anyPixel();
        hand.Drag(from, anyPixel());
    } else {
        // The character is only queued here; the Strike that follows settles both.
        InputFeed::Type(std::string(1, static_cast<char>(random.Range('!', '~'))));
        hand.Strike(Keys[random.Range(0, Count(Keys))]);
    }
}

}  // namespace

PLAY_COMMAND("drag") { Hand(play).Drag(PairAt(words, 0), PairAt(words, 2)); }

PLAY_COMMAND("mouse move") {
    InputFeed::MoveMouse(PairAt(words, 0));
    Hand(play).Settle();
}

PLAY_COMMAND("mouse at") {
    InputFeed::PlacePointer(PairAt(words, 0));
    Hand(play).Settle();
}

PLAY_COMMAND("mouse wheel") {
    InputFeed::TurnWheel(static_cast<float>(words.Number(0)));
    Hand(play).Settle();
}

PLAY_COMMAND("mouse down") { SetButton(play, words, true); }

PLAY_COMMAND("mouse up") { SetButton(play, words, false); }

PLAY_COMMAND("key") { Hand(play).Strike(KeyAt(words)); }

PLAY_COMMAND("type") {
    InputFeed::Type(words.Text(0));
    Hand(play).Settle();
}

PLAY_COMMAND("monkey") {
    constexpr float LongestPause = 0.5f;
    // Longer than any loading screen, advertisement or end-of-battle pause with nothing to press.
    constexpr float DeadEndSeconds = 60;
    // A stream of its own leaves the game's numbers as a player would find them.
    RandomStream random(play.options.seed + static_cast<uint64_t>(Time::Frame()));
    float secondsWithNothingToTap = 0;
    // A count of zero or less does nothing.
    for (int32_t step = ToInt(words.Number(0)); step > 0; --step) {
        MakeRandomGesture(play, random);
        const float pause = random.Range(0.0f, LongestPause);
        play.Wait(pause);
        // Only the pauses are added up, and one control in sight starts the sum again. With pauses
        // of at most 0.5 s it takes more than 120 empty steps in a row to fail.
        secondsWithNothingToTap = ScreenReading().Controls().empty() ? secondsWithNothingToTap + pause : 0;
        if (secondsWithNothingToTap > DeadEndSeconds) Playtest::Fail("a dead end: nothing on screen can be tapped");
    }
}
