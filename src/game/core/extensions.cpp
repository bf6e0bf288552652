/*
 * Shared helpers for angles, text, chance rolls, shuffling and pointer tests. They keep no state
 * except the shuffle generator, which is separate from the one behind the chance roll.
 */
#include "game/core/extensions.h"

#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"

namespace Utilities::Extensions {
namespace {

constexpr float FullTurn = 360;

/// Follows the launch seed rather than the clock, so that a seeded run repeats.
struct ShuffleStream : RandomStream {
    // The complement gives this stream another seed than the launch seed itself, so it doesn't
    // mirror a stream that starts from the plain value.
    ShuffleStream() : RandomStream(~Application::Options().seed) {}
};
PerRun<ShuffleStream> rng;

/// How many 16-bit units the character that begins with this UTF-8 byte takes; 0 for a byte inside a character.
int32_t UnitsOfLeadByte(char byte) {
    // Lead bytes from 0xF0 start a four-byte character, which UTF-16 stores as a surrogate pair,
    // hence 2.
    const auto bits = static_cast<uint8_t>(byte);
    if ((bits & 0xC0) == 0x80) return 0;
    return bits >= 0xF0 ? 2 : 1;
}

}  // namespace

void DestroyAllChildren(Ref<SceneNode> parent) {
    for (const Ref<SceneNode>& child : parent->Children()) child->Destroy();
}

float Remap(float input, float minInput, float maxInput, float minOutput, float maxOutput) {
    // Remap(5, 0, 10, 100, 200) gives 150, and an input of 15 gives 250. The input bounds must
    // differ, since their difference is the divisor.
    return (input - minInput) * (maxOutput - minOutput) / (maxInput - minInput) + minOutput;
}

float ClampAngle(float angle, float min, float max) {
    // Takes off one turn at most: -400 becomes -40 before the clamp.
    if (angle < -FullTurn) angle += FullTurn;
    if (angle > FullTurn) angle -= FullTurn;
    return Clamp(angle, min, max);
}

float ClampEulerAngles(float angle, float min, float max) {
    if (angle < 0) {
        angle += FullTurn;
    } else if (angle > FullTurn) {
        angle = std::fmod(angle, FullTurn);
    }
    if (!IsBetween(angle, std::min(min, max), std::max(min, max))) return angle;
    // With a band from 60 to 300, 100 goes to 60 and 250 to 300; 180 is equally far from both and
    // goes to `min`.
    return std::abs(angle - min) <= std::abs(angle - max) ? min : max;
}

std::string ClampString(std::string_view text, int32_t maxLenght, int32_t startIndex) {
    std::string clamped;
    int32_t units = 0;
    for (const char byte : text) {
        units += UnitsOfLeadByte(byte);
        // Continuation bytes add 0 units, so they share the fate of their lead byte and no
        // character is cut in half.
        if (units > startIndex && units <= startIndex + maxLenght) clamped += byte;
    }
    return units > maxLenght ? clamped : std::string(text);
}

std::string AddDotsToNumber(std::string_view numberString) {
    constexpr int32_t GroupSize = 3;
    std::string grouped(numberString);
    // Works from the right so that an insertion never shifts a position still to come: "1234567"
    // gets its dots at 4, then at 1.
    for (int32_t at = Count(grouped) - GroupSize; at > 0; at -= GroupSize) grouped.insert(static_cast<size_t>(at), ".");
    return grouped;
}

bool CalculateRngChange(float percentage) {
    const float draw = Random::Range(0.0f, 100.0f);
    // The strict comparison makes 0 fail even on a draw of 0, and the test for 100 lets a draw of
    // exactly 100 pass.
    return percentage == 100 || draw < percentage;
}

bool IsPointerOverUIObject(Ref<Canvas> canvas, Vec2 screenPosition) { return canvas->HitTest(screenPosition); }

bool IsPointerOverUIObject(const std::vector<Ref<Canvas>>& canvases, Vec2 screenPosition) {
    return std::ranges::any_of(canvases, [&](Ref<Canvas> canvas) { return canvas->HitTest(screenPosition); });
}

size_t DrawShuffleIndex(size_t count) { return static_cast<size_t>(rng->Range(0, static_cast<int32_t>(count))); }

}  // namespace Utilities::Extensions
