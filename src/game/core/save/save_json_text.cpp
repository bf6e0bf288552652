/*
 * Converts between a tree of values and compact JSON text. Print walks the tree recursively and
 * appends to one string, writing characters beyond ASCII as UTF-16 escapes. Parse drops a
 * byte-order mark and runs a recursive-descent parser, which consumes a view of the text from the
 * front and throws at the first error. Both directions share the escape tables and the surrogate
 * constants, so a change to either affects writing and reading alike.
 */
#include "game/core/save/save_json_text.h"

#include <charconv>

#include "engine/base/text.h"

namespace SaveJsonText {
namespace {

// Each character of the first text is written as a backslash and the letter at its place in the second.
constexpr std::string_view EscapedCharacters{"\"\\\a\b\f\n\r\t\0", 9};
// The two texts must keep the same order and length: the line feed is at place 5 in the first and
// "n" at place 5 here. The first text states its length because it ends in a zero character, where
// a plain literal would stop.
constexpr std::string_view EscapeLetters = "\"\\abfnrt0";

constexpr uint32_t Replacement = 0xFFFD;
// UTF-16 writes characters from 0x10000 up as a high unit followed by a low one, each carrying ten
// bits. The two ranges of 0x400 units lie side by side, from 0xD800 to 0xDFFF.
constexpr uint32_t FirstHighSurrogate = 0xD800;
constexpr uint32_t FirstLowSurrogate = 0xDC00;
constexpr uint32_t SurrogateCount = 0x400;
constexpr uint32_t FirstPairedCharacter = 0x10000;
constexpr uint32_t LastCharacter = 0x10FFFF;

/// Takes one character that is not ASCII off the front of UTF-8 text.
uint32_t TakeWideCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    // The number of leading one bits is the length of the sequence: 0xE2 starts with three, so two
    // more bytes follow. A single one marks a continuation byte without a lead.
    const int32_t length = std::countl_one(lead);
    // Removed before the checks, so even a malformed byte shortens the text and the loop in
    // PrintText comes to an end.
    text.remove_prefix(1);
    if (length < 2 || length > 4) return Replacement;
    uint32_t character = lead & (0x7Fu >> length);
    for (int32_t taken = 1; taken < length; ++taken) {
        // The byte that doesn't fit stays in the text, since it may start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3Fu);
        text.remove_prefix(1);
    }
    // Rejects ASCII characters spelled with more bytes than they need, such as 0xC0 0x80, and
    // values past the end of Unicode.
    return character < 0x80 || character > LastCharacter ? Replacement : character;
}

void AppendUtf8(std::string& out, uint32_t character) {
    const int32_t following = (character >= 0x80) + (character >= 0x800) + (character >= FirstPairedCharacter);
    const uint32_t leadBits = following == 0 ? 0 : 0xFF80u >> following;
    // The cast keeps the low byte. For 0x20AC two bytes follow, the lead bits end in 0xE0, and the
    // bytes are 0xE2 0x82 0xAC.
    out += static_cast<char>(leadBits | character >> (6 * following));
    for (int32_t left = following - 1; left >= 0; --left)
        out += static_cast<char>(0x80 | (character >> (6 * left) & 0x3F));
}

void PrintWideCharacter(std::string& out, uint32_t character) {
    if (character >= FirstPairedCharacter) {
        character -= FirstPairedCharacter;
        out += fmt::format("\\u{:04x}", FirstHighSurrogate + character / SurrogateCount);
        character = FirstLowSurrogate + character % SurrogateCount;
    }
    out += fmt::format("\\u{:04x}", character);
}

void PrintText(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        if (static_cast<uint8_t>(text.front()) >= 0x80) {
            PrintWideCharacter(out, TakeWideCharacter(text));
            continue;
        }
        const size_t escape = EscapedCharacters.find(text.front());
        if (escape != text.npos) out += '\\';
        out += escape != text.npos ? EscapeLetters[escape] : text.front();
        text.remove_prefix(1);
    }
    out += '"';
}

std::string NumberText(double number) {
    // These words are not standard JSON, but ParseWord reads them back through the floating-point
    // conversion.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    const std::string text = FormatNumber(number);
    // Keeps a whole number recognisable as floating point: "3" would be read back as an integer,
    // "3.0" is not.
    return text.find_first_of(".E") == text.npos ? text + ".0" : text;
}

void PrintValue(std::string& out, const Value& value) {
    const char* separator = "";
    switch (value.GetKind()) {
        case Value::Kind::Null: out += "null"; break;
        case Value::Kind::Flag: out += value.AsBool() ? "true" : "false"; break;
        case Value::Kind::Integer: out += std::to_string(value.AsLong()); break;
        case Value::Kind::Number: out += NumberText(value.AsDouble()); break;
        case Value::Kind::Text: PrintText(out, value.AsText()); break;
        case Value::Kind::List:
            out += '[';
            for (const Value& item : value.Items()) {
                // Gives the empty text for the first item and a comma from then on.
                out += std::exchange(separator, ",");
                PrintValue(out, item);
            }
            out += ']';
            break;
        case Value::Kind::Map:
            out += '{';
            for (const auto& [key, member] : value.Members()) {
                out += std::exchange(separator, ",");
                PrintText(out, key);
                out += ':';
                PrintValue(out, member);
            }
            out += '}';
            break;
    }
}

