#include "apps/playtest/playtest.h"
#include "engine/render/frame.h"

PLAY_COMMAND("screenshot") { Frame::DrawOffscreen().SavePng(words.Text(0)); }

PLAY_COMMAND("expect budget") {
    constexpr DrawCost Budget{.triangles = 60000, .drawCalls = 150};
    const DrawCost cost = Frame::DrawOffscreen(0).cost.mainPass;
    const std::string report = fmt::format("{} triangles in {} draw calls", cost.triangles, cost.drawCalls);
    if (cost.triangles > Budget.triangles || cost.drawCalls > Budget.drawCalls) play.Fail("the view takes " + report);
    play.output << report << '\n';
}
