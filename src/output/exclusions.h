#ifndef TARVELO_OUTPUT_EXCLUSIONS_H_
#define TARVELO_OUTPUT_EXCLUSIONS_H_

// The sysop's exclusions held to the areas: EXCLUDE by an area's numbered
// name (or, ending in "*", by its letter), SKIPTAG by its tag. An exclusion
// that rules out no area of the run is most likely one that names the
// wrong thing (a tag given to EXCLUDE, a name an area had on another
// night), so the run tells of each.

#include <cstddef>
#include <string_view>
#include <vector>

#include "model/run_state.h"

namespace tarvelo {

// Whether the whole of `tag` matches `pattern`, ignoring the case of the
// letters a to z: "*" stands for any run of characters (none included),
// "?" for any one; every other character for itself.
bool MatchesTagPattern(std::string_view tag, std::string_view pattern);

// Whether the EXCLUDE value `entry` rules the area out: one ending in "*"
// by the first character of its name, any other by its whole name.
bool ExcludeEntryMatches(const AreaRecord& area, std::string_view entry);

// The first entry of `skipTagTable` whose pattern matches the area's tag,
// or nullptr.
const SkipTagRecord* SkippingEntry(
    const AreaRecord& area, const std::vector<SkipTagRecord>& skipTagTable);

// An EXCLUDE or SKIPTAG value that rules out no area of the run.
struct UnmatchedExclusion {
  const char* keyword;  // "EXCLUDE" or "SKIPTAG"
  std::string_view value;
  std::size_t line;  // of the configuration, from 1
};

// The exclusions of `run` that no area of its table matches, each taken
// alone (so an entry that only areas ruled out by an earlier one match,
// or only areas of a letter without a group, does match), in the order
// of their lines. `matched` holds, for every EXCLUDE entry and then every
// SKIPTAG entry, whether an area is already known to match it: only the
// others are held to the areas, which costs nothing when every one has
// ruled an area out. The result views the tables of `run`.
std::vector<UnmatchedExclusion> FindUnmatchedExclusions(
    const RunState& run, std::vector<bool> matched);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_EXCLUSIONS_H_
