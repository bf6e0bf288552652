/*
 * Adds the script commands that judge the drawn picture: one saves it, one holds its drawing cost
 * to a budget and one tests the grey of a pixel, each on a frame that it draws off screen itself.
 */
#include "apps/playtest/playtest.h"
#include "engine/base/maths.h"
#include "engine/render/frame.h"

PLAY_COMMAND("screenshot") { Frame::DrawOffscreen().SavePng(words.Text(0)); }

PLAY_COMMAND("expect budget") {
    constexpr DrawCost Budget{.triangles = 60000, .drawCalls = 150};
    const DrawCost cost = Frame::DrawOffscreen(0).cost.mainPass;
    const std::string report = fmt::format("{} triangles in {} draw calls", cost.triangles, cost.drawCalls);
    // Figures equal to the budget pass.
    if (cost.triangles > Budget.triangles || cost.drawCalls > Budget.drawCalls) play.Fail("the view takes " + report);
    play.output << report << '\n';
}

/// `expect shade X Y < VALUE`: the grey of that pixel (from the bottom left) in this frame, 0 black to 1 white.
PLAY_COMMAND("expect shade") {
    const Frame::Capture frame = Frame::DrawOffscreen();
    const int32_t x = ToInt(words.Number(0)), y = ToInt(words.Number(1));
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) play.Fail("that pixel lies off the screen");
    // Rows are stored from the top, four values a pixel, so y is flipped. In a frame of 200 by
    // 100, the pixel 5, 0 lies in row 99 and starts at (99 * 200 + 5) * 4 = 79220.
    const size_t at = (static_cast<size_t>(frame.height - 1 - y) * frame.width + x) * 4;
    const float shade = (frame.pixels.at(at) + frame.pixels.at(at + 1) + frame.pixels.at(at + 2)) / (3 * 255.0f);
    const std::string& comparison = words.Text(2);
    if (comparison != "<" && comparison != ">") play.Fail("a shade is compared with < or >");
    const float limit = static_cast<float>(words.Number(3));
    // A shade equal to the limit fails either way.
    if (comparison == "<" ? !(shade < limit) : !(shade > limit))
        play.Fail(fmt::format("the shade there is {:.3f}", shade));
}
