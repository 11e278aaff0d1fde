#include "readers/squish_config.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/bounded_text.h"
#include "readers/keyword.h"

namespace tarvelo {
namespace {

constexpr char kBlank = ' ';

struct Word {
  std::size_t start;
  std::string_view text;
};

void SplitWords(std::string_view line, std::vector<Word>& words) {
  words.clear();
  std::size_t col = 0;
  while (col < line.size()) {
    if (line[col] == kBlank) {
      ++col;
      continue;
    }
    std::size_t end = line.find(kBlank, col);
    if (end == std::string_view::npos) end = line.size();
    words.push_back({col, line.substr(col, end - col)});
    col = end;
  }
}

bool FirstWordIsAddress(const std::vector<Word>& words) {
  return !words.empty() && UpperCaseText(words[0].text) == "ADDRESS";
}

bool IsAreaLine(std::string_view line) {
  return line.size() >= 8 && UpperCaseText(line.substr(0, 8)) == "ECHOAREA";
}

// The address behind "-p" that precedes the origin address's colon, or
// nothing when the line gives none of its own. A drive letter's colon is
// passed over once.
std::optional<std::string_view> OwnOriginAddress(std::string_view line) {
  std::size_t colon = line.find(':');
  if (colon != std::string_view::npos && colon > 0) {
    char before = UpperCaseText(line.substr(colon - 1, 1))[0];
    if (before >= 'A' && before <= 'Z') {
      line = line.substr(colon + 1);
      colon = line.find(':');
    }
  }
  if (colon == std::string_view::npos || colon < 2) return std::nullopt;
  // Backwards from the second character before the colon to a "p" (the
  // address's own) or a blank (a bare address: the main one).
  std::size_t at = colon - 2;
  while (line[at] != kBlank && line[at] != 'p') {
    if (at == 0) return std::nullopt;
    --at;
  }
  if (line[at] == kBlank) return std::nullopt;
  std::size_t start = at + 1;
  std::size_t end = line.find_first_of(" .", start + 1);
  if (end == std::string_view::npos) end = line.size();
  return line.substr(start, end - start);
}

}  // namespace

std::string TosserLineWithoutRemarks(std::string_view line) {
  std::string cut(line.substr(0, line.find(';')));
  for (char& c : cut) {
    if (c == '\t') c = kBlank;
  }
  return cut;
}

void ReadSquishConfig(LineSource& in, RunState& run) {
  // The first area in table order for each tag: the one that a line naming
  // that tag reaches first.
  std::unordered_map<std::string_view, std::size_t> areaByTag;
  areaByTag.reserve(run.areaTable.size());
  for (std::size_t i = 0; i < run.areaTable.size(); ++i) {
    areaByTag.emplace(run.areaTable[i]->tag, i);
  }
  // Areas whose last line gave no address: they get mainAddress at the end,
  // so an ADDRESS line after them still reaches them.
  std::vector<bool> takesMainAddress(run.areaTable.size(), false);

  std::vector<Word> words;
  while (!AtEndOfInput(in)) {
    ReadInputLine(in, run.lineBuffer);
    std::string line = TosserLineWithoutRemarks(run.lineBuffer);
    SplitWords(line, words);

    if (run.settings.mainAddress.empty() && FirstWordIsAddress(words)) {
      StoreBounded(run.settings.mainAddress,
                   ExtractKeywordValue("ADDRESS", line), kMainAddressMax);
    }
    if (!IsAreaLine(line) || areaByTag.empty()) continue;

    std::size_t best = run.areaTable.size();
    std::size_t pathWord = 0;
    bool passThrough = false;
    for (std::size_t w = 0; w < words.size(); ++w) {
      // A word at the line's start has no blank in front of it.
      if (words[w].start == 0) continue;
      if (words[w].text == "-0") passThrough = true;
      if (w + 1 == words.size()) continue;  // no path behind it
      auto found = areaByTag.find(words[w].text);
      if (found != areaByTag.end() && found->second < best) {
        best = found->second;
        pathWord = w + 1;
      }
    }
    if (passThrough || best == run.areaTable.size()) continue;

    AreaRecord& area = *run.areaTable[best];
    StoreBounded(area.path, words[pathWord].text, kAreaTextMax);
    std::optional<std::string_view> own = OwnOriginAddress(line);
    takesMainAddress[best] = !own;
    if (own) StoreBounded(area.address, *own, kAreaTextMax);
  }

  for (std::size_t i = 0; i < takesMainAddress.size(); ++i) {
    if (takesMainAddress[i]) {
      StoreBounded(run.areaTable[i]->address, run.settings.mainAddress,
                   kAreaTextMax);
    }
  }
}

}  // namespace tarvelo
