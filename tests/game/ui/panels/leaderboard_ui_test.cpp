#include "game/ui/panels/leaderboard_ui.h"

#include "engine/ui/text.h"
#include "game/online/services/leader_board_service.h"
#include "game/ui/armory/menu_test.h"

namespace {

using VeltoHttpService::Velto::LeaderBoarService::LeaderBoardDto;

class LeaderboardTest : public MenuTest {
protected:
    LeaderboardTest() {
        UIManager::Instance()->OnClickLeaderboardButton();
        EXPECT_TRUE(WaitUntil([] { return !Page()->FindDescendant("Loading")->IsActive(); }));
    }

    static Ref<SceneNode> Page() { return Scenes::FindNode("LeaderboardPage"); }

    /// The rank of every row on the list, from the top.
    static std::vector<std::string> Ranks() {
        std::vector<std::string> ranks;
        const Ref<SceneNode> list = Page()->FindDescendant("Board")->FindDescendant("Content");
        for (int32_t index = 0; index < list->ChildCount(); ++index)
            if (const auto rank = list->Child(index)->FindDescendant("RankText"))
                ranks.push_back(rank->Get<Text>()->text);
        return ranks;
    }
};

TEST_F(LeaderboardTest, APlayerFarDownTheBoardIsOnTheTopRowAloneAboveTheBoardsTop) {
    // The top hundred, then the player's own entry at its true place, then the two spare rows.
    std::vector<LeaderBoardDto> board;
    for (int32_t place = 1; place <= 100; ++place) board.push_back({"Rival", 5000 + place, 100'000 - place, place, {}});
    const LeaderBoardDto own{"Me", Managers::GameManager::GetUserId(), 120, 2997, {}};
    board.insert(board.end(), 3, own);
    // On the friends tab, which a guest cannot load, the list holds only what this answer brings.
    const auto screen = Page()->Get<UI::LeaderboardUI>();
    screen->OnSwitchToFriends(true);
    Step(1);
    screen->GetDataFromBackend(board);

    const std::vector<std::string> ranks = Ranks();
    ASSERT_EQ(ranks.size(), 101u);
    EXPECT_EQ(ranks.front(), "2997");
    EXPECT_EQ(ranks.at(1), "1");
    EXPECT_EQ(ranks.back(), "100");
    EXPECT_EQ(std::ranges::count(ranks, "2997"), 1);
}

}  // namespace
