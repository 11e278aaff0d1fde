#include "readers/tosser/echo_area_line.h"

#include "model/ascii_case.h"
#include "model/bounded_text.h"
#include "model/run_state.h"
#include "readers/keyword.h"

namespace tarvelo {
namespace {

constexpr char kBlank = ' ';

bool IsAreaLine(std::string_view line) {
  return line.size() >= 8 && IsKeywordText(line.substr(0, 8), "ECHOAREA");
}

}  // namespace

void PrepareEchoAreaLine(std::string_view text, const TagIndex& index,
                         TosserLine& line) {
  PrepareTosserLine(text, line);
  if (!IsAreaLine(line.cut) || line.words.empty()) return;
  // The words that may be a tag: one with a blank in front of it (so not at
  // the line's start) and a path word behind it.
  line.first = line.words[0].start == 0 ? 1 : 0;
  line.last = line.words.size() - 1;
  for (std::size_t w = line.first; w < line.last; ++w) {
    line.words[w].hash = HashForLookUp(index, line.words[w].text);
  }
}

std::optional<std::string> MainAddressOf(const TosserLine& line) {
  if (line.words.empty() || !IsKeywordText(line.words[0].text, "ADDRESS")) {
    return std::nullopt;
  }
  std::string value = ExtractKeywordValue("ADDRESS", line.cut);
  if (value.empty()) return std::nullopt;
  return Bounded(value, kMainAddressMax);
}

LineTake DecideEchoAreaLine(const TosserLine& line, const TagIndex& index,
                            std::size_t none) {
  LineTake take{none, {}, std::nullopt};
  if (line.first >= line.last) return take;
  const std::vector<TosserWord>& words = line.words;
  std::size_t best = none;
  std::size_t pathWord = 0;
  for (std::size_t w = line.first; w < words.size(); ++w) {
    // A pass-through area is taken by no area.
    if (words[w].text == "-0") return take;
    if (w >= line.last) continue;
    std::size_t found =
        FindFirstArea(index, words[w].hash, words[w].text, best);
    if (found < best) {
      best = found;
      pathWord = w + 1;
    }
  }
  if (best == none) return take;
  take.area = best;
  take.path = words[pathWord].text;
  take.address = OwnOriginAddress(line.cut);
  return take;
}

std::optional<std::string_view> OwnOriginAddress(std::string_view line) {
  std::size_t colon = line.find(':');
  if (colon != std::string_view::npos && colon > 0) {
    char before = line[colon - 1];
    before = UpperCaseChar(before);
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

}  // namespace tarvelo
