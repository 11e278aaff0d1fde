/*
 * Words the warnings about counts that disagree and hands them back as strings; printing is left
 * to the caller. The sizes of the two name lists choose the direction of a mismatch, then the
 * build chooses between a fixed German line and an English sentence put together from both lists.
 */
#include "driver/count_warnings.h"

#include <vector>

#include "platform/build_profile.h"

namespace tarvelo {
namespace {

// As many names as a line shows: every letter of the alphabet.
constexpr std::size_t kNamesShown = 26;

// With 28 names the first 26 are followed by ", and 2 more"; exactly 26 get no such ending.
std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) {
    if (i > 0) list += ", ";
    list += names[i];
  }
  if (names.size() > kNamesShown) {
    list += ", and " + std::to_string(names.size() - kNamesShown) + " more";
  }
  return list;
}

}  // namespace

std::string GroupCountWarning(const GroupCountMismatch& mismatch,
                              bool fromFidoConfig) {
  // Sizes alone are compared, not names, so equal sizes would take the wording for too many
  // groups.
  const bool fewerGroups =
      mismatch.groupFlags.size() < mismatch.areaGroupNames.size();
  if (!ThisBuild().speaksUnix) {
    return fewerGroups
               ? "\aWarnung : Nicht alle Areas wurden in der Tarvelo.Cfg "
                 "definiert !"
               : "\aWarnung : Es wurden zuviele?! Areas in der Tarvelo.Cfg "
                 "definiert !";
  }
  const std::string source =
      fromFidoConfig ? "the fidoconfig" : "the area list";
  // An empty list needs its own phrase, as NameList would return nothing and leave the sentence
  // unfinished. It can't occur when groups are the fewer.
  const std::string areaSide =
      mismatch.areaGroupNames.empty()
          ? (fromFidoConfig ? "the fidoconfig's areas have no group (-g)"
                            : "the area list has no letter")
          : (fromFidoConfig ? "the fidoconfig's areas have groups (-g) "
                            : "the area list has letters ") +
                NameList(mismatch.areaGroupNames);
  const std::string groupSide =
      mismatch.groupFlags.empty()
          ? "the configuration has no group"
          : "the configuration has groups for " + NameList(mismatch.groupFlags);
  // The longer side is named first: areas with A, F, L against groups F, L compare as 2 < 3 and
  // ask for a GROUPFLAG.
  if (fewerGroups) {
    return "Warning: " + areaSide + "; " + groupSide +
           ": add a GROUPFLAG for each " +
           (fromFidoConfig ? "group" : "letter") + " that has none";
  }
  return "Warning: " + groupSide + "; " + areaSide +
         ": remove the GROUPFLAG lines no area uses, unless " + source +
         " lost areas";
}

std::string NoAreaWarning(const std::string& file) {
  return "Warning: " + file + " holds no area";
}

}  // namespace tarvelo
