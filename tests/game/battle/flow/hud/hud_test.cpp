/*
 * Plays short battles and checks what the HUD shows: the crosshair's color, damage arcs, edge
 * arrows, info boxes, power-up buttons and compass marks. Most tests start a battle, drive a
 * manager or a key directly, and then read scene nodes. Where a change takes effect over frames, a
 * Step or Wait stands between the action and its check, so shortening one can make a check read
 * the former state.
 */
#include "engine/input/input_feed.h"
#include "engine/ui/image.h"
#include "game/battle/flow/hud/circular_damage_indicator_manager.h"
#include "game/battle/flow/hud/combat_panel.h"
#include "game/battle/flow/hud/compass_point.h"
#include "game/battle/flow/hud/indicators/indicator.h"
#include "game/battle/flow/hud/info_box_in_game.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/flow/power_up_bar/powerup_selector.h"
#include "game/battle/flow/rig_test.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/core/loading/fade_out.h"
#include "game/progression/ranks/xp_manager.h"

namespace {

class HudTest : public RigTest {
protected:
    static Ref<SceneNode> Eye() { return CameraManager::Instance()->MainCamera()->Node(); }

    // Press and release are fed without a frame between them; the three frames that follow let the
    // battle act on the key before the caller checks.
    void Strike(Key key) {
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
        Step(3);
    }
};

TEST_F(HudTest, TheCrosshairTellsWhatIsUnderIt) {
    StartBattle("", FarOffWave,
                "- {name: Mark, layer: Damageables, position: [0, -50, 0], SphereCollider: {radius: 2}}");
    const auto color = [&] {
        Step(4);
        return Scenes::FindNode("Crosshair")->FindChild("Middle")->Get<Image>()->color;
    };
    EXPECT_EQ(color(), Color::White);

    const auto mark = Scenes::FindNode("Mark");
    // Until now the mark lay 50 below the ground, so the first reading was the color with nothing
    // under the crosshair.
    mark->SetPosition(Eye()->Position() + Eye()->Forward() * 20);
    for (const auto& [tag, expected] :
         {std::pair{"SoftTarget", Color::Red}, {"Allied", Color::Green}, {"Untagged", Color::Green}}) {
        mark->tag = tag;
        EXPECT_EQ(color(), expected) << tag;
    }
}

TEST_F(HudTest, AHitArcLiesTowardWhoeverShot) {
    StartBattle("", FarOffWave, "- {name: Shooter}");
    const auto shooter = Scenes::FindNode("Shooter");
    const Vec2 center = Scenes::FindNode("DamageArcs")->Position().XY();
    for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        // The side's y becomes world z: {0, 1} puts the shooter 60 units along z, and his arc is
        // then expected above the center.
        shooter->SetPosition(Eye()->Position() + Vec3{side.x, 0, side.y} * 60);
        Managers::CircularDamageIndicatorManager::Instance()->SummonDamageIndicator(shooter);
        Step();
        const auto arc = Scenes::Find<FadeOut>()->Node();
        EXPECT_GT(Dot((arc->Position().XY() - center).Normalized(), side), 0.99f);
        EXPECT_GT(Dot(arc->Up().XY(), side), 0.99f);
        // The arc has to be gone before the next side is tried, since Find returns a single
        // FadeOut and could otherwise return the old one.
        Wait(1.7);
        ASSERT_FALSE(Scenes::Find<FadeOut>());
    }
}

TEST(IndicatorTest, AnArrowAtAnyEdgePointsAtItsTarget) {
    constexpr Rect Room{{50, 50}, {950, 550}};
    // These lie beyond the top, the bottom, the left and the right of the room, and the last,
    // {1500, -90}, beyond two edges at once.
    for (const Vec2 target :
         {Vec2{200, 900}, {800, 900}, {200, -300}, {800, -300}, {-400, 100}, {1500, 500}, {1500, -90}}) {
        const auto [position, turn] = Indicator::Place(target, target, Room);
        EXPECT_TRUE(Room.Contains(position));
        // An arrow with a turn of 0 points down, so turning Down by the result gives the direction
        // that the player sees.
        const Vec2 pointing = (Rotation::Euler(0, 0, turn) * Vec3::Down).XY();
        EXPECT_GT(Dot(pointing, (target - position).Normalized()), 0.999f) << target.x << ", " << target.y;
    }
    EXPECT_EQ(Indicator::Place({300, 320}, {300, 300}, Room).turn, 0);
}

TEST_F(HudTest, HeadshotsShareABoxUntilASilenceAndCountOnThroughTheBattle) {
    StartBattle();
    const int32_t xp = Managers::XpManager::Instance()->GetXpAmount(Managers::XpPair::XpType::HeadShot);
    const auto headshotAfter = [&](double seconds) {
        Wait(seconds);
        InfoBoxInGame::Instance()->CreateInfoBox("HEADSHOT", InfoBoxItem::MessageType::headshot, Color::White,
                                                 InfoBoxInGame::InfoBoxPosition::Top, 1);
    };
    // The box adds up: at 10 XP a headshot it reads +30 after these three, and the one after the
    // silence reads +40, although it is a new box.
    for (int32_t shot = 0; shot < 3; ++shot) headshotAfter(3);
    EXPECT_TRUE(Shows(fmt::format("+{}", 3 * xp)));
    EXPECT_EQ(Scenes::FindAll<InfoBoxItem>().size(), 1u);

    Wait(6);
    EXPECT_FALSE(Scenes::Find<InfoBoxItem>());
    headshotAfter(0);
    EXPECT_TRUE(Shows(fmt::format("+{}", 4 * xp)));
}

