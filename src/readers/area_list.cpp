#include "readers/area_list.h"

#include "model/bounded_text.h"
#include "readers/keyword.h"

namespace tarvelo {
namespace {

constexpr char kBlank = ' ';
constexpr char kQuote = '"';
constexpr char kAccessMark = '^';

std::size_t SkipBlanks(std::string_view line, std::size_t col) {
  while (col < line.size() && line[col] == kBlank) ++col;
  return col;
}

std::size_t SkipWord(std::string_view line, std::size_t col) {
  while (col < line.size() && line[col] != kBlank) ++col;
  return col;
}

// The text behind an entry's flag word: from its first non-blank on.
std::string_view EntryText(std::string_view entry, std::size_t flagLength) {
  std::size_t p = entry.find_first_not_of(kBlank, flagLength);
  return p == std::string_view::npos ? std::string_view() : entry.substr(p);
}

// Scans one line (columns are 0-based here) and appends its area.
void ReadAreaLine(RunState& run, std::string_view line) {
  if (line.size() < 8 || UpperCaseText(line.substr(0, 8)) != "ECHOAREA") {
    return;
  }
  // The keyword is exactly eight characters: a ninth belongs to the tag.
  std::size_t tagStart = SkipBlanks(line, 8);
  std::size_t tagEnd = SkipWord(line, tagStart);
  std::size_t groupStart = SkipBlanks(line, tagEnd);
  std::size_t groupEnd = SkipWord(line, groupStart);
  if (tagStart == tagEnd || groupStart == groupEnd) return;

  // One blank ends the group word; the column behind it holds "^" for an
  // access part or else the opening quote, whatever character is there.
  std::size_t quote = groupEnd + 1;
  std::string access;
  if (quote < line.size() && line[quote] == kAccessMark) {
    // The flag text runs to the first blank, which it includes, or to the
    // last character before a double quote.
    std::size_t last = quote;
    while (last + 1 < line.size()) {
      ++last;
      if (line[last] == kBlank) break;
      if (last + 1 < line.size() && line[last + 1] == kQuote) break;
    }
    access = LookUpAreaAccess(run, line.substr(quote + 1, last - quote));
    quote = last + 1;
  }

  // The description runs from behind the opening quote to the next double
  // quote; on an empty pair of quotes it is that one double quote.
  std::string_view description;
  std::size_t from = quote + 1;
  if (from < line.size()) {
    std::size_t close = line.find(kQuote, from);
    if (close == from) {
      description = line.substr(from, 1);
    } else {
      description = line.substr(from, close == std::string_view::npos
                                          ? std::string_view::npos
                                          : close - from);
    }
  }
  if (description.empty() || description == "\"" || description == " ") {
    description = kNoDescription;
  }

  AreaRecord& area = AppendAreaRecord(run);
  TextStore& texts = run.areaTexts;
  StoreBounded(texts, area.tag, line.substr(tagStart, tagEnd - tagStart),
               kAreaTextMax);
  StoreBounded(texts, area.name, line.substr(groupStart, groupEnd - groupStart),
               kNameMax);
  StoreBounded(texts, area.access, access, kAreaTextMax);
  if (description == kNoDescription) {
    area.description = kNoDescription;
  } else {
    StoreBounded(texts, area.description, description, kAreaTextMax);
  }
}

}  // namespace

std::string LookUpAreaAccess(const RunState& run, std::string_view flag) {
  std::string access;
  for (const std::string& entry : run.accessKeyTable) {
    if (std::string_view(entry).starts_with(flag)) {
      access.assign(1, '/');
      access += EntryText(entry, flag.size());
    }
  }
  // A level replaces a key, even when both tables know the flag.
  for (const std::string& entry : run.accessLevelTable) {
    if (std::string_view(entry).starts_with(flag)) {
      access = EntryText(entry, flag.size());
    }
  }
  return access;
}

void ReadAreaList(LineSource& in, RunState& run) {
  while (!AtEndOfInput(in)) {
    ReadInputLine(in, run.lineBuffer);
    ReadAreaLine(run, run.lineBuffer);
  }
}

void MarkAreasNotFound(RunState& run) {
  for (AreaRecord* area : run.areaTable) area->path = kAreaNotFound;
}

}  // namespace tarvelo
