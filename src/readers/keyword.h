#ifndef TARVELO_READERS_KEYWORD_H_
#define TARVELO_READERS_KEYWORD_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "model/ascii_case.h"

namespace tarvelo {

// Whether `text` is `upperKeyword` (given in capitals) in any case of the
// letters a to z: UpperCaseText(text) == upperKeyword, without the copy.
bool IsKeywordText(std::string_view text, std::string_view upperKeyword);

// Where `keyword` (given in capitals) first stands in the first 80
// characters of `line`, in any case: its position (counted from 0), or
// std::string_view::npos. ExtractKeywordValue reads the value behind it.
std::size_t FindKeyword(std::string_view keyword, std::string_view line);

// Where a value ends: at the line's 79th character, as every value does,
// or at the line's end, for a path, which cut short would name another file.
enum class ValueEnd { kColumn79, kLineEnd };

// The value behind the first occurrence of `keyword` (given in capitals) in
// `line`, found regardless of the line's case: the rest of the line up to
// `end`, in the line's own case, with blanks and tabs trimmed at both ends.
// Empty when the keyword is not within the line's first 80 characters or
// the value would begin at the 80th or later.
//
// The configuration files rely on its looseness: the keyword may stand
// anywhere, also inside another word or value, and whatever follows it on
// the line (a remark too) is the value.
std::string ExtractKeywordValue(std::string_view keyword, std::string_view line,
                                ValueEnd end = ValueEnd::kColumn79);

}  // namespace tarvelo

#endif  // TARVELO_READERS_KEYWORD_H_
