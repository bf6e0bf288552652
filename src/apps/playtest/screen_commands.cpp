#include "apps/playtest/hand.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/screen_reading.h"

namespace {

/// "Popup/Close" is a node Close somewhere below a node Popup.
bool IsCalled(Ref<SceneNode> node, std::string_view path) {
    if (node->Name() == path) return true;
    const size_t slash = path.rfind('/');
    if (slash == path.npos || node->Name() != path.substr(slash + 1)) return false;
    for (Ref<SceneNode> above = node->Parent(); above; above = above->Parent()) {
        if (IsCalled(above, path.substr(0, slash))) return true;
    }
    return false;
}

/// The shown nodes that the first word means: by name, or when it is quoted by their text, whole matches first.
std::vector<Ref<SceneNode>> NodesMeant(const ScreenReading& screen, const Words& words) {
    const std::string& wanted = words.Text(0);
    std::vector<Ref<SceneNode>> nodes;
    const auto addTexts = [&](auto matches) {
        for (const ScreenReading::Words& shown : screen.texts) {
            if (matches(shown.text)) nodes.push_back(shown.node);
        }
    };
    if (words.IsQuoted(0)) addTexts([&](const std::string& text) { return text == wanted; });
    for (const UiElement& element : screen.view.Elements()) {
        if (IsCalled(element.node, wanted)) nodes.push_back(element.node);
    }
    if (words.IsQuoted(0) && nodes.empty()) addTexts([&](const std::string& text) { return Contains(text, wanted); });
    return nodes;
}

std::variant<Vec2, std::string> Aim(const Words& words) {
    // A person cannot point a captured pointer at a control: the click would go to the gun.
    if (Input::IsCursorLocked()) return "is out of reach: the gun holds the pointer until Escape";
    const ScreenReading screen;
    const std::vector<Ref<SceneNode>> nodes = NodesMeant(screen, words);
    for (const Ref<SceneNode>& node : nodes) {
        if (auto reach = screen.Reach(node); std::holds_alternative<Vec2>(reach)) return reach;
    }
    if (!nodes.empty()) return screen.Reach(nodes.front());
    return Scenes::FindNode(words.Text(0)) ? "is hidden" : "is not on screen";
}

bool CanTap(const Words& words) { return std::holds_alternative<Vec2>(Aim(words)); }

/// Turns the wheel over a list, from its start to its end, until the control can be tapped.
bool ScrollThrough(Playtest& play, Ref<ScrollView> list, const Words& words) {
    constexpr float BackToStart = 1000;
    constexpr int32_t MostNotches = 500;
    InputFeed::PlacePointer(UiRect::Of(list->Node())->ScreenBounds().Center());
    for (int32_t notch = 0; notch < MostNotches; ++notch) {
        const float before = list->Position();
        InputFeed::TurnWheel(notch == 0 ? BackToStart : -1);
        Hand(play).Settle();
        if (CanTap(words)) return true;
        if (!list || (notch > 0 && list->Position() == before)) break;
    }
    return false;
}

}  // namespace

PLAY_COMMAND("tap") {
    const auto aim = Aim(words);
    if (const auto* reason = std::get_if<std::string>(&aim)) Playtest::Fail(words.Text(0) + " " + *reason);
    Hand(play).Click(std::get<Vec2>(aim));
}

PLAY_COMMAND("scroll to") {
    if (CanTap(words)) return;
    for (const Ref<ScrollView>& list : Scenes::FindAll<ScrollView>()) {
        if (list && ScrollThrough(play, list, words)) return;
    }
    Playtest::Fail("no list brings " + words.Text(0) + " within reach");
}

PLAY_COMMAND("wait tap") {
    play.WaitUntil([&] { return CanTap(words); }, words.NumberOr(1, Playtest::DefaultLimit),
                   words.Text(0) + " to be in reach");
}

PLAY_COMMAND("wait text") {
    const std::string& text = words.Text(0);
    play.WaitUntil([&] { return ScreenReading().Shows(text); }, words.NumberOr(1, Playtest::DefaultLimit),
                   "the text \"" + text + '"');
}

PLAY_COMMAND("expect text") {
    if (!ScreenReading().Shows(words.Text(0))) Playtest::Fail("no text on screen holds \"" + words.Text(0) + '"');
}

PLAY_COMMAND("expect no text") {
    if (ScreenReading().Shows(words.Text(0))) Playtest::Fail("a text on screen holds \"" + words.Text(0) + '"');
}

PLAY_COMMAND("print screen") { play.output << ScreenReading().Describe(); }

/// `take loot` goes through a won battle's result and spoils by their Next button, as a player would, until the
/// battle's scene is left: for the menu, or for the next battle. `take loot home` leaves by the Home button as soon as
/// it shows, for the menu.
PLAY_COMMAND("take loot") {
    constexpr int32_t MostTaps = 40;
    constexpr double SecondsBetweenTaps = 0.5;
    const std::string battle = Scenes::ActiveName();
    const Words next({{"NextButton"}}), home({{"HomeButton"}});
    const bool goesHome = words.Size() > 0 && words.Text(0) == "home";
    const auto isLeft = [&] { return Scenes::ActiveName() != battle; };
    for (int32_t taps = 0;; ++taps) {
        play.WaitUntil([&] { return isLeft() || CanTap(next); }, Playtest::DefaultLimit, "the Next button");
        if (isLeft()) break;
        if (taps == MostTaps) Playtest::Fail("the spoils do not end");
        if (goesHome && CanTap(home)) {
            play.Run("tap HomeButton");
            play.Run("wait scene MainSceneNew");
            break;
        }
        play.Run("tap NextButton");
        play.Wait(SecondsBetweenTaps);
    }
}

/// `buy "GUN"` taps a gun in the armory's open tab and then its purchase button, letting the gems complete its cards
/// when the armory offers it (and tapping through the cards that the gems deliver), until the gun is bought or its next
/// level paid for.
PLAY_COMMAND("buy") {
    constexpr int32_t MostTaps = 6, MostCards = 20;
    constexpr double SecondsForAnswer = 1.5;
    const Words buy({{"BuyButton"}}), useGems({{"UseButton"}}), delivered({{"ShopPackOpener"}});
    const auto isDone = [] {
        const ScreenReading screen;
        return screen.Shows("You have unlocked") || screen.Shows("You have upgraded");
    };
    play.Run("tap \"" + words.Text(0) + '"');
    for (int32_t taps = 0, cards = 0; !isDone();) {
        if (CanTap(delivered)) {
            // The cards that the gems bought are dealt one a tap before the armory goes on.
            if (++cards > MostCards) Playtest::Fail("the cards delivered for " + words.Text(0) + " do not end");
            play.Run("tap ShopPackOpener");
        } else if (taps++ == MostTaps) {
            Playtest::Fail("the purchase of " + words.Text(0) + " does not end");
        } else if (CanTap(useGems)) {
            play.Run("tap UseButton");
        } else if (CanTap(buy)) {
            play.Run("tap BuyButton");
        } else {
            Playtest::Fail("the armory offers no way to pay for " + words.Text(0));
        }
        play.WaitUntil([&] { return isDone() || CanTap(delivered) || CanTap(useGems) || CanTap(buy); },
                       SecondsForAnswer + 5, "the armory's answer");
        play.Wait(SecondsForAnswer);
    }
    play.Run("wait tap ContinueButton 5");
    play.Run("tap ContinueButton");
}
