#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// A line of music on a grid of equal steps.
struct Score {
    struct Note {
        int step = 0;
        int steps = 1;
        /// The factor on the layer's pitch, 1 for A4 and for unpitched hits.
        float ratio = 1;
        float level = 1;
    };

    /// Reads words such as "D3", "F#3+A3:4", "x", "o" and ".:2"; none when a word is not a note.
    static std::optional<Score> Parse(std::string_view text);

    std::vector<Note> notes;
    int steps = 0;
};
