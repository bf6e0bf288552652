/*
 * Plays battles as the player and checks shooting, aiming, zoom, reloads, slow motion, power-ups
 * and damage. Tests put level, rank and settings in place, start a battle, feed keys, mouse or
 * finger through InputFeed or call the player controller, and let frames pass before they read the
 * result. The time scale, the zoom flag and the gun in hand are shared state that several features
 * change, and many tests overlap two of these features on purpose to see that each gives back what
 * it took.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/post_volume.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/battle/player/ammunition/fifty_caliber_sniper.h"
#include "game/battle/player/boosters/booster.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/power_ups/bomb_shower_spawner.h"
#include "game/battle/player/power_ups/power_up_spawner.h"
#include "game/battle/player/weapons/automatic_weapon.h"
#include "game/battle/player/weapons/sniper_rifle.h"
#include "game/battle/player/weapons/weapon.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/battle/player/weapons/weapon_stat_template.h"
#include "game/battle/units/battlefield_test.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/core/game_manager.h"
#include "game/core/save/game_data.h"
#include "game/core/settings/common_settings.h"
#include "game/core/settings/scene_settings.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/ranks/ranked_manager.h"
#include "game/progression/ranks/xp_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"

namespace {

using Player::PlayerController;
using Player::WeaponSystem::Weapon;
using Player::WeaponSystem::WeaponManager;

class PlayerTest : public BattlefieldTest {
protected:
    static bool Contains(const std::vector<Ref<SceneNode>>& units, Ref<SceneNode> unit) {
        return std::ranges::find(units, unit) != units.end();
    }
    // Looked up at each call, so that a test which starts several battles does not hold on to the
    // controller of an earlier one.
    static PlayerController& Gunner() { return *PlayerController::Instance(); }
    static Ref<SceneNode> Eye() { return CameraManager::Instance()->MainCamera()->Node(); }

    // No frame passes in here, so the caller has to step or wait before it looks for an effect.
    static void Strike(Key key) {
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
    }
    static int32_t Spent() {
        const auto inventory = Valdrake::Game::Inventory::Instance();
        return inventory->SpentPrimaryAmmo + inventory->SpentSecondaryAmmo;
    }
    // Goes through the gun in hand, so it is of use only while an automatic gun is up.
    static Ref<Player::WeaponSystem::AutomaticWeapon> MachineGun() {
        return Gunner().CurrentWeaponComponent()->Node()->Get<Player::WeaponSystem::AutomaticWeapon>();
    }
    /// Holds the trigger until the gun overheats.
    void Overheat() {
        Gunner().PullTrig();
        // The overheat is waited for rather than timed, so the helper works with any heat limit
        // that is reached within 20 seconds.
        ASSERT_TRUE(WaitUntil([] { return MachineGun()->IsOverheated(); }, 20));
        Gunner().ReleaseTrig();
    }

    /// As its close button would.
    static void ShutPopup() {
        // Does nothing when no popup is up, so it can be called after any press.
        if (const auto popup = UI::MainScreen::Popups::PopupManager::Instance()->ActivePopup()) {
            popup->FindDescendant("CloseButton")->Get<Button>()->Click();
        }
    }

    /// Turns the gun with the mouse, as a steady hand would, until the middle of the view lies on that point.
    bool AimAt(Vec3 point) {
        for (int32_t frame = 0; frame < 200; ++frame) {
            // Taken anew each frame, since turning the gun can move the eye as well as its
            // direction.
            const Vec3 wanted = (point - Eye()->Position()).Normalized();
            const Vec3 seen = Eye()->Forward();
            // Yaw is the shorter way round between two headings, each measured from the z axis
            // toward x. Pitch is the difference between the two elevations.
            const float yaw = DeltaAngle(std::atan2(seen.x, seen.z) * RadiansToDegrees,
                                         std::atan2(wanted.x, wanted.z) * RadiansToDegrees);
            const float pitch = (std::asin(wanted.y) - std::asin(seen.y)) * RadiansToDegrees;
            // At a distance of 100, 0.02 degrees is a miss of about 0.035, small enough for a
            // head.
            if (std::abs(yaw) < 0.02f && std::abs(pitch) < 0.02f) return true;
            const float perPixel = Gunner().DegreesPerMousePixel();
            // Asks for half of the angle that is left: with 10 degrees to go and 0.1 degrees per
            // pixel, the mouse moves 50 pixels. Turning by halves leaves room for smoothed motion
            // still on its way, where the full angle could swing past the point.
            InputFeed::MoveMouse(Vec2{yaw, pitch} * (0.5f / perPixel));
            Step();
        }
        // Not reached within 200 frames. The callers assert on this, since a shot fired anyway
        // would tell nothing.
        return false;
    }
};

TEST_F(PlayerTest, AHitInTheHeadCountsThreeTimesAndInTheLegsHalf) {
    StartBattle("");
    for (const TroopTypes troop : {TroopTypes::Sniper, TroopTypes::Rifleman, TroopTypes::Grenadier,
                                   TroopTypes::Rocketeer, TroopTypes::Flamethrower, TroopTypes::MachineGunner}) {
        SCOPED_TRACE(NameOf(troop));
        const Soldier soldier = Send(troop);
        Step(2);
        const auto health = soldier->Get<EnemyHpController>();
        ASSERT_TRUE(health->HasZones());
        // Zone 0 is the head, 1 the body and 2 the legs. The heights are compared first, because
        // the factors below mean something only if the colliders are in that order.
        const auto& zones = health->DamageAreaColliders;
        EXPECT_GT(zones.at(0)->WorldCenter().y, zones.at(1)->WorldCenter().y) << "the head is above the body";
        EXPECT_GT(zones.at(1)->WorldCenter().y, zones.at(2)->WorldCenter().y) << "and the body above the legs";
        for (const auto& [zone, expected] : {std::pair(0, 30.0f), std::pair(1, 10.0f), std::pair(2, 5.0f)}) {
            // Read again before each hit, so each difference belongs to one zone: the same 10
            // points cost 30, 10 and 5.
            const float before = health->CurrentHP();
            health->TakeDamage(10, zones.at(zone), DamageSource::Player, DamageType::None);
            EXPECT_FLOAT_EQ(before - health->CurrentHP(), expected) << zone;
        }
        Kill(soldier->Node());
    }
}

TEST_F(PlayerTest, TheDeadLeaveEveryListAndAreCreditedByTheHitThatKilledThem) {
    StartBattle();
    const Soldier sniper = Send(TroopTypes::Sniper);
    // He has to be on the list first, or his absence after death would prove nothing.
    ASSERT_TRUE(WaitUntil([&] { return Contains(Registry().EnemyVanillaTransforms(), sniper->Node()); }, 10));
    // He dies with a repeating command in force, which must not keep him on either list or put him
    // back.
    sniper->StartRepeatingSnipeCommand();
    Kill(sniper->Node());
    EXPECT_FALSE(Contains(Registry().EnemyVanillaTransforms(), sniper->Node()));
    EXPECT_FALSE(Contains(Registry().EnemySpecialTransforms(), sniper->Node()));

    const Soldier rifleman = Send(TroopTypes::Rifleman);
    Step(2);
    const auto health = rifleman->Get<EnemyHpController>();
    // The first hit, of 1 point, names the head. The second takes the full health and names no
    // zone, yet the text must still be the one for a headshot.
    health->TakeDamage(1, health->DamageAreaColliders.at(0), DamageSource::Player, DamageType::None);
    health->TakeDamage(health->MaxHP(), DamageSource::Player, DamageType::None);
    Step();
    const auto xp = Managers::XpManager::Instance();
    const std::string headShot = fmt::format("+{}", xp->GetXpAmount(Managers::XpPair::XpType::HeadShot));
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<Text>(), [&](Ref<Text> label) { return label->text == headShot; }))
        << "the XP text goes by where the last aimed round struck, not by the blast that killed";
}

TEST_F(PlayerTest, AScopedKillFromAfarRidesWithTheBulletAndComesBack) {
    struct Shot {
        TroopTypes troop;
        // An index into DamageAreaColliders, where 0 is the head and 1 the body.
        int32_t zone;
        // Whether the time stopper is used while the bullet camera runs, so that two slowdowns
        // overlap.
        bool timeStopperOnTheWay;
    };
    // A flamethrower's fuel tank bursts from a body shot that kills him.
    for (const auto& [troop, zone, timeStopper] :
         {Shot{TroopTypes::Rifleman, 0, false}, Shot{TroopTypes::Flamethrower, 1, false},
          Shot{TroopTypes::Rifleman, 0, true}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", NameOf(troop), zone, timeStopper));
        // Level 4 is fought with the sniper rifle, whose scope and bullet this test follows.
        Game::Levels::LevelProgressManager::Instance()->CurrentLevelID = 4;
        StartBattle("");
        const Soldier soldier = Send(troop);
        Step(2);
        // The mark below is taken once and not followed, so the soldier has to settle in his
        // crouch before it is read.
        soldier->ChangeMovementMode(Enemy::Nav_AI::MovementModes::Crouch);
        Wait(1);
        const auto health = soldier->Get<EnemyHpController>();
        // The body shot has to be the one that kills, so all but 1 point of health is taken
        // beforehand. A shot in the head is left to kill at full health.
        if (zone != 0) health->TakeDamage(health->CurrentHP() - 1, DamageSource::None, DamageType::None);
        const Vec3 mark = health->DamageAreaColliders.at(zone)->WorldCenter();
        ASSERT_GT(Distance(mark, Eye()->Position()), 40);

        Gunner().ToggleZoom();
        Wait(0.6);
        ASSERT_TRUE(*Weapon::IsZoomedIn);
        ASSERT_TRUE(AimAt(mark));
        const auto cameras = CameraManager::Instance();
        Gunner().PullTrig();
        Gunner().ReleaseTrig();
        // A scale under 0.1 is lower than the time stopper's 0.2, so it can only come from the
        // bullet camera.
        ASSERT_TRUE(WaitUntil([] { return Time::Scale() < 0.1f; }, 1)) << "the bullet camera took over";
        EXPECT_FALSE(cameras->MainVirtualCamera()->IsEnabled());
        EXPECT_FALSE(cameras->CrosshairEnabled);
        if (timeStopper) {
            InputFeed::SetKey(Key::Digit1, true);
            InputFeed::SetKey(Key::Digit1, false);
        }

        const auto bullet = Scenes::Find<Player::AmmunitionSystem::Ammunitions::FiftyCaliberSniper>();
        ASSERT_TRUE(bullet && bullet->IsBulletCamRunning());
        // The ride may take up to 5 seconds; what follows is about the state that it leaves
        // behind.
        ASSERT_TRUE(WaitUntil([&] { return !bullet->IsBulletCamRunning(); }, 5));
        // The view goes back to the gun, or to the scope when it is raised again.
        Step(2);
        EXPECT_TRUE(cameras->MainVirtualCamera()->IsEnabled() || *Weapon::IsZoomedIn);
        EXPECT_EQ(Time::Scale(), timeStopper ? 0.2f : 1) << "a time stopper keeps its own pace";
        EXPECT_LE(health->CurrentHP(), 0) << "the round went home";
        // Long enough for the time stopper to run out as well, so from here on all three shots
        // expect the same state.
        Wait(8);
        EXPECT_EQ(Time::Scale(), 1);
        // The scope may or may not have come back up after the ride. It is lowered only if it did,
        // since a toggle would otherwise raise it.
        if (*Weapon::IsZoomedIn) Gunner().ToggleZoom();
        Wait(0.6);
        EXPECT_TRUE(cameras->MainVirtualCamera()->IsEnabled());
        EXPECT_TRUE(cameras->CrosshairEnabled);
    }
}

TEST_F(PlayerTest, TheBombShowerFallsOnTheEnemyAndStops) {
    StartBattle();
    std::vector<Soldier> squad;
    for (int32_t count = 0; count < 4; ++count) squad.push_back(Send(TroopTypes::Rifleman));
    Wait(4);
    // The second power-up slot holds the bomb shower in this battle.
    InputFeed::SetKey(Key::Digit2, true);
    InputFeed::SetKey(Key::Digit2, false);
    const auto shower = BombShowerSpawner::Instance();
    ASSERT_TRUE(WaitUntil([&] { return shower->IsBombarding(); }, 5)) << "after the countdown";
    EXPECT_TRUE(WaitUntil([&] { return !shower->IsBombarding(); }, 10));
    // One hurt soldier is enough: where the single bombs fall is not fixed, but a shower that
    // misses all four did not fall on the enemy.
    EXPECT_TRUE(std::ranges::any_of(squad, [](const Soldier& soldier) {
        return soldier->Get<EnemyHpController>()->CurrentHP() < soldier->Get<EnemyHpController>()->MaxHP();
    }));
}

TEST_F(PlayerTest, AMineAndAClaymoreGoOffUnderASoldierAndABarrelWhenItIsShot) {
    for (const std::string_view kind : {"Mine", "Claymore", "Barrel"}) {
        SCOPED_TRACE(kind);
        // All three places are always given, and the list of kinds picks the one that is built.
        // Mine and claymore lie far out on the soldier's way, the barrel near the player.
        StartBattle(
            fmt::format("{}- {{use: battle/Boosters, with: {{kinds: [{}], mine: [0, 57], claymore: [0, 55], "
                        "barrel: [0, 16]}}}}",
                        Lines, kind));
        const auto booster = Scenes::Find<Player::BoosterSystem::Booster>();
        ASSERT_TRUE(booster);
        const Soldier soldier = Send(TroopTypes::Rifleman);
        const auto health = soldier->Get<EnemyHpController>();
        if (kind == "Barrel") {
            Wait(1);
            EXPECT_TRUE(booster) << "a barrel waits for a shot";
            ASSERT_TRUE(AimAt(booster->Node()->Position() + Vec3::Up * 0.5f));
            // The reference turns false once the barrel is destroyed, so the shooting stops with
            // the hit that sets it off, after ten shots at the latest.
            for (int32_t shot = 0; shot < 10 && booster; ++shot) {
                Gunner().PullTrig();
                Step();
                Gunner().ReleaseTrig();
                Wait(0.3);
            }
        } else {
            // Nobody fires here: in these four seconds the soldier has to set off the charge by
            // walking up to it.
            Wait(4);
            EXPECT_LT(health->CurrentHP(), health->MaxHP()) << "the blast caught him";
        }
        EXPECT_FALSE(booster) << "and it is spent";
    }
}

TEST_F(PlayerTest, NoOrderOfPressesLeavesTheGunStuck) {
    using enum Key;
    // Nine keys, picked by index below, so a key added here also needs the upper end of the dice
    // raised by one.
    constexpr std::array Keys{R, Q, E, Escape, Digit1, Digit2, Digit3, Space, Backspace};
    const auto strike = [](Key key) {
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
    };
    // The seed fixes the whole run of presses and pauses, so the seed in the trace is enough to
    // play a failing run again.
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        Managers::RankedManager::Instance()->AddXp(1'000'000);
        // Rank and energy make a secondary gun available, so that Q really swaps guns during the
        // run.
        WeaponManager::SetSecondaryWeaponEnergy(5);
        // Every other run, the binoculars come into it.
        StartBattle(Lines, 0, "Survive", seed % 2 ? "" : "powerUps: [SoloBomb, TimeStopper, MultipleBomb]");
        // A reserve far beyond what the run can fire, so that a gun which stays silent at the end
        // is stuck and not empty.
        Valdrake::Game::Inventory::Instance()->PrimaryAmmo = 100000;
        const auto eye = CameraManager::Instance()->MainCamera();
        const Vec3 middle = eye->WorldToScreen(Eye()->Position() + Eye()->Forward() * 50);
        // Puts the pointer on the spot the player looks at, so that it has a known place whenever
        // a press sets it free.
        InputFeed::PlacePointer({middle.x, middle.y});
        RandomStream dice(seed);
        for (int32_t press = 0; press < 400; ++press) {
            // The upper end is left out: 0 to 3 work a mouse button, 4 pauses, and 5 to 13 pick
            // one of the nine keys.
            const int32_t choice = dice.Range(0, 14);
            if (choice < 4) {
                // 0 presses the left button and 1 releases it; 2 and 3 do the same for the right.
                // Nothing pairs them, so a button can stay down through many other presses.
                InputFeed::SetButton(choice < 2 ? MouseButton::Left : MouseButton::Right, choice % 2 == 0);
            } else if (choice == 4) {
                // A pause, and back.
                strike(P);
                Step(dice.Range(1, 40));
                strike(P);
            } else {
                strike(Keys.at(choice - 5));
            }
            // Gaps of 1 to 39 frames let a press land in the middle of a reload, a swap or a zoom
            // as well as after it.
            Step(dice.Range(1, 40));
            // A popup that asks to buy is soon shut.
            if (dice.Range(0, 2) == 0) ShutPopup();
        }

        // A player lets go, shuts a popup, resumes and puts the binoculars down.
        InputFeed::SetButton(MouseButton::Left, false);
        InputFeed::SetButton(MouseButton::Right, false);
        Step(2);
        ShutPopup();
        Step(2);
        // The same key pauses and resumes, so it is pressed only if the run ended in a pause.
        if (Time::Scale() == 0) strike(P);
        strike(Backspace);
        // Gives whatever the last presses set going time to run out, so that what is still wrong
        // afterwards is lasting.
        Wait(20);
        ASSERT_EQ(Time::Scale(), 1);
        ASSERT_TRUE(Gunner().ActiveWeaponTransform()->IsActive());
        EXPECT_TRUE(Gunner().CanUseWeapon());
        EXPECT_FALSE(Gunner().IsSwapping());
        EXPECT_TRUE(CameraManager::Instance()->MainVirtualCamera()->IsEnabled());
        EXPECT_FALSE(*Weapon::IsZoomedIn);

        const auto inventory = Valdrake::Game::Inventory::Instance();
        const int32_t spent = inventory->SpentPrimaryAmmo + inventory->SpentSecondaryAmmo;
        InputFeed::SetButton(MouseButton::Left, true);
        Wait(4);
        InputFeed::SetButton(MouseButton::Left, false);
        EXPECT_GT(inventory->SpentPrimaryAmmo + inventory->SpentSecondaryAmmo, spent) << "the gun fires";
        InputFeed::SetButton(MouseButton::Right, true);
        Wait(1);
        EXPECT_TRUE(*Weapon::IsZoomedIn) << "and zooms";
        // Lets go of the zoom and gives it a second to end before the next seed starts its battle.
        InputFeed::SetButton(MouseButton::Right, false);
        Wait(1);
    }
}

TEST_F(PlayerTest, AnEmptyGunTakesTheLastRoundsLeftShortOfAMagazine) {
    StartBattle();
    const auto gun = Gunner().CurrentWeaponComponent();
    const auto inventory = Valdrake::Game::Inventory::Instance();
    gun->BulletsInMagazine = 2;
    inventory->PrimaryAmmo = 5;
    // The remainder is set to match the two lines above: 2 in the magazine and 5 in reserve.
    inventory->SetRemainderPrimaryAmmo(7);
    // One pull is enough to use up the two rounds. The reload then moves all 5 from the reserve,
    // which leaves it at 0 although the magazine is not full.
    Gunner().PullTrig();
    Step();
    Gunner().ReleaseTrig();
    ASSERT_TRUE(WaitUntil([&] { return gun->IsReloading(); }, 2)) << "by itself";
    ASSERT_TRUE(WaitUntil([&] { return !gun->IsReloading(); }, 10));
    EXPECT_EQ(gun->BulletsInMagazine, 5);
    EXPECT_EQ(inventory->PrimaryAmmo, 0);
}

TEST_F(PlayerTest, AnOverheatOnTheFirstShotEndsTheFireAndCools) {
    StartBattle();
    const auto gun = MachineGun();
    auto& stats = *gun->UsedWeaponStatTemplate;
    // The limit becomes one and a half shot intervals, for instance 0.15 s at 0.1 s between
    // rounds, and the former value is kept for the way back.
    const float overheat =
        std::exchange(stats.OverheatTime, 1.5f * Weapon::RPMtoRate(static_cast<float>(stats.FireRate)));
    // The gun takes its limit from the template here. The template gets its own value back right
    // after, so the change stays with this gun, and the three steps have to keep this order.
    gun->Initialize();
    stats.OverheatTime = overheat;

    const int32_t before = Spent();
    Gunner().PullTrig();
    Step(3);
    EXPECT_TRUE(gun->IsOverheated());
    EXPECT_EQ(Spent() - before, 1);
    Wait(0.5);
    EXPECT_EQ(Spent() - before, 1) << "the gun is locked";
    const auto sources = gun->Node()->GetAllInChildren<AudioSource>();
    // Only looping sources count, since the sound of the single round may still be ringing out.
    EXPECT_TRUE(std::ranges::none_of(sources, [](const auto& source) { return source->loop && source->IsPlaying(); }))
        << "and its loop is silent";
    // Still held, it fires again once cool, and at this heat locks at once again.
    EXPECT_TRUE(WaitUntil([&] { return Spent() - before == 2; }, stats.CoolDownTime + 1)) << "it cools and resumes";
    Gunner().ReleaseTrig();
    EXPECT_TRUE(gun->IsOverheated());
}

TEST_F(PlayerTest, AGunPutAwayForTheBinocularsStillCools) {
    StartBattle(Lines, 0, "Survive", "powerUps: [SoloBomb]");
    Overheat();
    Strike(Key::Digit1);
    // An inactive gun node is the state under test: cooling has to go on although the gun itself
    // is switched off.
    ASSERT_TRUE(WaitUntil([] { return !Gunner().ActiveWeaponTransform()->IsActive(); }, 2));
    Wait(1);
    Strike(Key::Backspace);
    ASSERT_TRUE(WaitUntil([] { return Gunner().ActiveWeaponTransform()->IsActive(); }, 2));
    // The limit runs from the gun's return, so a full cooldown and a second more will do. A gun
    // whose cooling was cut off for good would never pass.
    EXPECT_TRUE(WaitUntil([] { return !MachineGun()->IsOverheated(); },
                          MachineGun()->UsedWeaponStatTemplate->CoolDownTime + 1));
}

TEST_F(PlayerTest, ARefusedSwapGivesTheAimBack) {
    Managers::RankedManager::Instance()->AddXp(1'000'000);
    WeaponManager::SetSecondaryWeaponEnergy(5);
    StartBattle();
    const auto gun = Gunner().CurrentWeaponComponent();
    // Makes room in the magazine, so that the reload has something to do and is still under way
    // when the swap is asked for.
    gun->BulletsInMagazine -= 10;
    Gunner().Reload();
    ASSERT_TRUE(WeaponManager::Instance()->IsWeaponOnReload);
    Gunner().SwitchBetweenWeapons(Weapon::WeaponCategory::Secondary);
    // Time enough for a swap to have gone through, had it been accepted during the reload.
    Wait(1);
    EXPECT_FALSE(Gunner().IsSwapping());
    EXPECT_EQ(Gunner().CurrentWeaponComponent(), gun);
    // A swap holds the aim while it lasts, so a refused one is judged by whether the mouse still
    // turns the gun.
    const float yaw = Gunner().ActiveWeaponTransform()->LocalRotation().EulerAngles().y;
    InputFeed::MoveMouse({200, 0});
    Step(3);
    EXPECT_NE(Gunner().ActiveWeaponTransform()->LocalRotation().EulerAngles().y, yaw) << "the gun turns";
}

TEST_F(PlayerTest, TheMouseTurnsTheGunAsFarZoomedInAsNotAndInSlowMotionAsAtFullSpeed) {
    StartBattle();
    Managers::GameManager::Instance()->GetSettingValue()->sensitivityValue = 4;
    // The value was written straight into the settings, so the change has to be announced before
    // the aim follows it.
    SceneSettings::InvokeDataChanged();
    // The slider's 4 is 5.175, ten times that for a mouse; a frame turns by frame time x sensitivity x axis x 3, and
    // the smoothing holds half of it back. The hand's 40 pixels make frame time x axis = 40 x AxisPerPixelPerSecond.
    const float expected = 51.75f * 40 * Input::AxisPerPixelPerSecond * 3 / 2;
    const auto yaw = [] { return Gunner().ActiveWeaponTransform()->LocalRotation().EulerAngles().y; };
    for (const auto& [zoomed, scale] : {std::pair{false, 1.0f}, {true, 1.0f}, {true, 0.2f}, {false, 0.2f}}) {
        // Toggles only when the state differs from the one wanted, as each case goes on from the
        // one before.
        if (*Weapon::IsZoomedIn != zoomed) Gunner().ToggleZoom();
        Time::SetScale(scale);
        // Lets the smoothed rest of the former move die down, or it would be added to the turn
        // measured next.
        Step(3);
        const float before = yaw();
        InputFeed::MoveMouse({40, 0});
        Step();
        // The same angle is expected in all four cases, so neither zoom nor time scale enters into
        // it. DeltaAngle takes care of a yaw that passes from 359 to 1 between the readings.
        EXPECT_NEAR(DeltaAngle(before, yaw()), expected, 0.01f)
            << (zoomed ? "zoomed in" : "zoomed out") << " at " << scale;
        EXPECT_EQ(*Weapon::IsZoomedIn, zoomed);
    }
}

TEST_F(PlayerTest, AFingerTurnsTheGunSlowerZoomedInByTheZoomMultiplier) {
    StartBattle();
    CommonSettings& common = CommonSettingsManager::CommonSettingsInstance();
    // In this mode the pointer with the left button down acts as a finger on the screen.
    common.CurrentControlMode = ControlMode::MobilePan;
    common.CounterDragEnabled = false;
    Managers::GameManager::Instance()->GetSettingValue()->sensitivityValue = 4;
    SceneSettings::InvokeDataChanged();
    // A frame turns by frame time x sensitivity x dx x 12, dx being the move in screen widths of an inch x 1.6; the
    // smoothing holds half of it back.
    const float dx = 40 / (Screen::Size().x / Screen::Dpi()) * 1.6f;
    // On a screen 1920 pixels wide at 96 dots an inch, which is 20 inches, dx is 40 / 20 x 1.6 =
    // 3.2. A frame of 1/30 s then turns the gun by 5.175 x 3.2 x 12 / 2 / 30, about 3.3 degrees.
    const float expected = Time::UnscaledDelta() * 5.175f * dx * 12 / 2;
    const auto yaw = [] { return Gunner().ActiveWeaponTransform()->LocalRotation().EulerAngles().y; };
    for (const bool zoomed : {false, true}) {
        if (zoomed) Gunner().ToggleZoom();
        InputFeed::PlacePointer({100, Screen::Size().y / 2});
        InputFeed::SetButton(MouseButton::Left, true);
        // The finger rests for two frames before the yaw is read, so that only the 40 pixels lie
        // between the two readings.
        Step(2);
        const float before = yaw();
        InputFeed::MoveMouse({40, 0});
        Step();
        InputFeed::SetButton(MouseButton::Left, false);
        Step(2);
        // Read two frames after the finger is lifted, and still half the turn is expected: the
        // half that was held back must not follow later.
        EXPECT_NEAR(DeltaAngle(before, yaw()), zoomed ? expected / common.ZoomMultiplier : expected, 0.01f);
    }
    EXPECT_TRUE(*Weapon::IsZoomedIn);
}

TEST_F(PlayerTest, ClicksAndKeysDoNothingWhilePausedBehindTheBinocularsOrOverTheHud) {
    StartBattle(Lines, 0, "Survive", "powerUps: [SoloBomb]");
    const auto gun = Gunner().CurrentWeaponComponent();
    // With room in the magazine, a reload that slipped through could really start.
    gun->BulletsInMagazine -= 10;
    const int32_t before = Spent();
    // Tries to fire, to reload and to swap. It checks nothing itself; the checks after each use
    // and at the end tell whether something got through.
    const auto tryEverything = [&] {
        InputFeed::SetButton(MouseButton::Left, true);
        Step(3);
        InputFeed::SetButton(MouseButton::Left, false);
        Strike(Key::R);
        Strike(Key::Q);
        Step(3);
    };
    Strike(Key::P);
    Step(2);
    // Asserted before the presses and again after the pause, since without a real pause they would
    // be ordinary input.
    ASSERT_EQ(Time::Scale(), 0);
    tryEverything();
    Strike(Key::P);
    Step(2);
    ASSERT_EQ(Time::Scale(), 1);

    // A right click pressed in the pause is ignored, and so is its release, which leaves a zoom alone.
    Gunner().ToggleZoom();
    Wait(0.6);
    ASSERT_TRUE(*Weapon::IsZoomedIn);
    Strike(Key::P);
    Step(2);
    InputFeed::SetButton(MouseButton::Right, true);
    Step(2);
    Strike(Key::P);
    Step(2);
    // The release comes once the game runs again, although its press fell in the pause. Acting on
    // it alone would end the zoom.
    InputFeed::SetButton(MouseButton::Right, false);
    Wait(0.6);
    EXPECT_TRUE(*Weapon::IsZoomedIn);
    // Lowers the scope before the binoculars are raised, so that the next tries start from an
    // unzoomed gun.
    Gunner().ToggleZoom();
    Wait(0.6);
    Strike(Key::Digit1);
    ASSERT_TRUE(WaitUntil([] { return !Gunner().ActiveWeaponTransform()->IsActive(); }, 2));
    tryEverything();
    // Aiming with the binoculars has to come about even though the keys were tried while the gun
    // was being put away.
    ASSERT_TRUE(
        WaitUntil([] { return Player::PowerUpSystem::PowerUpSpawner::Instance()->DesignationModeActivated; }, 2));
    Strike(Key::Backspace);
    ASSERT_TRUE(WaitUntil([] { return Gunner().ActiveWeaponTransform()->IsActive(); }, 2));

    // A free pointer over a control of the HUD works that control only.
    Strike(Key::Escape);
    Step(2);
    // Escape has set the pointer free. It now lies over the zoom button, where R must not reach
    // the gun.
    InputFeed::PlacePointer(UiRect::Of(Scenes::FindNode("Zoom_Button"))->ScreenBounds().Center());
    Step(2);
    Strike(Key::R);
    Step(3);
    EXPECT_FALSE(gun->IsReloading());
    // The click takes the pointer back, as any click does.
    tryEverything();
    // Compared with the count taken before the first try, so it speaks for the pause, the
    // binoculars and the HUD together.
    EXPECT_EQ(Spent(), before);
    EXPECT_EQ(Gunner().CurrentWeaponComponent(), gun) << "with no secondary gun to take";
}

TEST_F(PlayerTest, TheTimeStopperEndsWithoutEndingAPause) {
    StartBattle();
    Strike(Key::Digit1);
    Step(2);
    ASSERT_EQ(Time::Scale(), 0.2f);
    Strike(Key::P);
    // Nine seconds outlast the time stopper, which must end inside the pause without setting the
    // time going again.
    Wait(9);
    EXPECT_EQ(Time::Scale(), 0);
    Strike(Key::P);
    Step(2);
    // Resuming gives full speed and not the 0.2 from before the pause, because the slow motion ran
    // out in the meantime.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(*PlayerController::TimeFlow, PlayerController::TimeSpeed::Normal);
}

TEST_F(PlayerTest, ATimeStopperOutlivesItsBattleAndStillEnds) {
    StartBattle();
    Strike(Key::Digit1);
    Step(2);
    ASSERT_EQ(*PlayerController::TimeFlow, PlayerController::TimeSpeed::SlowMotion);
    LoadGameScene();
    // Neither 0.2 nor 1, so a time stopper that wrote either value into the new scene would be
    // noticed.
    Time::SetScale(0.5f);
    Wait(9);
    EXPECT_EQ(*PlayerController::TimeFlow, PlayerController::TimeSpeed::Normal);
    EXPECT_EQ(Time::Scale(), 0.5f) << "the next scene's pace is its own";
}

TEST_F(PlayerTest, AnEmptyGunTemplateLeavesTheGunInHand) {
    StartBattle();
    const auto gun = Gunner().CurrentWeaponComponent();
    // Announces a change to no gun at all. The gun in hand must neither be replaced nor switched
    // off.
    WeaponManager::ActiveWeaponChanged->Raise(Template{});
    Step(2);
    EXPECT_EQ(Gunner().CurrentWeaponComponent(), gun);
    EXPECT_TRUE(Gunner().ActiveWeaponTransform()->IsActive());
}

TEST_F(PlayerTest, TheSceneLooksAsItDidOnceScopeAndSlowMotionHaveBothEnded) {
    // The two effects overlap and end in both orders: first the scope before the slow motion, then
    // the slow motion before the scope.
    for (const bool scopeLast : {false, true}) {
        Game::Levels::LevelProgressManager::Instance()->CurrentLevelID = 4;
        StartBattle();
        const auto volume = Scenes::Find<PostVolume>();
        // Kept from before either effect. An effect that begins during the other must not take the
        // other's look for the original and leave it behind.
        const auto original = volume->profile;
        Gunner().ToggleZoom();
        Wait(0.6);
        Strike(Key::Digit1);
        Step(2);
        ASSERT_EQ(*PlayerController::TimeFlow, PlayerController::TimeSpeed::SlowMotion);
        if (!scopeLast) Gunner().ToggleZoom();
        // The slow motion ends by itself within these eight seconds, while the scope stays up
        // until it is toggled.
        Wait(8);
        if (scopeLast) Gunner().ToggleZoom();
        Wait(0.6);
        EXPECT_EQ(volume->profile, original) << scopeLast;
    }
}

}  // namespace
