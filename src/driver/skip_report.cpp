/*
 * Turns the skip records of a decided file into console text. One walk over the three lists builds
 * each line and hands it to a callback with its kind, so a caller can print lines as they come or
 * collect them. The walk fixes the order and the small functions fix the wording, which
 * log-reading scripts depend on.
 */
#include "driver/skip_report.h"

#include <utility>

namespace tarvelo {

std::string_view MissingBaseReason(MissingBase missing) {
  switch (missing) {
    case MissingBase::kNotDeclared:
      return "not in the tosser's configuration";
    case MissingBase::kPassThrough:
      return "pass-through";
    case MissingBase::kTagOfEarlierArea:
      return "its tag is an earlier area's";
    case MissingBase::kNoGroup:
      return "no group (-g)";
    case MissingBase::kJamBase:
      return "a JAM base, which the BBS cannot read";
  }
  // Reached only by a value outside the cases above; it reads like kNotDeclared.
  return "not in the tosser's configuration";
}

// Each reason reads its own field: `exclude` for both exclusions, `ownArea` for the sysop's area,
// otherwise `area`. A record must have the field of its reason set.
std::string SkipReasonText(const SkippedArea& skipped) {
  switch (skipped.reason) {
    case SkipReason::kLetterWithoutGroup:
      return "no GROUPFLAG for letter " + std::string(1, skipped.area->name[0]);
    case SkipReason::kExcluded:
      return "excluded by EXCLUDE " + std::string(skipped.exclude);
    case SkipReason::kSkippedByTag:
      return "excluded by SKIPTAG " + std::string(skipped.exclude);
    case SkipReason::kSysopsOwnArea:
      return "the sysop's own area " + skipped.ownArea->name +
             " in division \"" + skipped.ownArea->division + "\"";
    case SkipReason::kMissingBase:
      break;
  }
  // Only kMissingBase breaks out of the switch to here.
  return std::string(MissingBaseReason(skipped.area->missing));
}

// Tag NEWS excluded by the value NEWS gives "NEWS Skipped ! (excluded by EXCLUDE NEWS)", or just
// "NEWS Skipped !" without the reason.
std::string SkippedAreaLine(const SkippedArea& skipped, bool withReason) {
  std::string line(skipped.area->tag);
  line += " Skipped !";
  if (withReason) line += " (" + SkipReasonText(skipped) + ")";
  return line;
}

std::string UnmatchedExclusionLine(std::string_view configName,
                                   const UnmatchedExclusion& exclusion) {
  return "Warning: " + std::string(configName) + " line " +
         std::to_string(exclusion.line) + ": " + exclusion.keyword + " " +
         std::string(exclusion.value) + " matches no area";
}

// Letter K with 3 areas gives: Warning: K: no GROUPFLAG begins with "K": its 3 areas are not
// written.
std::string LetterWithoutGroupLine(const LetterWithoutGroup& letter) {
  const std::string text(1, letter.letter);
  return "Warning: " + text + ": no GROUPFLAG begins with \"" + text +
         "\": its " + std::to_string(letter.areas) + " areas are not written";
}

void ForEachSkipReportLine(
    const WrittenFile& file, bool withReasons, std::string_view configName,
    const std::function<void(std::string line, SkipLineKind kind)>& take) {
  for (const LetterWithoutGroup& letter : file.lettersWithoutGroup) {
    take(LetterWithoutGroupLine(letter), SkipLineKind::kWarning);
  }
  for (const SkippedArea& skipped : file.skipped) {
    take(SkippedAreaLine(skipped, withReasons), SkipLineKind::kSkippedArea);
  }
  for (const UnmatchedExclusion& exclusion : file.unmatchedExclusions) {
    take(UnmatchedExclusionLine(configName, exclusion), SkipLineKind::kWarning);
  }
}

std::vector<std::string> SkipReportLines(const WrittenFile& file,
                                         bool withReasons,
                                         std::string_view configName) {
  std::vector<std::string> lines;
  // The walk makes one line per entry of the three lists, so this sum is the exact count.
  lines.reserve(file.lettersWithoutGroup.size() + file.skipped.size() +
                file.unmatchedExclusions.size());
  ForEachSkipReportLine(file, withReasons, configName,
                        [&](std::string line, SkipLineKind) {
                          // The kind is dropped here, so only the text tells warnings from skipped
                          // areas.
                          lines.push_back(std::move(line));
                        });
  return lines;
}

}  // namespace tarvelo
