#pragma once

#define JOIN_TOKENS_NOW(a, b) a##b
#define JOIN_TOKENS(a, b) JOIN_TOKENS_NOW(a, b)
/// A name for something that a macro declares, distinct for each line of a file.
#define NAME_FOR_LINE(prefix) JOIN_TOKENS(prefix, __LINE__)
