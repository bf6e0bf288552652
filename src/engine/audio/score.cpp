/*
 * Reads a line of music word by word. Each word except a bar line moves the grid on by its steps,
 * and the notes of a chord share one start. One bad word fails the whole line.
 */
#include "engine/audio/score.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

constexpr float SoftHitLevel = 0.45f;

std::optional<float> PitchRatio(const std::string& name) {
    // A letter's place is its number of semitones above C: D is 2, A is 9.
    constexpr std::string_view semitones = "C D EF G A B";
    constexpr int a4 = 4 * 12 + 9;
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '9') return {};
    const size_t letter = semitones.find(name.front());
    if (letter == std::string_view::npos) return {};
    int note = (name.back() - '0') * 12 + static_cast<int>(letter);
    if (name.size() == 3) {
        if (name[1] != '#' && name[1] != 'b') return {};
        note += name[1] == '#' ? 1 : -1;
    }
    // C4 is 48, 9 below the 57 of A4, so its ratio is 2^(-9/12), about 0.59.
    return std::exp2(static_cast<float>(note - a4) / 12);
}

}  // namespace

std::optional<Score> Score::Parse(std::string_view text) {
    Score score;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const size_t colon = word.find(':');
        // atoi gives 0 for what is not a number, so "D3:x" is refused below.
        const int steps = colon == std::string::npos ? 1 : std::atoi(word.c_str() + colon + 1);
        if (steps < 1) return {};
        std::istringstream chord(word.substr(0, colon));
        for (std::string name; std::getline(chord, name, '+');) {
            // A rest adds no note, but its steps still count.
            if (name == ".") continue;
            const std::optional<float> ratio = name == "x" || name == "o" ? 1 : PitchRatio(name);
            if (!ratio) return {};
            score.notes.push_back({score.steps, steps, *ratio, name == "o" ? SoftHitLevel : 1});
        }
        score.steps += steps;
    }
    return score;
}
