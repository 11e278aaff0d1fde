#ifndef TARVELO_OUTPUT_EXCLUSIONS_H_
#define TARVELO_OUTPUT_EXCLUSIONS_H_

// The sysop's exclusions held to the areas: EXCLUDE by an area's numbered
// name (or, ending in "*", by its letter), SKIPTAG by its tag. An exclusion
// that rules out no area of the run is most likely one that names the
// wrong thing (a tag given to EXCLUDE, a name an area had on another
// night), so the run tells of each.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/run_state.h"

namespace tarvelo {

// A SKIPTAG value made ready to be held to a million tags: "*" stands for
// any run of characters (none included), "?" for any one, every other
// character for itself in any case of the letters a to z. The pattern is
// cut at its stars: the text before the first must begin the tag, the text
// behind the last must end it, and those between must follow in order.
struct TagPattern {
  std::string head;                 // capitals; the whole when no star
  std::string tail;                 // behind the last star
  std::vector<std::string> middle;  // between the stars, none empty
  bool hasStar = false;
  std::size_t leastLength = 0;  // of a tag that can match
};

TagPattern ReadTagPattern(std::string_view pattern);

// The patterns of `skipTagTable`, in its order.
std::vector<TagPattern> ReadTagPatterns(
    const std::vector<SkipTagRecord>& skipTagTable);

// Whether the whole of `tag` matches `pattern`.
bool MatchesTagPattern(std::string_view tag, const TagPattern& pattern);

// Whether the EXCLUDE value `entry` rules the area out: one ending in "*"
// by the first character of its name, any other by its whole name.
inline bool ExcludeEntryMatches(const AreaRecord& area,
                                std::string_view entry) {
  if (!entry.empty() && entry.back() == '*') {
    // Only the first characters count: B07* rules out every B area.
    return !area.name.empty() && area.name[0] == entry[0];
  }
  return area.name == entry;
}

// The areas that SKIPTAG values leave out.
struct TagSkip {
  std::size_t at;       // the area's place in the area table
  std::size_t pattern;  // the first pattern that matches its tag
};

struct TagSkips {
  std::vector<TagSkip> areas;  // in table order
  // For each pattern, whether the tag of any area matches it.
  std::vector<bool> matched;
};

// The areas of `areaTable` whose tags one of `patterns` matches, worked out
// on worker threads: a million tags are held to every pattern.
TagSkips FindTagSkips(const std::vector<AreaRecord*>& areaTable,
                      const std::vector<TagPattern>& patterns);

// An EXCLUDE or SKIPTAG value that rules out no area of the run.
struct UnmatchedExclusion {
  const char* keyword;  // "EXCLUDE" or "SKIPTAG"
  std::string_view value;
  std::size_t line;  // of the configuration, from 1
};

// The exclusions of `run` that no area of its table matches, each taken
// alone (so an entry that only areas ruled out by an earlier one match,
// or only areas of a letter without a group, does match), in the order
// of their lines. `excludeMatched` holds, for every EXCLUDE entry, whether
// an area is already known to match it: only the others are held to the
// areas, which costs nothing when every one has ruled an area out.
// `tagMatched` holds it for every SKIPTAG entry, as FindTagSkips found it.
// The result views the tables of `run`.
std::vector<UnmatchedExclusion> FindUnmatchedExclusions(
    const RunState& run, const std::vector<bool>& excludeMatched,
    const std::vector<bool>& tagMatched);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_EXCLUSIONS_H_
