/*
 * Plays the pointer and keys against buttons, sliders, toggles, a joystick and the debug panel,
 * and listens to the events they raise. A test shows a few nodes on the canvas, subscribes to a
 * control, feeds input at pixels taken from the layout and compares what was heard. Input takes
 * effect when a frame is stepped, which the click helpers do themselves. The screen reading tells
 * what a player could see or reach, and why not.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/debug_panel.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/screen_reading.h"

using ControlsTest = InterfaceTest;

TEST_F(ControlsTest, OnlyWhatIsShownUncoveredAndEnabledTakesAClick) {
    // The nodes to show and what hides the button from the pointer; an empty text means that it
    // takes the click. A faint image, a lower canvas and the open part of a hole do not cover it.
    const std::pair<const char*, const char*> cases[] = {
        {"{name: B, Button: {}, scale: [-1, 1, 0], rotation: [0, 60, 0]}", ""},
        {"{name: B, Button: {}}, {name: Words, Text: Over}, {name: Flash, Image: {color: '#ff000020'}}", ""},
        {"{name: B, Button: {}, Canvas: 1}, {name: Panel, Image: {}}", ""},
        {"{name: B, Button: {}}, {name: Cut, UiRect: {size: 50}, Image: {form: Hole, blocksPointer: true}}", ""},
        {"{name: B, Button: {}}, {name: Panel, Image: {}}", "is covered by Canvas/Panel"},
        {"{name: B, Button: {}, Canvas: {enabled: false}}", "is hidden"},
        {"{name: Group, CanvasGroup: {interactable: false}, children: [{name: B, Button: {}}]}", "is disabled"},
        {"{name: B, Button: {}, UiRect: {size: 100, x: 1100}}", "is off screen"},
        {"{name: M, Mask: {}, UiRect: {size: 100}, children: [{name: B, Button: {}, UiRect: {x: 200}}]}",
         "is out of view"},
    };
    for (const auto& [nodes, obstacle] : cases) {
        SCOPED_TRACE(nodes);
        Show(nodes);
        int32_t clicks = 0;
        On<Button>("B")->onClick.Subscribe(WholeRun(), [&] { ++clicks; });
        const auto reach = ScreenReading().Reach(Scenes::FindNode("B"));
        // The reading answers with one of two things: the first alternative when the node can be
        // reached, otherwise the obstacle in words.
        EXPECT_EQ(reach.index() == 0 ? "" : std::get<std::string>(reach), obstacle);
        // The window is 960 pixels wide. The button at x = 1100 has its middle at (960 + 1100) / 2
        // = 1030, where there is nothing to click.
        if (MiddleOf("B").x < 960) Click(MiddleOf("B"));
        EXPECT_EQ(clicks, *obstacle ? 0 : 1);
    }
}

TEST_F(ControlsTest, EveryDownIsFollowedByAnUpButNotAlwaysByAClick) {
    Show("{name: Trigger, Button: {}, UiRect: {size: 100}}");
    std::string heard;
    On<Button>("Trigger")->onDown.Subscribe(WholeRun(), [&] { heard += "down "; });
    On<Button>("Trigger")->onUp.Subscribe(WholeRun(), [&] { heard += "up "; });
    On<Button>("Trigger")->onClick.Subscribe(WholeRun(), [&] { heard += "click "; });

    Click(MiddleOf("Trigger"));
    SetButtonAt(MiddleOf("Trigger"), true);
    SetButtonAt({5, 5}, false);
    SetButtonAt(MiddleOf("Trigger"), true);
    Scenes::FindNode("Trigger")->SetActive(false);
    SetButtonAt(MiddleOf("Trigger"), false);
    // The click gives the first three entries. Letting go elsewhere gives an up without a click,
    // and so does hiding the button while it is held; the late release adds nothing.
    EXPECT_EQ(heard, "down up click down up down up ");
}

TEST_F(ControlsTest, ASliderClampsIgnoresNaNAndRaisesOnlyLoudChanges) {
    Show("{name: Bar, active: false, use: ui/Bar, with: {max: 10}, UiRect: {width: 108}}");
    const Ref<Slider> bar = On<Slider>("Bar");
    std::vector<float> raised;
    bar->onChanged.Subscribe(WholeRun(), [&](float value) { raised.push_back(value); });
    bar->SetValue(25);
    bar->SetValue(10);
    bar->SetValue(NAN);
    bar->SetMax(8);
    bar->SetValueSilently(2);
    // 25 is cut to 10 and raised. Setting 10 again changes nothing and NaN is ignored. The lower
    // maximum cuts the value to 8, which is raised too; the silent 2 is not.
    EXPECT_THAT(raised, testing::ElementsAre(10, 8));
    // The value 2 of 8 fills a quarter of the 100 units that the bar leaves for its fill.
    EXPECT_FLOAT_EQ(bar->fill->Size().x, 25);
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOnUnlessAllowed) {
    Show("{name: Tabs, use: ui/Tabs, children: [{name: A, Toggle: {isOn: true}}, {name: B, Toggle: {}}]}");
    std::string heard;
    for (const char* name : {"A", "B"}) {
        On<Toggle>(name)->onChanged.Subscribe(WholeRun(),
                                              [&, name](bool on) { heard += fmt::format("{}{:d} ", name, on); });
    }
    Click(MiddleOf("A"));
    Click(MiddleOf("B"));
    On<Toggle>("A")->SetOnSilently(true);
    On<ToggleGroup>("Tabs")->SwitchAllOff();
    // Clicking A, which is on, leaves it on without an event. B switches A off first. The silent
    // change is unheard, though it turns B off, so only A is left to report when all are switched
    // off.
    EXPECT_EQ(heard, "A0 B1 A0 ");
}

TEST_F(ControlsTest, AJoystickStaysInItsCircleAndSpringsBack) {
    Show("{name: Stick, use: ui/Joystick}");
    SetButtonAt(MiddleOf("Stick"), true);
    InputFeed::MoveMouse({150, -200});
    Step();
    // The pull of (150, -200) is 250 long, beyond the circle, so only its direction counts: 150 /
    // 250 = 0.6 and -200 / 250 = -0.8.
    EXPECT_NEAR(On<Joystick>("Stick")->Horizontal(), 0.6f, 1e-4);
    EXPECT_NEAR(On<Joystick>("Stick")->Vertical(), -0.8f, 1e-4);
    SetButtonAt({5, 5}, false);
    EXPECT_EQ(On<Joystick>("Stick")->Horizontal(), 0);
}

TEST_F(ControlsTest, TheDebugPanelEditsAndRereadsItsOptions) {
    Show("");
    float speed = 1;
    bool loud = false;
    int32_t kind = 0;
    std::string host = "here";
    // The options read and write the locals above through references, so the panel must be gone
    // before they are; it is removed further down.
    DebugPanel::AddOptions({
        {"Tuning", "Speed",
         DebugOption::Number{[&] { return speed; }, [&](float value) { speed = value; }, 2, 20, true}},
        {"Tuning", "Loud", DebugOption::Switch{[&] { return loud; }, [&](bool value) { loud = value; }}},
        {"Tuning", "Kind",
         DebugOption::Choice{[&] { return kind; }, [&](int32_t value) { kind = value; }, {"Red", "Blue"}}},
        {"", "Host", DebugOption::Line{[&] { return host; }, [&](std::string value) { host = value; }}},
        {"", "Move", DebugOption::Action{[&] { host = "there"; }}},
    });
    const auto clickText = [&](std::string_view text) {
        for (const ScreenReading::Words& words : ScreenReading().texts) {
            // The frame after the click lets the panel show its new state before the next text is
            // looked for.
            if (words.text == text) return Click(UiRect::Of(words.node)->ScreenBounds().Center()), Step();
        }
        ADD_FAILURE() << "no text " << text;
    };
    InputFeed::SetKey(Key::F12, true);
    Step(2);
    // Speed starts below the slider's minimum of 2, so a panel that wrote back its clamped value
    // on opening would be caught here.
    EXPECT_EQ(speed, 1) << "opening the panel writes nothing";

    Click(MiddleOf("Slider"));
    Click(MiddleOf("Switch"));
    clickText("Red");
    clickText("Blue");
    // The middle of 2 to 20 is 11. Clicking the current choice opens the list, and Blue is its
    // index 1.
    EXPECT_EQ(std::tuple(speed, loud, kind), std::tuple(11.0f, true, 1));
    // Options without a group are found under this title.
    clickText("General");
    clickText("Move");
    // The action changed host behind the panel's back, so the line shows it only if its value is
    // read again.
    EXPECT_TRUE(ScreenReading().Shows("there"));

    DebugPanel::Remove();
    Step();
    EXPECT_FALSE(DebugPanel::Instance());
    // The key has to be let go first, or pressing it again would be no new press.
    InputFeed::SetKey(Key::F12, false);
    Step();
    InputFeed::SetKey(Key::F12, true);
    Step(2);
    EXPECT_FALSE(DebugPanel::Instance()) << "a removed panel stays closed";
}
