/*
 * Collects the visible texts of the interface on construction, then answers what is shown and what
 * can be pressed. Shows and Describe search those texts, while Controls and Reach go through the
 * elements of the kept view. Controls are found with the same receiver lookup that routes the
 * pointer, so both agree on which node takes a press.
 */
#include "engine/ui/screen_reading.h"

#include "engine/base/text.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/pointer/receivers.h"
#include "engine/ui/text.h"

namespace {
constexpr float FaintestAlpha = 0.05f;
}

ScreenReading::ScreenReading() : view(UiView::OfScreen()) {
    for (const UiElement& element : view.Elements()) {
        const Ref<Text> text = element.node->Get<Text>();
        // The text's own alpha and its element's tint multiply: 0.2 of each gives 0.04, which is
        // too faint to count.
        if (!text || !text->IsRunning() || text->color.a * element.tint.alpha < FaintestAlpha) continue;
        const std::string line(Trim(ReplaceAll(text->Plain(), "\n", " ")));
        // The middle of the ink is tested, since the middle of a wide rectangle may be empty
        // beside left-aligned words. This one point decides for the whole text.
        const Vec2 middle = text->InkArea(element.rect->LaidOutRect()).Center();
        if (!line.empty() && view.IsVisibleAt(element, element.node->PointToWorld({middle.x, middle.y, 0}).XY())) {
            texts.push_back({element.node, line});
        }
    }
}

bool ScreenReading::Shows(std::string_view text) const {
    return std::any_of(texts.begin(), texts.end(), [&](const Words& words) { return Contains(words.text, text); });
}

std::vector<ScreenReading::Control> ScreenReading::Controls() const {
    std::vector<Control> controls;
    for (const UiElement& element : view.Elements()) {
        if (Receivers<PointerHandler>(*element.node).empty()) continue;
        const auto reach = Reach(element.node);
        if (const Vec2* pixel = std::get_if<Vec2>(&reach)) controls.push_back({element.node, *pixel});
    }
    return controls;
}

// The first reason that applies is returned, so the order of the checks decides what is reported.
std::variant<Vec2, std::string> ScreenReading::Reach(Ref<SceneNode> node) const {
    const auto isNode = [&](const UiElement& element) { return element.node == node; };
    if (std::none_of(view.Elements().begin(), view.Elements().end(), isNode)) return "is hidden";
    const Ref<SceneNode> control = NearestReceiver<PointerHandler>(node);
    if (!control) return "is no control";
    if (const auto selectable = control->Get<Selectable>(); selectable && !selectable->IsUsable()) return "is disabled";
    if (const std::optional<Vec2> pixel = view.PointToReach(control)) return *pixel;

    // No pixel works from here on; the middle of the control serves to explain why.
    const Vec2 middle = UiRect::Of(control)->ScreenBounds().Center();
    if (!Screen::SafeArea().Contains(middle)) return "is off screen";
    const Ref<SceneNode> cover = view.Hit(middle);
    // A hit on an ancestor does not count as a cover, since the control lies within it.
    return cover && !control->IsBelow(cover) ? "is covered by " + cover->Path() : "is out of view";
}

std::string ScreenReading::Describe() const {
    std::string lines = fmt::format("scene {}\n", Scenes::ActiveName());
    for (const Words& words : texts) lines += fmt::format("text \"{}\"\n", words.text);
    for (const Control& control : Controls()) {
        // The first text whose presses would go to this control becomes its label.
        const auto label = std::find_if(texts.begin(), texts.end(), [&](const Words& words) {
            return NearestReceiver<PointerHandler>(words.node) == control.node;
        });
        lines +=
            fmt::format("control {}{}\n", control.node->Name(), label == texts.end() ? "" : " \"" + label->text + '"');
    }
    return lines;
}
