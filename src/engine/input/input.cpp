/*
 * Turns a queue of fed changes into the state that the game reads during a frame. The feeding
 * functions append closures to `fed` and change nothing themselves. The Input phase clears what
 * belongs to one frame, runs closures from the front until one refuses or a button has changed,
 * and then works out the pointer's delta and the touch. `held`, `pointer` and the lock request
 * last from frame to frame.
 */
#include "engine/input/input.h"

#include "engine/input/frees_pointer.h"
#include "engine/input/input_feed.h"
#include "engine/scene/phase.h"
#include "engine/scene/scenes.h"

namespace {

/// Which keys or buttons are down, and which of them changed in this frame.
template <class Switch>
struct Switches {
    std::set<Switch> held;
    // Emptied by the Input phase; a switch listed here cannot change again before that.
    std::set<Switch> changed;

    /// False when it has already changed in this frame.
    bool Set(Switch which, bool down) {
        // A repeat of the present state, such as a held key's autorepeat, is used up without
        // counting as a change.
        if (held.contains(which) == down) return true;
        // When a press and release of one key are fed together, the press is taken in the first
        // frame. The release finds the key in `changed`, returns false and waits for the second,
        // so the game sees the key held for a frame.
        if (!changed.insert(which).second) return false;
        // The casts give both branches one type, as insert and erase return different ones.
        down ? void(held.insert(which)) : void(held.erase(which));
        return true;
    }
    bool Became(Switch which, bool down) const { return changed.contains(which) && held.contains(which) == down; }
};

struct State {
    /// Each is false when it must wait for the next frame.
    std::deque<std::function<bool()>> fed;
    Switches<Key> keys;
    Switches<MouseButton> buttons;
    Vec2 pointer;
    Vec2 pointerDelta;
    Vec2 handMovement;
    float wheel = 0;
    std::string typed;
    std::vector<Touch> touches;
    bool lockRequested = false;

    State() {
        // The handler keeps `this`, so a State must stay where it was built.
        Scenes::Unloaded->Subscribe(WholeRun(), [this] { lockRequested = false; });
    }
};
PerRun<State> state;

void FeedAnyTime(std::function<void()> change) {
    // The comma makes the result true: such a change never refuses, though it still waits behind
    // those fed earlier.
    state->fed.emplace_back([change = std::move(change)] { return change(), true; });
}

// A change is removed only after it has returned true. A refused one stays in front and holds back
// all behind it, which keeps the order. Several different keys can change in one frame, but only
// one button.
void TakeFedInput() {
    // A button ends the frame's share, so that it acts where the pointer was when it went down or up.
    while (!state->fed.empty() && state->buttons.changed.empty() && state->fed.front()()) state->fed.pop_front();
}

// A touch is Began on the press, then Moved or Stationary, then Ended for one frame, and then
// gone. Locking the cursor ends it as well. A button already down when the cursor is freed starts
// none, since that takes a fresh press.
void UpdateTouch() {
    // Must be read before the list is cleared.
    const bool wasTouching = !state->touches.empty() && state->touches.front().phase != TouchPhase::Ended;
    const bool isTouching = Input::IsHeld(MouseButton::Left) && !Input::IsCursorLocked();
    const Vec2 delta = state->pointerDelta;
    state->touches.clear();
    if (wasTouching) {
        const TouchPhase held = delta == Vec2::Zero ? TouchPhase::Stationary : TouchPhase::Moved;
        state->touches.push_back({state->pointer, delta, isTouching ? held : TouchPhase::Ended});
    } else if (isTouching && Input::WasPressed(MouseButton::Left)) {
        state->touches.push_back({state->pointer, Vec2::Zero, TouchPhase::Began});
    }
}

}  // namespace

