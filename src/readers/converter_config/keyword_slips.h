#ifndef TARVELO_READERS_CONVERTER_CONFIG_KEYWORD_SLIPS_H_
#define TARVELO_READERS_CONVERTER_CONFIG_KEYWORD_SLIPS_H_

// What the converter configuration's reader tells of the words it reads
// differently from what the sysop meant: a keyword mistyped, and a keyword
// found inside a longer word. The reading itself never changes for them.

#include <cstddef>
#include <span>
#include <string_view>

namespace tarvelo {

// Keywords shorter than this are no near misses: too many ordinary words
// are a slip or two from them.
constexpr std::size_t kNearMissKeywordMin = 6;

// How many typing slips turn `word` into `keyword` (a letter inserted, one
// left out, one changed, or two neighbours swapped, each a slip), comparing
// bytes as they stand; a word more than `most` slips away gives most + 1.
std::size_t TypingSlips(std::string_view word, std::string_view keyword,
                        std::size_t most);

// The keyword of `keywords` (given in capitals, kNearMissKeywordMin letters
// or more) that `word` is one or two typing slips from, in any case of the
// letters a to z: the one of fewest slips, the first in `keywords` among
// equals. nullptr when there is none, or when `word` is a keyword.
const char* NearMissKeyword(std::string_view word,
                            std::span<const char* const> keywords);

// Whether the `length` bytes at `at` in `line` stand inside a longer word:
// a letter (a to z in either case) or a digit right before or after them.
bool StandsInsideWord(std::string_view line, std::size_t at,
                      std::size_t length);

// The word of `line` that holds the byte at `at` (at < line.size(), and
// no blank there): the bytes around it up to a blank (code 32) or the
// line's ends.
std::string_view WordAround(std::string_view line, std::size_t at);

// The first word of `line`, blanks in front passed over; empty when the
// line holds none.
std::string_view FirstWord(std::string_view line);

}  // namespace tarvelo

#endif  // TARVELO_READERS_CONVERTER_CONFIG_KEYWORD_SLIPS_H_
