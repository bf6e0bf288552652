/*
 * Answers share sheets by hand and reads the statistics they leave, so the target is counted apart
 * from the outcome.
 */
#include "game/online/social/social_share.h"
#include "game/progression/statistics/statistics_manager.h"
#include "support/game_test.h"

namespace {

using Result = SocialShare::ShareResult;
using SocialShareTest = GameTest;

TEST_F(SocialShareTest, EveryAnsweredSheetCountsByItsTargetAndOnlyASharedOneInvites) {
    const auto count = [](const char* key) { return Managers::StatisticsManager::Instance()->GetInteger(key); };
    const Ref<SocialShare> share = SocialShare::Instance();
    // A target naming both Twitter and Facebook counts once, for Facebook: Twitter ends at 0.
    share->GiveShareReward(Result::Shared, "com.twitter.android/com.facebook.katana");
    share->GiveShareReward(Result::Shared, "com.whatsapp");
    share->GiveShareReward(Result::NotShared, "com.whatsapp");
    share->GiveShareReward(Result::NotShared, "Mail");
    // An unknown outcome raises the error taken below and counts nowhere, which keeps Facebook at
    // 1.
    share->GiveShareReward(Result::Unknown, "com.facebook.katana");
    EXPECT_TRUE(TakeError("Social Share resulted an error"));

    EXPECT_EQ(count("TotalFriendsInvited"), 2);
    EXPECT_EQ(count("SharedViaFacebook"), 1);
    EXPECT_EQ(count("SharedViaTwitter"), 0);
    EXPECT_EQ(count("SharedViaWhatsapp"), 2);
    EXPECT_EQ(count("SharedViaOther"), 1);
}

}  // namespace
