#ifndef TARVELO_READERS_TOSSER_TOSSER_WORDS_H_
#define TARVELO_READERS_TOSSER_TOSSER_WORDS_H_

// The words of a line of the tosser's files, as the tosser reads every one
// of them (its configuration, the files it includes, its AREAS.BBS): a ";"
// begins a remark that runs to the line's end, and a tab is a blank.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

struct TosserWord {
  std::size_t start;  // in the cut line
  std::string_view text;
  std::uint64_t hash = 0;  // for the tag look-up; 0: the word is not looked up
};

// One line of a tosser file, cut and split, as the readers of both file
// kinds prepare it before they look its words up.
struct TosserLine {
  std::size_t offset = 0;  // where the line starts in its file
  std::string scratch;
  std::string_view cut;
  std::vector<TosserWord> words;
  // The words that may be a tag, hashed for the look-up: [first, last).
  std::size_t first = 0;
  std::size_t last = 0;
};

// A tosser line as the program reads it: cut at its first ";", tabs made
// blanks. The result views `line`, or `scratch` when a tab had to be
// replaced; it is valid while both are unchanged.
std::string_view CutTosserRemarks(std::string_view line, std::string& scratch);

// The blank-separated words of the cut line `line`, into `words`.
void SplitTosserWords(std::string_view line, std::vector<TosserWord>& words);

// Cuts and splits `text` into `line`, which looks nothing up yet.
void PrepareTosserLine(std::string_view text, TosserLine& line);

}  // namespace tarvelo

#endif  // TARVELO_READERS_TOSSER_TOSSER_WORDS_H_
