#pragma once

/// What a counter of the top bar counts.
enum class CollectableType { Coin, Gem, Energy };

template <class T>
T ByKind(CollectableType type, const T& coin, const T& gem, const T& energy) {
    return type == CollectableType::Coin ? coin : type == CollectableType::Gem ? gem : energy;
}
