#ifndef TARVELO_READERS_CONVERTER_CONFIG_KEYWORD_SLIPS_H_
#define TARVELO_READERS_CONVERTER_CONFIG_KEYWORD_SLIPS_H_

// What the converter configuration's reader tells of the words it reads
// differently from what the sysop meant: a keyword mistyped, a keyword
// found inside a longer word or inside another keyword's value, and one
// read behind a remark that the file has no comment mark for. The reading
// itself never changes for them.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
// no white there): the bytes around it up to a white (a blank or a tab,
// which indents as a blank does) or the line's ends.
std::string_view WordAround(std::string_view line, std::size_t at);

// The first word of `line`, whites in front passed over; empty when the
// line holds none.
std::string_view FirstWord(std::string_view line);

// The keywords of one line as the reader found them: for each keyword of
// its table (`names`, in capitals, in the table's order), where it first
// stands in the line (npos: not in it) and whether it took effect.
struct LineKeywords {
  std::span<const char* const> names;
  std::span<const std::size_t> at;
  std::span<const bool> took;
};

// Appends to `warnings` what line `number` of the file `configName` holds
// that the sysop cannot have meant, each "Warning: <configName> line
// <number>: ...": a first word that is one or two typing slips from a
// keyword of `names` and holds none ("\"<word>\" is no keyword
// (<KEYWORD>?); the line sets nothing" or "... sets only <KEYWORDS>"),
// then, in table order, each keyword that took effect and stands inside a
// longer word ("<KEYWORD> is read inside \"<word>\""), else behind the
// line's first keyword, in its value ("<KEYWORD> is read inside the value
// of <FIRST>"), else, unless the first word is such a slip, behind other
// text than whites ("<KEYWORD> is read behind \"<text>\"", the text
// trimmed of whites): the remark marks that the file does not know ("#",
// "rem", "--"). Every one is about the text of the line itself. Returns
// whether it appended any.
bool TellWhatTheLineMeant(std::string_view configName, std::size_t number,
                          std::string_view line, const LineKeywords& keywords,
                          std::vector<std::string>& warnings);

}  // namespace tarvelo

#endif  // TARVELO_READERS_CONVERTER_CONFIG_KEYWORD_SLIPS_H_
