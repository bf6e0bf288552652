/*
 * Plays power-ups through whole battles on the test rig: a battle starts with one power-up in its
 * list, a tapped digit key uses it, and the result is read back from the battle's singletons.
 * Timed effects are measured before, during and after; bombs add a second tap, on Space, once the
 * designation mode is up. The last test leaves the keys alone and goes through the shop data and
 * the purchase popup instead.
 */
#include "engine/input/input_feed.h"
#include "engine/ui/controls/button.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/flow/rig_test.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/player/power_ups/buy_power_up.h"
#include "game/battle/player/power_ups/power_up_spawner.h"
#include "game/battle/player/shooting_mark.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/ui/framework/popup_manager.h"

namespace {

using Player::PlayerController;
using Player::PlayerManagerSingleton;
using Player::WeaponSystem::WeaponManager;
using PowerupType = PowerUpButtonManager::PowerupType;

class PowerUpsTest : public RigTest {
protected:
    // Press and release are both fed before the first frame runs, so the three frames see a tap
    // and not a key held down.
    void Strike(Key key) {
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
        Step(3);
    }

    static WeaponManager& Guns() { return *WeaponManager::Instance(); }
    // The weapon's transform and the crosshair must both be on, so a gun that is back without its
    // crosshair does not count yet.
    static bool GunInHand() {
        return PlayerController::Instance()->ActiveWeaponTransform()->IsActive() &&
               CameraManager::Instance()->CrosshairEnabled;
    }
};

/// What a power-up changes while it lasts, read before, during and after.
struct Effect {
    // Effect is filled by position in the table below, so the order of these fields matters. A
    // `lasts` of 0 marks an effect whose end is not checked.
    PowerupType type;
    std::function<float()> measure;
    float before, during;
    double lasts;
};

TEST_F(PowerUpsTest, EachEffectWorksForItsTimeAndThenEnds) {
    const auto scale = [] { return Time::Scale(); };
    const auto damage = [] { return Guns().DamageMultiplier; };
    const auto rate = [] { return Guns().FireRateMultiplier; };
    const auto explosive = [] { return Guns().ExplosiveDamageActivated ? 1.0f : 0.0f; };
    const auto health = [] { return static_cast<float>(PlayerManagerSingleton::Instance()->PlayerCurHp); };
    // Static, so that the lambda below can read it without a capture. It is set again after each
    // StartBattle, which makes the measure a gain: 0 before the power-up and 5 with it.
    static int32_t alliesAtStart = 0;
    const auto allies = [] {
        return static_cast<float>(Managers::LevelManager::Instance()->TotalAllyCount() - alliesAtStart);
    };
    for (const auto& [type, measure, before, during, lasts] : {
             Effect{PowerupType::TimeStopper, scale, 1, 0.2f, 7},
             Effect{PowerupType::ExplosiveAmmo, explosive, 0, 1, 10},
             Effect{PowerupType::DoubleDamage, damage, 1, 2, 15},
             Effect{PowerupType::FasterGun, rate, 1, 1.7f, 15},
             // These two last for the battle.
             Effect{PowerupType::MedicKit, health, 500, 800, 0},
             Effect{PowerupType::AlliedSupport, allies, 0, 5, 0},
         }) {
        SCOPED_TRACE(NameOf(type));
        StartBattle(fmt::format("powerUps: [{}]", NameOf(type)));
        alliesAtStart = Managers::LevelManager::Instance()->TotalAllyCount();
        // The wound gives the medic kit something to heal: its row expects 500 left here and 800
        // after use, a gain of 300.
        PlayerManagerSingleton::Instance()->TakeDamage(500, false, nullptr);
        const auto bar = PowerUpButtonManager::Instance();
        EXPECT_FLOAT_EQ(measure(), before);
        Strike(Key::Digit1);
        EXPECT_EQ(bar->GetPowerupCount(type), 1);
        EXPECT_NEAR(measure(), during, 1e-4f);
        if (lasts == 0) continue;
        // The two remaining reads lie on either side of the end. For TimeStopper they come about
        // 6.5 and 7.5 seconds after the strike, so the end may be off by nearly half a second
        // either way.
        Wait(lasts - 0.5);
        EXPECT_NEAR(measure(), during, 1e-4f) << "still on";
        Wait(1);
        EXPECT_FLOAT_EQ(measure(), before) << "and over";
    }
}

TEST_F(PowerUpsTest, EachBombFallsWhereTheBinocularsPointAndTheGunComesBack) {
    for (const PowerupType type : {PowerupType::SoloBomb, PowerupType::MultipleBomb, PowerupType::GiantBomb}) {
        SCOPED_TRACE(NameOf(type));
        StartBattle(fmt::format("powerUps: [{}]", NameOf(type)), FarOffWave, ShootingMark);
        const auto spawner = Player::PowerUpSystem::PowerUpSpawner::Instance();
        Strike(Key::Digit1);
        // Space is struck only after this wait succeeds, because it is meant to release the bomb
        // in designation mode. The assertion stops the test if the mode never comes up.
        ASSERT_TRUE(WaitUntil([&] { return spawner->DesignationModeActivated; }, 3)) << "the binoculars are up";
        EXPECT_FALSE(GunInHand());
        // Read before the release, so a bomb that lands while the test is still waiting for the
        // gun counts too. As a float, a value near 100000000 moves in steps of 8, so only a hit of
        // several points shows.
        const float hp = ShootingMarkHP();
        Strike(Key::Space);
        EXPECT_TRUE(WaitUntil(GunInHand, 2));
        EXPECT_TRUE(WaitUntil([&] { return ShootingMarkHP() < hp; }, 6)) << "the bomb fell on the mark";
        EXPECT_EQ(PowerUpButtonManager::Instance()->GetPowerupCount(type), 1);
    }
}

TEST_F(PowerUpsTest, ABlastThatHurtsThreeTargetsIsAGroupKillEvenWhenNoneDiesAndTwoAreNone) {
    for (const int32_t targets : {2, 3}) {
        std::string marks;
        for (int32_t mark = 0; mark < targets; ++mark) {
            // Marks stand 2.5 apart: three get x = -2.5, 0 and 2.5, two get -2.5 and 0. The huge
            // health keeps a blast from killing them, and the doubled braces reach the scene text
            // as single ones.
            marks += fmt::format(
                "- {{name: Mark{}, position: [{}, 0, 16], use: props/Explosive, with: {{model: "
                "props/Barrel, size: [2, 6, 1], health: 100000000, damage: 0}}}}\n",
                mark, 2.5f * static_cast<float>(mark - 1));
        }
        StartBattle("powerUps: [SoloBomb]", FarOffWave, marks);
        // Later checks compare against these starting counts, so a total carried over from the
        // two-mark battle cannot pass for a group kill in the three-mark one.
        const int32_t groups = Statistic("TotalGroupKillCount"), groupsOfThree = Statistic("GroupKill3");
        Strike(Key::Digit1);
        ASSERT_TRUE(
            WaitUntil([] { return Player::PowerUpSystem::PowerUpSpawner::Instance()->DesignationModeActivated; }, 3));
        Strike(Key::Space);
        const auto hurt = [&] {
            // Damageables with other names pass at once, so the wait ends when the last mark has
            // lost health.
            return std::ranges::all_of(Scenes::FindAll<Damageable>(), [](Ref<Damageable> target) {
                return !target->Node()->Name().starts_with("Mark") || target->CurrentHP() < 100000000;
            });
        };
        ASSERT_TRUE(WaitUntil(hurt, 6)) << targets << " marks";
        // One more frame lets the blast be counted and announced before the text and the
        // statistics are read.
        Step();
        EXPECT_EQ(Shows("3x Group Kill"), targets == 3);
        EXPECT_EQ(Statistic("TotalGroupKillCount") - groups, targets == 3 ? 1 : 0);
        EXPECT_EQ(Statistic("GroupKill3") - groupsOfThree, targets == 3 ? 1 : 0);
    }
}

TEST_F(PowerUpsTest, TheShopSellsEachPowerUpInBattleAndAMissingOfferLeavesThePopupClosable) {
    StartBattle();
    // The shop is asked by upper-case name, so values 0 to 9 are cast to the enum and their names
    // converted first.
    for (int32_t type = 0; type < 10; ++type) {
        const std::string name = ToUpper(NameOf(static_cast<PowerupType>(type)));
        EXPECT_TRUE(BuyPowerUp::GetShopDataOfChosenPowerUp(name, 1)) << name;
    }

    const auto popups = UI::MainScreen::Popups::PopupManager::Instance();
    // Time is stopped by hand, so the scale of 1 expected at the end can only come from something
    // that happened after this, between opening and closing the popup.
    Time::SetScale(0);
    popups->OpenBuyPowerUpPopup("NOTHING");
    Step(2);
    const auto popup = popups->ActivePopup();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->FindDescendant("Tile")->IsActiveSelf());
    popup->FindDescendant("CloseButton")->Get<Button>()->Click();
    Step(2);
    EXPECT_FALSE(popups->ActivePopup());
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
