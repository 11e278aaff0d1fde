#ifndef TARVELO_READERS_FIDOCONFIG_HPT_KEYWORDS_H_
#define TARVELO_READERS_FIDOCONFIG_HPT_KEYWORDS_H_

// The keywords hpt knows. A keyword line whose first word is none of them
// (the preprocessor's own lines aside) makes hpt refuse its whole
// configuration: it tells of the line and tosses nothing.

#include <string>
#include <string_view>

namespace tarvelo {

// Whether hpt knows `word` as a keyword, in any case of the letters a to
// z: one of its table, or "areafix" or "filefix" followed by one. An empty
// word (a line that its variables leave empty) is no fault.
bool IsHptKeyword(std::string_view word);

// The reason an unknown keyword `word` is refused: `unknown keyword
// "<word>"`, followed by ` (EchoArea?)` where the word is one or two typing
// slips from a keyword of the area lines, which it names.
std::string UnknownKeywordReason(std::string_view word);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_HPT_KEYWORDS_H_
