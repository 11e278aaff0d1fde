#include "readers/last_night/names_file.h"

#include <cstring>

#include "model/ascii_case.h"
#include "model/byte_scan.h"
#include "model/run_state.h"

namespace tarvelo {
namespace {

bool IsNameBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The first three words of [at, end): a third tells a line of more than a
// name and a tag.
struct LineWords {
  std::string_view words[3];
  std::size_t count = 0;
};

LineWords WordsOf(const char* at, const char* end) {
  LineWords found;
  while (found.count < 3) {
    while (at < end && IsNameBlank(*at)) ++at;
    if (at == end) break;
    const char* start = at;
    while (at < end && !IsNameBlank(*at)) ++at;
    found.words[found.count++] =
        std::string_view(start, static_cast<std::size_t>(at - start));
  }
  return found;
}

}  // namespace

KeptNameTable ReadNamesFile(std::string_view text, std::string_view lineEnd) {
  KeptNameTable table;
  table.text = text;
  std::size_t lineEnds = 0;
  ForEachByte(text.data(), text.size(), '\n', [&](std::size_t) { ++lineEnds; });
  table.lines.reserve(lineEnds + 1);
  const bool writesCr = lineEnd == "\r\n";
  std::size_t number = 0;
  auto take = [&](std::size_t start, std::size_t end, bool ended) {
    ++number;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    if (ended && (last > first && last[-1] == '\r') != writesCr) {
      table.endsAsWritten = false;
    }
    const LineWords line = WordsOf(first, last);
    if (line.count == 0) return;
    if (!ended) table.cut = true;
    if (line.count == 2 && line.words[0].size() <= kNameMax) {
      table.lines.push_back({TagHash(line.words[1]), start});
      return;
    }
    if (table.badLine == 0) table.badLine = number;
    ++table.badLines;
  };
  std::size_t start = 0;
  ForEachByte(text.data(), text.size(), '\n', [&](std::size_t lf) {
    take(start, lf, true);
    start = lf + 1;
  });
  if (start < text.size()) {
    table.endsAsWritten = false;
    take(start, text.size(), false);
  }
  return table;
}

NameLineWords NameLineAt(std::string_view text, std::size_t at) {
  const char* first = text.data() + at;
  const char* end = text.data() + text.size();
  if (const void* lf = std::memchr(first, '\n', text.size() - at)) {
    end = static_cast<const char*>(lf);
  }
  const LineWords line = WordsOf(first, end);
  return {line.words[0], line.words[1]};
}

}  // namespace tarvelo