template <class Number, class... Base>
std::optional<Number> WholeWordAs(std::string_view word, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number, base...);
    // The whole word must be used up, so "1.5" is no integer and "12x" is no number. A value out
    // of range gives nothing either.
    return error == std::errc() && end == word.data() + word.size() ? std::optional(number) : std::nullopt;
}

class Parser {
public:
    explicit Parser(std::string_view text) : rest(text) {}

    Value ParseDocument() {
        Value value = ParseValue(0);
        if (!Trim(rest).empty()) Fail("text follows the record");
        return value;
    }

private:
    [[noreturn]] static void Fail(const char* reason) { throw std::runtime_error(reason); }

    bool Accept(char token) {
        // White space is dropped even when the token doesn't match. Nothing else is consumed then,
        // so callers can try one token after another.
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(char token) {
        if (!Accept(token)) Fail("the text is malformed");
    }

    std::string_view Take(size_t count) {
        if (count > rest.size()) Fail("the text is cut off");
        // Moves the rest forward and returns the front of what it was, as a view into the original
        // text.
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    Value ParseValue(int32_t depth) {
        // Bounds the recursion, and with it the stack that a deeply nested text can use.
        if (depth > MaxDepth) Fail("the text is nested too deeply");
        if (Accept('{')) return ParseMap(depth);
        if (Accept('[')) return ParseList(depth);
        if (Accept('"')) return ParseText();
        // Stops in front of the delimiter, which the caller still has to see. After the comma in
        // "[1,]" the word is empty, and ParseWord refuses it.
        return ParseWord(Take(std::min(rest.find_first_of(",]} \t\r\n"), rest.size())));
    }

    Value ParseMap(int32_t depth) {
        Value map = Value::Map();
        if (Accept('}')) return map;
        do {
            Expect('"');
            std::string key = ParseText();
            Expect(':');
            // A repeated key is added as a further member, so the record reader applies both in
            // the order of the text.
            map.EditMembers().push_back({std::move(key), ParseValue(depth + 1)});
        } while (Accept(','));
        Expect('}');
        return map;
    }

    Value ParseList(int32_t depth) {
        Value list = Value::List();
        if (Accept(']')) return list;
        do {
            list.Append(ParseValue(depth + 1));
        } while (Accept(','));
        Expect(']');
        return list;
    }

    static Value ParseWord(std::string_view word) {
        if (word == "null") return {};
        if (word == "true" || word == "false") return word == "true";
        // Tried before the floating-point form, so 5 stays an integer. One too large for 64 bits
        // falls through and is read as a floating-point number.
        if (const auto integer = WholeWordAs<int64_t>(word)) return *integer;
        if (const auto number = WholeWordAs<double>(word)) return *number;
        Fail("a value is malformed");
    }

    std::string ParseText() {
        std::string text;
        // The caller has already taken the opening quote. If the closing one is missing, Take runs
        // out of text and throws.
        for (char character = Take(1)[0]; character != '"'; character = Take(1)[0]) {
            if (character == '\\') {
                ParseEscape(text);
            } else {
                text += character;
            }
        }
        return text;
    }

    void ParseEscape(std::string& text) {
        const char letter = Take(1)[0];
        if (letter == 'u') return AppendUtf8(text, ParseWideCharacter());
        const size_t escape = EscapeLetters.find(letter);
        if (escape == EscapeLetters.npos && letter != '/') Fail("an escape is unknown");
        // An escaped slash is accepted here although PrintText writes slashes plainly.
        text += letter == '/' ? letter : EscapedCharacters[escape];
    }

    uint32_t ParseUnit() {
        const auto unit = WholeWordAs<uint32_t>(Take(4), 16);
        if (!unit) Fail("an escape is malformed");
        return *unit;
    }

    uint32_t ParseWideCharacter() {
        const uint32_t first = ParseUnit();
        // The subtraction is unsigned, so values below 0xD800 wrap round to large ones and a
        // single comparison covers both sides of the surrogate range.
        if (first - FirstHighSurrogate >= 2 * SurrogateCount) return first;
        // A low unit in first place, or a high one with no escape after it, can't form a
        // character.
        if (first >= FirstLowSurrogate || !rest.starts_with("\\u")) return Replacement;
        Take(2);
        const uint32_t low = ParseUnit() - FirstLowSurrogate;
        // The second escape has been consumed by now, so a pair that doesn't match yields a single
        // replacement character.
        if (low >= SurrogateCount) return Replacement;
        // Reverses the split in PrintWideCharacter: 0xD83D and 0xDE00 give 0x10000 + 0x3D * 0x400
        // + 0x200 = 0x1F600.
        return FirstPairedCharacter + (first - FirstHighSurrogate) * SurrogateCount + low;
    }

    std::string_view rest;
};

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

std::string Print(const Value& value) {
    std::string text;
    PrintValue(text, value);
    return text;
}

// The mark has to go first, because the parser doesn't count it as white space and would take it
// for part of a word.
Value Parse(std::string_view text) { return Parser(WithoutByteOrderMark(text)).ParseDocument(); }

}  // namespace SaveJsonText
