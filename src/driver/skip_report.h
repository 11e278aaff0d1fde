#ifndef TARVELO_DRIVER_SKIP_REPORT_H_
#define TARVELO_DRIVER_SKIP_REPORT_H_

// The console lines of what a run does not write: one warning per letter
// that no group takes, then one line per skipped area, then one warning per
// exclusion that leaves out none. Scripts read these lines from the logs of
// nightly runs, so their texts stay as they are.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/run_state.h"
#include "output/written_file.h"

namespace tarvelo {

// Why the readers of the tosser's files left an area without a message
// base, in the words of a skipped area's line.
std::string_view MissingBaseReason(MissingBase missing);

// The reason a skipped area's line gives: "excluded by EXCLUDE <value>",
// "excluded by SKIPTAG <value>", "no GROUPFLAG for letter <letter>", "the
// sysop's own area <name> in division "<key>"", or MissingBaseReason.
std::string SkipReasonText(const SkippedArea& skipped);

// "<tag> Skipped !", and with `withReason` " (<reason>)" behind it.
std::string SkippedAreaLine(const SkippedArea& skipped, bool withReason);

// "Warning: <configName> line <n>: <KEYWORD> <value> matches no area", for
// an EXCLUDE or SKIPTAG line of the configuration `configName`.
std::string UnmatchedExclusionLine(std::string_view configName,
                                   const UnmatchedExclusion& exclusion);

// "Warning: <letter>: no GROUPFLAG begins with "<letter>": its <n> areas
// are not written".
std::string LetterWithoutGroupLine(const LetterWithoutGroup& letter);

// What a line of the report is to the console: a warning, which it always
// shows, or a skipped area's line, which --quiet leaves out.
enum class SkipLineKind { kWarning, kSkippedArea };

// Hands `take` the lines of `file` in the order they are written: its
// letters without group, then its skipped areas, each in file order, then
// its exclusions that match no area, lines of the configuration
// `configName`; a skipped area's line tells its reason when `withReasons`
// is set (ThisBuild().tellsSkipReasons in a run).
void ForEachSkipReportLine(
    const WrittenFile& file, bool withReasons, std::string_view configName,
    const std::function<void(std::string line, SkipLineKind kind)>& take);

// The same lines, all of them, in that order.
std::vector<std::string> SkipReportLines(const WrittenFile& file,
                                         bool withReasons,
                                         std::string_view configName);

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_SKIP_REPORT_H_
