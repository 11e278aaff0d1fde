#include "output/exclusions.h"

#include <algorithm>

#include "model/ascii_case.h"

namespace tarvelo {

bool MatchesTagPattern(std::string_view tag, std::string_view pattern) {
  constexpr std::size_t kNoStar = std::string_view::npos;
  std::size_t t = 0;
  std::size_t p = 0;
  // The last "*" passed, and where in the tag its run would end if the
  // rest does not match behind it: one character further each time.
  std::size_t star = kNoStar;
  std::size_t runEnd = 0;
  while (t < tag.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      runEnd = t;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' ||
                UpperCaseChar(pattern[p]) == UpperCaseChar(tag[t]))) {
      ++p;
      ++t;
    } else if (star != kNoStar) {
      p = star + 1;
      t = ++runEnd;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool ExcludeEntryMatches(const AreaRecord& area, std::string_view entry) {
  if (!entry.empty() && entry.back() == '*') {
    // Only the first characters count: B07* rules out every B area.
    return !area.name.empty() && area.name[0] == entry[0];
  }
  return area.name == entry;
}

const SkipTagRecord* SkippingEntry(
    const AreaRecord& area, const std::vector<SkipTagRecord>& skipTagTable) {
  for (const SkipTagRecord& entry : skipTagTable) {
    if (MatchesTagPattern(area.tag, entry.pattern)) return &entry;
  }
  return nullptr;
}

std::vector<UnmatchedExclusion> FindUnmatchedExclusions(
    const RunState& run, std::vector<bool> matched) {
  const std::size_t excludes = run.excludeTable.size();
  matched.resize(excludes + run.skipTagTable.size());
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < matched.size(); ++i) {
    if (!matched[i]) open.push_back(i);
  }
  auto matches = [&](const AreaRecord& area, std::size_t i) {
    return i < excludes ? ExcludeEntryMatches(area, run.excludeTable[i])
                        : MatchesTagPattern(
                              area.tag, run.skipTagTable[i - excludes].pattern);
  };
  for (const AreaRecord* area : run.areaTable) {
    if (open.empty()) break;
    std::erase_if(open, [&](std::size_t i) { return matches(*area, i); });
  }

  std::vector<UnmatchedExclusion> unmatched;
  for (std::size_t i : open) {
    if (i < excludes) {
      unmatched.push_back(
          {"EXCLUDE", run.excludeTable[i], run.excludeLines[i]});
    } else {
      const SkipTagRecord& entry = run.skipTagTable[i - excludes];
      unmatched.push_back({"SKIPTAG", entry.pattern, entry.line});
    }
  }
  // Each table is in the order of its lines; the two are told as one.
  std::stable_sort(unmatched.begin(), unmatched.end(),
                   [](const UnmatchedExclusion& a,
                      const UnmatchedExclusion& b) { return a.line < b.line; });
  return unmatched;
}

}  // namespace tarvelo
