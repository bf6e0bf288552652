/*
 * Splits a script line into plain and quoted words, and fails the play when a command asks for one
 * that is missing or is no number.
 */
#include "apps/playtest/playtest.h"

Words Words::Parse(std::string_view line) {
    std::vector<Word> words;
    // A # starts a comment only where a word would begin: `a#b` is one word.
    while (!(line = Trim(line)).empty() && line[0] != '#') {
        Word& word = words.emplace_back(Word{.quoted = line[0] == '"'});
        if (!word.quoted) {
            word.text = line.substr(0, line.find_first_of(" \t"));
            line.remove_prefix(word.text.size());
            continue;
        }
        size_t at = 1;
        for (; at < line.size() && line[at] != '"'; ++at) {
            // A backslash takes the next character as it stands, so \" does not close the text,
            // except that \n becomes a line break.
            const bool escaped = line[at] == '\\' && at + 1 < line.size();
            if (escaped) ++at;
            word.text += escaped && line[at] == 'n' ? '\n' : line[at];
        }
        if (at == line.size()) Playtest::Fail("a text lacks its closing quotation mark");
        line.remove_prefix(at + 1);
    }
    return Words(std::move(words));
}

const std::string& Words::Text(size_t index) const {
    if (index >= Size()) Playtest::Fail("the command needs more words");
    return words[index].text;
}

double Words::Number(size_t index) const {
    const auto number = ParseNumber(Text(index));
    if (!number || !std::isfinite(*number)) Playtest::Fail(fmt::format("\"{}\" is no number", Text(index)));
    return *number;
}

Words Words::After(size_t count) const {
    // A count past the end gives no words rather than a failure.
    return Words({words.begin() + static_cast<ptrdiff_t>(std::min(count, Size())), words.end()});
}
