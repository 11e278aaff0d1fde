#ifndef TARVELO_OUTPUT_ORDERING_H_
#define TARVELO_OUTPUT_ORDERING_H_

#include <optional>
#include <string>
#include <vector>

#include "model/kept_names.h"
#include "model/run_state.h"

namespace tarvelo {

// Orders GroupTable by flag and AreaTable by name: bytes compared as
// unsigned values, a text that begins a longer one first, no case folding.
// Equal keys keep their order (groups in GROUPFLAG order, the areas of one
// group in area list order). Only the references move.
void SortGroups(RunState& run);
void SortAreas(RunState& run);

// The two sides of the one check that the area list and the configuration
// hold as many groups, where they do not: the distinct group names of the
// areas and the flags of the configuration's groups (one per GROUPFLAG
// line, so a flag given twice stands twice), each in sorted order.
struct GroupCountMismatch {
  std::vector<std::string> areaGroupNames;
  std::vector<std::string> groupFlags;
};

// Counts the distinct group names of the sorted areas, then gives every area
// its numbered name: group name + number within the group (with a leading
// zero below 10 while groupLetterMode is on), cut to 5 characters. An area
// with an empty name belongs to no group: it is not counted and keeps its
// empty name.
// With `names` (KEEPNAMES), the areas keep the names the names file gives
// them and the others are given the next numbers of their groups
// (name_keeping.h); the lines of the names given anew are added to
// `names->newLines`.
// Returns both sides when the count differs from groupCount, for the
// console's warning; nothing when they agree.
std::optional<GroupCountMismatch> NumberAreas(RunState& run,
                                              KeptNameTable* names = nullptr);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_ORDERING_H_
