/*
 * Gives battle tests their scene and short ways to read it. StartBattle writes a wave database and
 * a scene as text and loads both under one name. Director, Goals and Outcome dereference the
 * current instance, so a battle has to be loaded before they are called.
 */
#pragma once

#include "engine/ui/text.h"
#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/flow/level_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "support/game_test.h"

/// A test in a battle of the shipped rig, on a flat and empty field.
class RigTest : public GameTest {
protected:
    using Status = UI::CombatOverState::Status;
    static constexpr std::string_view FarOffWave = "{type: RifleMan, soilderCount: 30, coolDownWave: 999}";

    RigTest() { framesPerSecond = 30; }

    /// `with` and `waves` are the insides of a map and of a list.
    void StartBattle(std::string_view with = "", std::string_view waves = FarOffWave, std::string_view nodes = "") {
        // Battle1, then Battle2: a test that starts several battles never reuses the content of an
        // earlier one.
        const std::string name = fmt::format("Battle{}", ++battles);
        AddContent("ScriptObjects/" + name, fmt::format("{{is: AssaultWaveDatabase, AssaultWaves: [{}]}}", waves));
        // Doubled braces are literal ones to fmt, so "goal: Boss" becomes "with: {goal: Boss}".
        LoadScene(fmt::format("- {{use: battle/Rig, with: {{{}}}}}\n"
                              "- {{name: Field, position: [0, -0.5, 50], BoxCollider: {{size: [100, 1, 100]}}}}\n{}",
                              with, nodes),
                  name);
    }

    static Managers::LevelManager& Director() { return *Managers::LevelManager::Instance(); }
    static GoalSystem::GoalManager& Goals() { return *GoalSystem::GoalManager::Instance(); }
    static Status Outcome() { return UI::CombatOverState::Instance()->status; }
    static int32_t Statistic(std::string_view key) { return Managers::StatisticsManager::Instance()->GetInteger(key); }
    static bool Shows(std::string_view words) {
        // The whole text has to match: "+3" is not found in "+30".
        return std::ranges::any_of(Scenes::FindAll<Text>(), [&](Ref<Text> label) { return label->text == words; });
    }

private:
    int32_t battles = 0;
};
