#ifndef TARVELO_READERS_FIDOCONFIG_CONFIG_LINES_H_
#define TARVELO_READERS_FIDOCONFIG_CONFIG_LINES_H_

// The lines of a fidoconfig file as Husky's reader makes them out, which
// differ from those of the other files the program reads: only LF ends a
// line, a CR is dropped wherever it stands, a NUL ends the text of its line
// (the rest of that line is lost), no length is cut, and a line that ends in
// a blank and a backslash (" \") goes on in the next one, the backslash
// dropped and the blank kept. A Ctrl-Z is an ordinary character.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

// One line as Husky reads it, continuations joined.
struct ConfigLine {
  // Its text; a view into the file, or into the caller's scratch text when
  // a CR, a NUL or a continuation had to be taken out.
  std::string_view text;
  std::size_t next = 0;  // where the line behind it starts
  // The file ends in a line that asks to be continued: Husky's reader then
  // reads past the end of the file and stops the tosser.
  bool continuedPastEnd = false;
};

// The line that starts at `pos` (pos < text.size()).
ConfigLine TakeConfigLine(std::string_view text, std::size_t pos,
                          std::string& scratch);

// The start of the first line at or after `pos` that is no continuation of
// the one before it, or text.size().
std::size_t ConfigLineStartAtOrAfter(std::string_view text, std::size_t pos);

// [from, to) of `text` cut into about `count` pieces of whole lines: their
// starts, in order, followed by `to`. `from` must start a line.
std::vector<std::size_t> ConfigLinePieces(std::string_view text,
                                          std::size_t from, std::size_t to,
                                          std::size_t count);

// The number (from 1) of the physical line at `offset`, as Husky counts
// them for its messages: LF ends a line.
std::size_t ConfigLineNumber(std::string_view text, std::size_t offset);

// The LFs in `text`: a warning about a later line counts on from an
// earlier one's number with the LFs between them.
std::size_t CountConfigLineEnds(std::string_view text);

// White space as Husky's reader sees it (the C library's isspace).
inline bool IsConfigSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// `line` without the white space in front (IsConfigSpace), as Husky looks
// at a line for its preprocessor's words and its comments.
std::string_view SkipConfigSpace(std::string_view line);

// `line` as Husky trims it before it reads its keyword: blanks and tabs in
// front, white space (IsConfigSpace) behind.
std::string_view TrimConfigLine(std::string_view line);

// `line` (its leading white space skipped) without its comment, as Husky
// cuts it: a line that begins with `commentChar` is all comment; elsewhere
// the comment begins at the first `commentChar` with a blank or tab before
// it and white space or the line's end behind it, also inside quotes. The
// white space in front of the comment and at the end goes with it.
std::string_view StripConfigComment(std::string_view line, char commentChar);

// The first word of `line` (which begins with it): up to the first blank or
// tab.
std::string_view FirstConfigWord(std::string_view line);

// `line` split at blanks and tabs, the words in order (none empty).
void SplitConfigWords(std::string_view line,
                      std::vector<std::string_view>& words);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_CONFIG_LINES_H_
