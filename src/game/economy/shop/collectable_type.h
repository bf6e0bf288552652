#pragma once

/// What a counter of the top bar counts.
enum class CollectableType { Coin, Gem, Energy };
