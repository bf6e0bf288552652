#pragma once

/// The steps that a level's difficulty moves along as the player wins and loses.
enum class Difficulties { Easiest, Easy, Normal, Hard, VeryHard, Extreme, Brutal };