TEST_F(HudTest, PowerUpsShareACooldownThatAPauseStops) {
    using enum PowerUpButtonManager::PowerupType;
    StartBattle("powerUps: [MedicKit, ExplosiveAmmo]");
    const auto bar = PowerUpButtonManager::Instance();
    Player::PlayerManagerSingleton::Instance()->TakeDamage(50, false, Eye());
    Strike(Key::Digit1);
    Strike(Key::Digit2);
    // The first key spent a medic kit; explosive ammo stays at 2 because its key came three frames
    // later, within the shared cooldown.
    EXPECT_EQ(bar->GetPowerupCount(MedicKit), 1);
    EXPECT_EQ(bar->GetPowerupCount(ExplosiveAmmo), 2);

    Strike(Key::P);
    // These ten seconds of pause must not count toward the cooldown, while three seconds after
    // resuming have to be enough to end it.
    Wait(10);
    UI::CombatPanel::Instance()->DeactivePauseButton();
    EXPECT_TRUE(bar->ButtonsAreOnCooldown);
    Wait(3);
    Strike(Key::Digit2);
    EXPECT_EQ(bar->GetPowerupCount(ExplosiveAmmo), 1);
    // The statistic keeps the count that the battle began with, even after one has been used.
    EXPECT_EQ(Statistic("LevelStartingExplosiveAmmoCount"), 2);
}

}  // namespace

namespace {

TEST_F(HudTest, ABoxSentUpLeavesWithTheOthersAndOneDestroyedGoesIn3Seconds) {
    StartBattle();
    const auto messages = InfoBoxInGame::Instance();
    const auto box = [&](std::string_view words) {
        messages->CreateInfoBox(std::string(words), InfoBoxItem::MessageType::threealliedleft, Color::White,
                                InfoBoxInGame::InfoBoxPosition::Top, 30);
        // Takes the last box found for the one just made, so it relies on the boxes being listed
        // in the order of their making.
        return Scenes::FindAll<InfoBoxItem>().back();
    };
    const auto boxes = messages->Node();
    const auto risen = box("LOSING SOS!");
    const auto destroyed = box("LOSING GET HELP!");
    messages->MoveUp(risen, 0.5f);
    messages->DestroyItem(destroyed);
    // The move takes 0.5 seconds: at 0.4 the box still belongs to the list, and at 0.9 it hangs
    // under Leaving, level with Up.
    Wait(0.4);
    EXPECT_EQ(risen->Node()->Parent(), boxes);
    Wait(0.5);
    EXPECT_EQ(risen->Node()->Parent(), boxes->FindChild("Leaving"));
    EXPECT_EQ(UiRect::Of(risen->Node())->AnchoredPosition().y,
              UiRect::Of(boxes->FindChild("Up"))->AnchoredPosition().y);

    // This makes 2.9 seconds since DestroyItem, and the next wait makes 3.1, so the two checks
    // enclose the 3 seconds closely.
    Wait(2.0);
    EXPECT_TRUE(destroyed);
    Wait(0.2);
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(risen);
    Wait(0.5);
    EXPECT_FALSE(risen);
}

TEST_F(HudTest, ACompassPointWithoutAMarkMakesOneWhenDisabledAndNoneWhenItsUnitLeaves) {
    StartBattle("", FarOffWave,
                "- {name: Unit, position: [0, 0, 40], CompassPoint: {}}\n"
                "- {name: Pooled, position: [0, 0, 40], CompassPoint: {}}");
    const auto compass = Scenes::FindNode("Compass");
    const auto marks = [&] {
        return std::ranges::count_if(compass->Children(),
                                     [](Ref<SceneNode> child) { return child->Name().starts_with("GroundMark"); });
    };
    // Switching the node off must make no mark, while DisableCompassPoint makes one, and a second
    // call must not add another.
    Scenes::FindNode("Pooled")->SetActive(false);
    Step();
    EXPECT_EQ(marks(), 0);
    const auto point = On<CompassPoint>("Unit");
    point->DisableCompassPoint();
    ASSERT_EQ(marks(), 1);
    point->DisableCompassPoint();
    EXPECT_EQ(marks(), 1);
}

TEST_F(HudTest, AButtonFaceShowsItsCountOrTheAddSignInEitherStyle) {
    StartBattle("powerUps: [MedicKit, ExplosiveAmmo]");
    for (const char* name : {"MedicKit", "ExplosiveAmmo"}) {
        const auto button = Scenes::FindNode(name);
        const auto face = button->Get<Assets::Scripts::UI::Button::PowerupSelector>();
        for (const int32_t count : {0, 2}) {
            face->SetCount(count);
            // Both labels are first set the wrong way round for the count, so the checks pass only
            // if ChangeTemplate itself puts them right.
            button->FindDescendant("Count")->SetActive(count == 0);
            button->FindDescendant("Add")->SetActive(count != 0);
            face->ChangeTemplate(1);
            EXPECT_EQ(button->FindDescendant("Count")->IsActiveSelf(), count != 0) << name;
            EXPECT_EQ(button->FindDescendant("Add")->IsActiveSelf(), count == 0) << name;
        }
    }
}

}  // namespace
