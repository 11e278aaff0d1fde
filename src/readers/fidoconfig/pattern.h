#ifndef TARVELO_READERS_FIDOCONFIG_PATTERN_H_
#define TARVELO_READERS_FIDOCONFIG_PATTERN_H_

// Husky's wildcard patterns, as a fidoconfig compares with them (`=~` and
// `!~` in a condition, the patterns of an AreaGroup): "*" stands for any
// run of characters, "?" for any one, "#" for a digit, "[...]" for one of a
// set ("[!...]" for one outside it; "a-z" a range; the first character of a
// set may be "]"), and "\" takes the next character as it is. A "[" that no
// "]" closes, and a "\" at the end, stand for themselves.

#include <string_view>

namespace tarvelo {

// Whether the whole of `text` matches `pattern`. With `ignoreCase`, letters
// a to z match their capitals, except inside a set and behind a "\".
bool MatchesConfigPattern(std::string_view text, std::string_view pattern,
                          bool ignoreCase);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_PATTERN_H_
