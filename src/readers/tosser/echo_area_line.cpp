/*
 * Handles a configuration line in two steps: preparing marks and hashes the tag word of an area
 * line, then deciding looks that tag up and gathers path and flags. The main address comes from
 * the same prepared line.
 */
#include "readers/tosser/echo_area_line.h"

#include "model/bounded_text.h"
#include "model/run_state.h"
#include "readers/keyword.h"

namespace tarvelo {
namespace {

// The words of an area line: keyword, tag, path, then the flags.
constexpr std::size_t kTagWord = 1;
constexpr std::size_t kPathWord = 2;
constexpr std::size_t kFirstFlagWord = 3;

}  // namespace

void PrepareEchoAreaLine(std::string_view text, const TagIndex& index,
                         TosserLine& line) {
  PrepareTosserLine(text, line);
  // At least three words, so the path word exists wherever the range below is set.
  if (line.words.size() < kFirstFlagWord ||
      !IsKeywordText(line.words[0].text, "ECHOAREA")) {
    return;
  }
  line.first = kTagWord;
  line.last = kTagWord + 1;
  TosserWord& tag = line.words[kTagWord];
  tag.hash = HashForLookUp(index, tag.text);
}

std::optional<std::string> MainAddressOf(const TosserLine& line) {
  if (line.words.empty() || !IsKeywordText(line.words[0].text, "ADDRESS")) {
    return std::nullopt;
  }
  std::string value = ExtractKeywordValue("ADDRESS", line.cut);
  // An ADDRESS without a value gives nothing, so a later one can still supply the main address.
  if (value.empty()) return std::nullopt;
  return Bounded(value, kMainAddressMax);
}

LineTake DecideEchoAreaLine(const TosserLine& line, const TagIndex& index,
                            std::size_t none) {
  LineTake take{none, {}, {}};
  if (line.first >= line.last) return take;
  const TosserWord& tag = line.words[kTagWord];
  take.area = FindFirstArea(index, tag.hash, tag.text, none);
  // Set even when no area matched, since the caller lists such tags as unlisted.
  take.tag = tag.text;
  take.path = line.words[kPathWord].text;
  ReadAreaFlags(line.words, kFirstFlagWord, take.flags);
  return take;
}

}  // namespace tarvelo
