/*
 * Cuts a tosser line at its remark, turns its tabs into blanks and splits it into words. The words
 * view the cut, which views either the caller's text or the line's own scratch string, so they
 * hold only while both stay unchanged.
 */
#include "readers/tosser/tosser_words.h"

namespace tarvelo {
namespace {
constexpr char kBlank = ' ';
}  // namespace

std::string_view CutTosserRemarks(std::string_view line, std::string& scratch) {
  line = line.substr(0, line.find(';'));
  if (line.find('\t') == std::string_view::npos) return line;
  scratch.assign(line);
  for (char& c : scratch) {
    if (c == '\t') c = kBlank;
  }
  return scratch;
}

void SplitTosserWords(std::string_view line, std::vector<TosserWord>& words) {
  words.clear();
  std::size_t col = 0;
  while (col < line.size()) {
    if (line[col] == kBlank) {
      ++col;
      continue;
    }
    // Words are short: a loop beats a search call per word.
    std::size_t end = col + 1;
    while (end < line.size() && line[end] != kBlank) ++end;
    // With two blanks between them, "Area" and "X" start at 0 and 6.
    words.push_back({col, line.substr(col, end - col)});
    col = end;
  }
}

void PrepareTosserLine(std::string_view text, TosserLine& line) {
  line.cut = CutTosserRemarks(text, line.scratch);
  SplitTosserWords(line.cut, line.words);
  line.first = 0;
  line.last = 0;
}

}  // namespace tarvelo
