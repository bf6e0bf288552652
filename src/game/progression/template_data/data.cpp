/*
 * Registers the settings asset and its nested records with the engine's type system, one block for
 * each record and last the asset that holds them. The header only declares pictures and sound
 * clips, so their full definitions are included here.
 */
#include "game/progression/template_data/data.h"

#include "engine/audio/sound_clip.h"
#include "engine/render/picture.h"

// These are switches only; the contents of each feature sit in the separate records below.
DEFINE_TYPE(Data::Active) {
    FIELD(achievements);
    FIELD(challenges);
    FIELD(gifts);
    FIELD(dailyGift);
    FIELD(advertisements);
    FIELD(textures);
    FIELD(leaderboards);
    FIELD(notifications);
    FIELD(sounds);
    FIELD(music);
    FIELD(rateGame);
    FIELD(socialLink1);
    FIELD(socialLink2);
    FIELD(socialLink3);
    FIELD(bonus);
    FIELD(continueOffer);
    FIELD(settings);
}

DEFINE_TYPE(Data::Style) {
    FIELD(boldFont);
    FIELD(regularFont);
}

DEFINE_TYPE(Data::Achievement) {
    // The name is also the preferences key of the progress, so renaming an achievement leaves the
    // progress stored under the old name behind.
    FIELD(name).Main();
    FIELD(active);
    FIELD(completed);
    FIELD(description);
    FIELD(stars);
    // Progress counts as done from this number upward, so at the default of 0 an achievement with
    // no progress already shows as completed.
    FIELD(scoreToReach);
    FIELD(saveScore);
}

DEFINE_TYPE(Data::Challenge) {
    FIELD(image);
    FIELD(name).Main();
    FIELD(description);
    FIELD(score);
    FIELD(reward);
    FIELD(giveReward);
}

DEFINE_TYPE(Data::Leaderboards) {
    FIELD(privateCode);
    FIELD(publicCode);
    FIELD(scoreAmount);
}

DEFINE_TYPE(Data::Gifts) {
    FIELD(rewardAmount);
    FIELD(durationInMinutes);
    FIELD(showDoubleReward);
    FIELD(showAdReward);
}

DEFINE_TYPE(Data::DailyGifts) {
    FIELD(rewardTimeout);
    FIELD(doubleAdReward);
    FIELD(loopReward);
    // A list of amounts, where Gifts has a single one.
    FIELD(dailyRewardAmount);
}

DEFINE_TYPE(Data::Advertisements) {
    FIELD(testMode);
    FIELD(testDevice);
    FIELD(androidAppId);
    FIELD(iosAppId);
    FIELD(androidBannerId);
    FIELD(iosBannerId);
    FIELD(androidInterstitialId);
    FIELD(iosInterstitialId);
    FIELD(showBanner);
    FIELD(showInterstitial);
    FIELD(bannerDelay);
    FIELD(interstitialDelay);
}

DEFINE_TYPE(Data::DailyGiftNotifications) {
    FIELD(title);
    FIELD(message);
}

DEFINE_TYPE(Data::ReminderNotifications) {
    FIELD(timeout);
    FIELD(random);
}

// Same shape as DailyGiftNotifications, but the asset holds a whole list of these and only one of
// those.
DEFINE_TYPE(Data::NotificationsList) {
    FIELD(title);
    FIELD(message);
}

DEFINE_TYPE(Data::Sounds) {
    FIELD(buttonClick);
    FIELD(pickup);
    FIELD(reward);
    FIELD(unlocked);
    FIELD(completed);
    FIELD(vehicleStart);
    FIELD(vehicleLoop);
    FIELD(vehicleBrake);
    FIELD(vehicleCrash);
    FIELD(vehicleBoost);
}

DEFINE_TYPE(Data::Music) {
    // Game music is a list of clips, while the menu and the pause have one each.
    FIELD(gameMusic);
    FIELD(menuMusic);
    FIELD(pauseMusic);
    FIELD(loopSong);
    FIELD(shuffleSongs);
}

DEFINE_TYPE(Data::Bonus) {
    FIELD(bonusChance);
    FIELD(coinsToGetBonus);
    FIELD(continueChance);
}

DEFINE_TYPE(Data::RateGame) {
    FIELD(minStars);
    FIELD(productName);
    FIELD(getRateReward);
    FIELD(rateRewardAmount);
}

DEFINE_TYPE(Data::SocialLinks) {
    FIELD(firstLink);
    FIELD(secondLink);
    FIELD(thirdLink);
    FIELD(getSocialReward);
    FIELD(socialRewardAmount);
}

DEFINE_TYPE(Data::Settings) {
    FIELD(showLogs);
    FIELD(swipeToJump);
    FIELD(pressButtonToJump);
}

DEFINE_TYPE(Data::Sprites) {
    // The order carries meaning: the picture for one star comes first and the one for three stars
    // last.
    FIELD(achievementStars);
    FIELD(challengeActive);
    FIELD(challengeComplete);
    FIELD(challengeReward);
}

// Achievements, challenges and notificationList are lists; every other section is a single record.
DEFINE_TYPE(Data) {
    FIELD(active);
    FIELD(style);
    FIELD(achievements);
    FIELD(challenges);
    FIELD(leaderboards);
    FIELD(gifts);
    FIELD(dailyGifts);
    FIELD(advertisements);
    FIELD(dailyGiftNotifications);
    FIELD(reminderNotifications);
    FIELD(notificationList);
    FIELD(sounds);
    FIELD(music);
    FIELD(bonus);
    FIELD(rateGame);
    FIELD(socialLinks);
    FIELD(settings);
    FIELD(sprites);
}
