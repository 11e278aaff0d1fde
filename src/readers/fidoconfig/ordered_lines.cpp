#include "readers/fidoconfig/ordered_lines.h"

#include <string>

#include "platform/parallel.h"
#include "readers/fidoconfig/config_lines.h"
#include "readers/fidoconfig/directives.h"

namespace tarvelo {
namespace {

// Whether the walk must look at `line` itself: a line of the preprocessor,
// one the reader reads in place, one whose keyword a variable may give, and
// the line that runs past the file's end.
bool IsOrderedLine(const ConfigLine& line, const KeywordLineReader& reader) {
  if (line.continuedPastEnd) return true;
  std::string_view text = SkipConfigSpace(line.text);
  if (text.empty()) return false;
  if (MayBeDirective(text)) return true;
  std::string_view word = FirstConfigWord(TrimConfigLine(line.text));
  if (word.find_first_of("[`") != std::string_view::npos) return true;
  return reader.useOf(word) == LineUse::kInPlace;
}

}  // namespace

std::vector<std::size_t> FindOrderedLines(std::string_view text,
                                          const KeywordLineReader& reader) {
  const std::size_t threads = PhaseThreads(text.size());
  std::vector<std::size_t> starts =
      ConfigLinePieces(text, 0, text.size(), threads * 4);
  std::vector<std::vector<std::size_t>> found(starts.size() - 1);
  ForEachPiece(found.size(), threads, [&](std::size_t p) {
    std::string scratch;
    for (std::size_t pos = starts[p]; pos < starts[p + 1];) {
      ConfigLine line = TakeConfigLine(text, pos, scratch);
      if (IsOrderedLine(line, reader)) found[p].push_back(pos);
      pos = line.next;
    }
  });
  std::vector<std::size_t> all;
  for (const std::vector<std::size_t>& piece : found) {
    all.insert(all.end(), piece.begin(), piece.end());
  }
  return all;
}

}  // namespace tarvelo
