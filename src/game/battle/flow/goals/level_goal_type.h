#pragma once

/// What wins a level.
enum class LevelGoalType { KillEnemies, PassLimit, Survive, Boss, TimedBoss };
