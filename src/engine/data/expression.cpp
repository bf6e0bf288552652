/*
 * Computes the value of an expression in one pass over its text, without building a tree. The
 * levels share `rest`, the unread text: each asks the next tighter level for an operand, then
 * takes the operators of its own. Since reading and computing are one step, both branches of a
 * choice and both sides of "and" and "or" are worked out, and an unknown parameter throws even
 * where its value would not be used.
 */
#include "engine/base/text.h"
#include "engine/data/parameters.h"

namespace {
/// Works out an expression as it reads it; each function handles one level of precedence, loosest first.
class Expression {
public:
    Expression(std::string_view text, const Parameters& parameters, Location where)
        : whole(text), rest(text), parameters(parameters), where(where) {}

    Value Evaluate() {
        Value value = Choice();
        // Text left over is an error: "1 2" stops after the 1.
        if (!Trim(rest).empty()) Fail();
        return value;
    }

private:
    // Recursion that the text can deepen goes through Nested, so a long run of brackets ends in a
    // ContentError and not in an exhausted stack.
    static constexpr int DeepestNesting = 32;

    [[noreturn]] void Fail() const { throw ContentError(where, fmt::format("cannot work out ${}", whole)); }

    static bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

    // Drops leading blanks for good, but leaves the word unread. The word is empty when a symbol
    // comes next.
    std::string_view PeekWord() {
        rest = Trim(rest);
        return rest.substr(0, std::ranges::find_if_not(rest, IsWordCharacter) - rest.begin());
    }

    bool Take(std::string_view token) {
        const std::string_view word = PeekWord();
        // A word has to match whole, so "or" is not taken from "order". Symbols match as a prefix,
        // which is why Comparison tries "<=" before "<".
        const bool found = word.empty() ? rest.starts_with(token) : word == token;
        if (found) rest.remove_prefix(token.size());
        return found;
    }

    double NumberIn(const Value& value) const {
        const auto number = value.IsScalar() ? ParseNumber(value.AsText()) : std::nullopt;
        if (!number) throw ContentError(where, fmt::format("{} is no number in ${}", value.ToText(), whole));
        return *number;
    }

    static bool AreEqual(const Value& a, const Value& b) {
        if (!a.IsScalar() || !b.IsScalar()) return a.ToText() == b.ToText();
        const auto number = ParseNumber(a.AsText());
        // A number on the left compares by value, so 1 equals '1.0', and it never equals text that
        // is no number.
        return number ? number == ParseNumber(b.AsText()) : a.AsText() == b.AsText();
    }

    Value Choice() {
        Value condition = Either();
        if (!Take("?")) return condition;
        Value whenTrue = Nested(&Expression::Choice);
        if (!Take(":")) Fail();
        Value whenFalse = Nested(&Expression::Choice);
        return IsTruthy(condition) ? whenTrue : whenFalse;
    }

    Value Either() {
        Value value = Both();
        while (Take("or")) {
            // The right side is read even when the left already decides, since `rest` has to move
            // past it. The result is an operand and not a flag: "null or 'none'" gives "none".
            Value other = Both();
            if (!IsTruthy(value)) value = std::move(other);
        }
        return value;
    }

    Value Both() {
        Value value = Comparison();
        while (Take("and")) {
            Value other = Comparison();
            if (IsTruthy(value)) value = std::move(other);
        }
        return value;
    }

    Value Comparison() {
        // Covers the whole comparison after it: "not a == b" means not (a == b).
        if (Take("not")) return !IsTruthy(Nested(&Expression::Comparison));
        Value left = Sum();
        // One comparison at most: "1 < 2 < 3" leaves "< 3" unread, and Evaluate refuses it.
        if (Take("==")) return AreEqual(left, Sum());
        if (Take("!=")) return !AreEqual(left, Sum());
        if (Take("<=")) return NumberIn(left) <= NumberIn(Sum());
        if (Take(">=")) return NumberIn(left) >= NumberIn(Sum());
        if (Take("<")) return NumberIn(left) < NumberIn(Sum());
        if (Take(">")) return NumberIn(left) > NumberIn(Sum());
        return left;
    }

    // The loop groups from the left: "7 - 2 - 1" gives 4.
    Value Sum() {
        for (Value value = Product();;) {
            if (Take("+")) {
                value = NumberIn(value) + NumberIn(Product());
            } else if (Take("-")) {
                value = NumberIn(value) - NumberIn(Product());
            } else {
                return value;
            }
        }
    }

    Value Product() {
        for (Value value = Term();;) {
            if (Take("*")) {
                value = NumberIn(value) * NumberIn(Term());
            } else if (Take("/")) {
                value = NumberIn(value) / NumberIn(Term());
            } else if (Take("%")) {
                // The result takes the sign of the left side: "-7 % 3" gives -1.
                value = std::fmod(NumberIn(value), NumberIn(Term()));
            } else {
                return value;
            }
        }
    }

    Value Term() {
        if (Take("-")) return -NumberIn(Nested(&Expression::Term));
        if (Take("'")) return Quoted();
        if (Take("(")) {
            Value inner = Nested(&Expression::Choice);
            if (!Take(")")) Fail();
            return inner;
        }
        // The dollar is optional inside an expression: "$a + $b" reads like "a + b".
        Take("$");
        const std::string_view word = PeekWord();
        if (word.empty()) Fail();
        rest.remove_prefix(word.size());
        if (word == "null") return {};
        // A word that starts with a digit is never looked up as a parameter.
        const bool literal = std::isdigit(static_cast<unsigned char>(word[0])) || word == "true" || word == "false";
        return literal ? Value(word) : parameters.Lookup(word, where);
    }

    // Runs to the next apostrophe with blanks kept; there is no way to escape one.
    Value Quoted() {
        const size_t end = rest.find('\'');
        if (end == rest.npos) Fail();
        Value text(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        return text;
    }

    Value Nested(Value (Expression::*level)()) {
        // The 33rd open level fails. A throw skips the decrement below, which does not matter
        // because Evaluate uses each Expression once.
        if (++depth > DeepestNesting) Fail();
        Value value = (this->*level)();
        --depth;
        return value;
    }

    std::string_view whole;
    // Both views point into the caller's text, which has to outlive the evaluation.
    std::string_view rest;
    const Parameters& parameters;
    Location where;
    int depth = 0;
};
}  // namespace

Value Evaluate(std::string_view expression, const Parameters& parameters, Location where) {
    return Expression(expression, parameters, where).Evaluate();
}
