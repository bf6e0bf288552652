/*
 * Describes one settings asset as a set of plain nested records, each with defaults, so a section
 * that content leaves out still has defined values. Initialization loads the asset and shares it,
 * and AchievementButton reads from it the achievement at its own index together with the matching
 * star picture. Pictures and sounds are held by shared pointer, so copying a record shares them
 * instead of duplicating them.
 */
#pragma once

#include "engine/data/asset.h"
#include "engine/ui/text/font_style.h"

// A declaration is enough for the shared pointers below; code that looks inside a picture or a
// clip must include its own header.
class Picture;
class SoundClip;

/// The settings of the general game template that the game grew from. Only its achievements are read.
class Data : public Asset {
    DECLARE_TYPE(Data, Asset);

public:
    // Every switch is off by default. The achievement button does not consult the achievements
    // switch before it fills the window.
    struct Active {
        DECLARE_RECORD(Active);
        bool achievements = false, challenges = false, gifts = false, dailyGift = false, advertisements = false,
             textures = false, leaderboards = false, notifications = false, sounds = false, music = false,
             rateGame = false, socialLink1 = false, socialLink2 = false, socialLink3 = false, bonus = false,
             continueOffer = false, settings = false;
    };
    struct Style {
        DECLARE_RECORD(Style);
        FontStyle boldFont = FontStyle::Bold;
        FontStyle regularFont = FontStyle::Body;
    };
    /// One goal, whose progress is the number kept in preferences under its name.
    struct Achievement {
        DECLARE_RECORD(Achievement);
        // Names must be unique, because two achievements with the same name would share one stored
        // progress.
        std::string name;
        // The badge shows active while the progress is below scoreToReach and completed from then
        // on.
        std::shared_ptr<Picture> active, completed;
        std::string description;
        /// From 1 to 3.
        int32_t stars = 1;
        // The target of the "progress/target" text, so a progress of 3 towards 10 reads as 3/10.
        int32_t scoreToReach = 0;
        bool saveScore = false;
    };
    struct Challenge {
        DECLARE_RECORD(Challenge);
        std::shared_ptr<Picture> image;
        std::string name, description;
        int32_t score = 0, reward = 0;
        bool giveReward = false;
    };
    struct Leaderboards {
        DECLARE_RECORD(Leaderboards);
        std::string privateCode, publicCode;
        int32_t scoreAmount = 0;
    };
    struct Gifts {
        DECLARE_RECORD(Gifts);
        int32_t rewardAmount = 0, durationInMinutes = 0;
        bool showDoubleReward = false, showAdReward = false;
    };
    struct DailyGifts {
        DECLARE_RECORD(DailyGifts);
        int32_t rewardTimeout = 0;
        bool doubleAdReward = false, loopReward = false;
        std::vector<int32_t> dailyRewardAmount;
    };
    struct Advertisements {
        DECLARE_RECORD(Advertisements);
        bool testMode = false, testDevice = false;
        // The app, the banner and the interstitial each have one id for Android and one for iOS.
        std::string androidAppId, iosAppId, androidBannerId, iosBannerId, androidInterstitialId, iosInterstitialId;
        bool showBanner = false, showInterstitial = false;
        int32_t bannerDelay = 0, interstitialDelay = 0;
    };
    struct DailyGiftNotifications {
        DECLARE_RECORD(DailyGiftNotifications);
        std::string title, message;
    };
    struct ReminderNotifications {
        DECLARE_RECORD(ReminderNotifications);
        int32_t timeout = 0;
        bool random = false;
    };
    struct NotificationsList {
        DECLARE_RECORD(NotificationsList);
        // The constructor below suppresses the implicit default one, so it is asked for here to
        // keep the record constructible without arguments.
        NotificationsList() = default;
        // The arguments are taken by value and moved into place. Inside the parentheses the names
        // mean the parameters, outside them the members.
        NotificationsList(std::string title, std::string message)
            : title(std::move(title)), message(std::move(message)) {}
        std::string title, message;
    };
    struct Sounds {
        DECLARE_RECORD(Sounds);
        // Each clip is null until it is set, so a player of these sounds must allow for a missing
        // one.
        std::shared_ptr<SoundClip> buttonClick, pickup, reward, unlocked, completed, vehicleStart, vehicleLoop,
            vehicleBrake, vehicleCrash, vehicleBoost;
    };
    struct Music {
        DECLARE_RECORD(Music);
        std::vector<std::shared_ptr<SoundClip>> gameMusic;
        std::shared_ptr<SoundClip> menuMusic, pauseMusic;
        bool loopSong = false, shuffleSongs = false;
    };
    struct Bonus {
        DECLARE_RECORD(Bonus);
        int32_t bonusChance = 0, coinsToGetBonus = 0, continueChance = 0;
    };
    struct RateGame {
        DECLARE_RECORD(RateGame);
        int32_t minStars = 0;
        std::string productName;
        bool getRateReward = false;
        int32_t rateRewardAmount = 0;
    };
    struct SocialLinks {
        DECLARE_RECORD(SocialLinks);
        std::string firstLink, secondLink, thirdLink;
        bool getSocialReward = false;
        int32_t socialRewardAmount = 0;
    };
    struct Settings {
        DECLARE_RECORD(Settings);
        bool showLogs = false, swipeToJump = false, pressButtonToJump = false;
    };
    // The star list starts with three null slots, so the index stars - 1 is in range for 1 to 3
    // stars even before any picture is set.
    struct Sprites {
        DECLARE_RECORD(Sprites);
        /// The badge of a one-, two- and three-star achievement.
        std::vector<std::shared_ptr<Picture>> achievementStars = std::vector<std::shared_ptr<Picture>>(3);
        std::shared_ptr<Picture> challengeActive, challengeComplete, challengeReward;
    };

    Active active;
    Style style;
    // The position is the link to the screen: the button that is third among its siblings shows
    // entry 2. Inserting or reordering entries changes what the existing buttons show.
    std::vector<Achievement> achievements;
    std::vector<Challenge> challenges;
    Leaderboards leaderboards;
    Gifts gifts;
    DailyGifts dailyGifts;
    Advertisements advertisements;
    DailyGiftNotifications dailyGiftNotifications;
    ReminderNotifications reminderNotifications;
    std::vector<NotificationsList> notificationList;
    Sounds sounds;
    Music music;
    Bonus bonus;
    RateGame rateGame;
    SocialLinks socialLinks;
    Settings settings;
    Sprites sprites;
};