// After the window has fed its events.
ON_PHASE(Input, 100) {
    // Kept before the queue runs, so that the delta covers all moves and placements of this frame.
    const Vec2 pointerBefore = state->pointer;
    state->keys.changed.clear();
    state->buttons.changed.clear();
    state->handMovement = Vec2::Zero;
    state->wheel = 0;
    state->typed.clear();
    TakeFedInput();
    state->pointerDelta = state->pointer - pointerBefore;
    // Comes after the queue, which brings the key, and before UpdateTouch, which asks whether the
    // cursor is locked.
    if (Input::WasReleased(Key::Escape)) state->lockRequested = false;
    UpdateTouch();
}

bool Input::IsHeld(Key key) { return state->keys.held.contains(key); }
bool Input::WasPressed(Key key) { return state->keys.Became(key, true); }
bool Input::WasReleased(Key key) { return state->keys.Became(key, false); }
bool Input::WasAnyKeyPressed() {
    // `changed` also lists released keys; those still held are the pressed ones.
    return std::any_of(state->keys.changed.begin(), state->keys.changed.end(), [](Key key) { return IsHeld(key); });
}
bool Input::IsHeld(MouseButton button) { return state->buttons.held.contains(button); }
bool Input::WasPressed(MouseButton button) { return state->buttons.Became(button, true); }
bool Input::WasReleased(MouseButton button) { return state->buttons.Became(button, false); }

bool Input::HasMouse() { return true; }
Vec2 Input::PointerPosition() { return state->pointer; }
Vec2 Input::PointerDelta() { return state->pointerDelta; }
float Input::Wheel() { return state->wheel; }
const std::string& Input::TypedText() { return state->typed; }
const std::vector<Touch>& Input::Touches() { return state->touches; }

Vec2 Input::MouseAxes() {
    // A frame that took no time would mean a division by zero.
    if (IsPointerAwaited() || Time::UnscaledDelta() <= 0) return Vec2::Zero;
    // 10 pixels in a frame of 1/60 s are 600 pixels a second, which gives an axis of 1.
    return state->handMovement * (AxisPerPixelPerSecond / Time::UnscaledDelta());
}

Vec2 Input::MouseMovement() { return state->handMovement; }

void Input::SetCursorLocked(bool locked) { state->lockRequested = locked; }
bool Input::IsCursorLocked() { return state->lockRequested && !IsPointerAwaited(); }
bool Input::IsPointerAwaited() { return FreesPointer::AnyIsRunning(); }

void InputFeed::PlacePointer(Vec2 position) {
    FeedAnyTime([position] {
        // The lock is tested when the change is taken, not when it is fed.
        if (!Input::IsCursorLocked()) state->pointer = position;
    });
}

void InputFeed::MoveMouse(Vec2 pixels) {
    FeedAnyTime([pixels] {
        state->handMovement += pixels;
        // A captured pointer still goes with the hand, out of sight, as a window's does: freed, it shows where the
        // hand has taken it, and a click lands there.
        const Vec2 moved = state->pointer + pixels;
        // Stops at the window's edges, while `handMovement` above keeps the full distance.
        state->pointer = {Clamp(moved.x, 0.0f, Screen::Size().x), Clamp(moved.y, 0.0f, Screen::Size().y)};
    });
}

void InputFeed::SetButton(MouseButton button, bool down) {
    // Not FeedAnyTime, because Set's answer must reach the queue for the change to be able to
    // wait.
    state->fed.emplace_back([=] { return state->buttons.Set(button, down); });
}

void InputFeed::SetButtonAt(MouseButton button, bool down, Vec2 position) {
    // Queued first, so the pointer is in place when the button acts.
    PlacePointer(position);
    SetButton(button, down);
}

void InputFeed::SetKey(Key key, bool down) {
    state->fed.emplace_back([=] { return state->keys.Set(key, down); });
    // Goes into the typed text to keep its place among the letters. Autorepeat adds one each time,
    // although SetKey's own change ignores repeats.
    if (key == Key::Backspace && down) Type("\b");
}

void InputFeed::TurnWheel(float notches) {
    FeedAnyTime([notches] { state->wheel += notches; });
}

void InputFeed::Type(std::string text) {
    FeedAnyTime([text = std::move(text)] { state->typed += text; });
}

bool InputFeed::IsDrained() { return state->fed.empty(); }
