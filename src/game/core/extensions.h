#pragma once

#include <algorithm>

#include "engine/scene/binding.h"
#include "engine/scene/scene_node.h"

class Canvas;

/// Small helpers that many parts of the game share.
namespace Utilities::Extensions {

/// Depth-first below `parent`, which itself is never compared.
inline Ref<SceneNode> FindInAllChildren(Ref<SceneNode> parent, std::string_view childName) {
    return parent->FindDescendant(childName);
}
void DestroyAllChildren(Ref<SceneNode> parent);

/// Not clamped.
float Remap(float input, float minInput, float maxInput, float minOutput, float maxOutput);
float ClampAngle(float angle, float min, float max);
/// Keeps an angle out of the band between `min` and `max`.
float ClampEulerAngles(float angle, float min, float max);
/// Lengths count 16-bit units, as the analytics services do.
std::string ClampString(std::string_view text, int32_t maxLenght, int32_t startIndex = 0);
/// "1234567" gives "1.234.567".
std::string AddDotsToNumber(std::string_view numberString);
/// The percent-chance roll: 0 never passes and 100 always does.
bool CalculateRngChange(float percentage);

/// An index below `count`, from the generator that only shuffling uses.
size_t DrawShuffleIndex(size_t count);

template <class List>
void Shuffle(List& list) {
    for (size_t count = list.size(); count > 1; --count) std::swap(list[DrawShuffleIndex(count)], list[count - 1]);
}

/// A new list of each element's own `Clone()`.
template <class T>
std::vector<std::shared_ptr<T>> Clone(const std::vector<std::shared_ptr<T>>& listToClone) {
    std::vector<std::shared_ptr<T>> clones;
    for (const std::shared_ptr<T>& element : listToClone) clones.push_back(element->Clone());
    return clones;
}

/// -1 when nothing fits.
template <class Items, class Predicate>
int32_t FindIndex(const Items& items, Predicate predicate) {
    const auto found = std::find_if(items.begin(), items.end(), predicate);
    return found == items.end() ? -1 : static_cast<int32_t>(std::distance(items.begin(), found));
}
template <class Items, class T>
int32_t IndexOf(const Items& items, const T& item) {
    return FindIndex(items, [&](const auto& candidate) { return candidate == item; });
}

template <class T>
bool IsBetween(const T& item, const T& start, const T& end) {
    return start <= item && item <= end;
}

bool IsPointerOverUIObject(Ref<Canvas> canvas, Vec2 screenPosition);
bool IsPointerOverUIObject(const std::vector<Ref<Canvas>>& canvases, Vec2 screenPosition);

/// These switch what content wired; handlers added by code go on running.
inline void Mute(Wiring& ev) { ev.SetMuted(true); }
inline void Unmute(Wiring& ev) { ev.SetMuted(false); }

}  // namespace Utilities::Extensions
