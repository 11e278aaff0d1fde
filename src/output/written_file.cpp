/*
 * Decides in one pass over the sorted areas which are written, in which division, and why the
 * others are not. The pass follows runs of areas with the same first letter: a run picks its
 * group, and its first written area opens the division. CutWrittenFile later splits the divisions
 * into pieces, and the remaining helpers derive the name and access text of an area. The results
 * mostly view the run's records, which must outlive them.
 */
#include "output/written_file.h"

#include <algorithm>
#include <array>

#include "platform/build_profile.h"

namespace tarvelo {

const std::string* ExcludingEntry(
    const AreaRecord& area, const std::vector<std::string>& excludeTable) {
  for (const std::string& entry : excludeTable) {
    // The address must be that of the table's own entry, as DecideWrittenFile computes the entry's
    // index from it.
    if (ExcludeEntryMatches(area, entry)) return &entry;
  }
  return nullptr;
}

namespace {

// For every byte, the first group in GroupTable order (sorted by flag)
// whose flag begins with it, or nullptr.
std::array<const GroupRecord*, 256> GroupsByLetter(const RunState& run) {
  std::array<const GroupRecord*, 256> groups{};
  for (const auto& group : run.groupTable) {
    if (group->flag.empty()) continue;
    // The cast keeps letters above 127 from becoming negative indexes where char is signed.
    const GroupRecord*& slot =
        groups[static_cast<unsigned char>(group->flag[0])];
    // The first group keeps the slot: of the flags "F" and "FX", in that order, "F" gets the
    // letter.
    if (!slot) slot = group.get();
  }
  return groups;
}

}  // namespace

WrittenFile DecideWrittenFile(const RunState& run, const KeptTables* kept) {
  // Also guards the dereference of `kept` below, which may be null.
  const bool anyOwnArea = kept && !kept->ownAreaByTag.empty();
  WrittenFile file;
  file.groupLetterMode = run.settings.groupLetterMode;
  const std::array<const GroupRecord*, 256> groupOfLetter = GroupsByLetter(run);
  // The group of the letter run that the current area belongs to, and
  // whether its division is open yet.
  const GroupRecord* group = nullptr;
  bool divisionOpen = false;
  std::string_view previousName;
  // Which EXCLUDE entries have ruled an area out.
  std::vector<bool> excludeMatched(run.excludeTable.size());
  const TagSkips tagSkips =
      FindTagSkips(run.areaTable, ReadTagPatterns(run.skipTagTable));
  // The place of the next area a SKIPTAG value leaves out, and its value.
  std::size_t nextTagSkip = 0;
  // Past the last skip this gives the table's size, a place the loop never reaches. Skips at 2 and
  // 5 of 8 areas give 2, 5, then 8.
  auto tagSkipAt = [&](std::size_t k) {
    return k < tagSkips.areas.size() ? tagSkips.areas[k].at
                                     : run.areaTable.size();
  };
  std::size_t tagSkipPlace = tagSkipAt(0);
  std::string_view tagSkipValue;
  std::size_t at = 0;
  for (const AreaRecord* area : run.areaTable) {
    // Counted for every area before any `continue`; otherwise the cursor would miss its place and
    // no later tag skip would be seen. It relies on the skips being in ascending order.
    const bool tagSkipped = at++ == tagSkipPlace;
    if (tagSkipped) {
      tagSkipValue =
          run.skipTagTable[tagSkips.areas[nextTagSkip].pattern].pattern;
      tagSkipPlace = tagSkipAt(++nextTagSkip);
    }
    if (area->name.empty()) {
      // An area without a group word belongs to no letter run.
      file.skipped.push_back({area, SkipReason::kMissingBase, {}});
      continue;
    }
    // A new run starts here even if its first area is skipped below, so the group is always that
    // of the current letter. previousName is empty only before the first named area.
    if (previousName.empty() || area->name[0] != previousName[0]) {
      group = groupOfLetter[static_cast<unsigned char>(area->name[0])];
      divisionOpen = false;
      if (!group) file.lettersWithoutGroup.push_back({area->name[0], 0});
    }
    previousName = area->name;
    if (!group) {
      // The last entry is this run's own, pushed when the run began without a group.
      ++file.lettersWithoutGroup.back().areas;
      file.skipped.push_back({area, SkipReason::kLetterWithoutGroup, {}});
      continue;
    }
    if (const std::string* entry = ExcludingEntry(*area, run.excludeTable)) {
      file.skipped.push_back({area, SkipReason::kExcluded, *entry});
      // The entry's distance from the start of the table is its index.
      excludeMatched[static_cast<std::size_t>(entry -
                                              run.excludeTable.data())] = true;
      continue;
    }
    if (tagSkipped) {
      file.skipped.push_back({area, SkipReason::kSkippedByTag, tagSkipValue});
      continue;
    }
    if (area->path == kAreaNotFound) {
      file.skipped.push_back({area, SkipReason::kMissingBase, {}});
      continue;
    }
    if (anyOwnArea) {
      if (const KeptAreaRecord* own = FindOwnArea(*kept, area->tag)) {
        file.skipped.push_back({area, SkipReason::kSysopsOwnArea, {}, own});
        continue;
      }
    }
    // Opened only once an area has passed all the tests, so no division is empty.
    if (!divisionOpen) {
      if (!file.divisions.empty()) {
        // The previous division ends where this one begins: after three areas it becomes [0, 3)
        // and the new one starts at 3.
        file.divisions.back().endArea = file.areas.size();
      }
      file.divisions.push_back({group, file.areas.size(), 0});
      divisionOpen = true;
    }
    file.areas.push_back(area);
  }
  // No later division closes the last one, so it is closed here.
  if (!file.divisions.empty())
    file.divisions.back().endArea = file.areas.size();
  file.unmatchedExclusions =
      FindUnmatchedExclusions(run, excludeMatched, tagSkips.matched);
  return file;
}

// `maxAreas` must be above zero, or the loop would not advance. A division of 1100 areas cut at
// 512 gives pieces of 512, 512 and 76; the first opens it and the last closes it. A division that
// fits in one piece does both.
std::vector<WrittenPiece> CutWrittenFile(const WrittenFile& file,
                                         std::size_t maxAreas) {
  std::vector<WrittenPiece> pieces;
  for (std::size_t d = 0; d < file.divisions.size(); ++d) {
    const WrittenDivision& division = file.divisions[d];
    std::size_t first = division.firstArea;
    do {
      std::size_t end = std::min(division.endArea, first + maxAreas);
      pieces.push_back({d, first, end, first == division.firstArea,
                        end == division.endArea});
      first = end;
    } while (first < division.endArea);
  }
  return pieces;
}

// Blanks in a row make no empty words, and a tab stays part of its word. The words view `text`.
std::vector<std::string_view> BlankSeparatedWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

std::string CreatedByText() {
  return std::string("This list was created by TARVELO ") +
         ThisBuild().version + " - echomail area list converter";
}

std::string_view WrittenAreaName(const AreaRecord& area, bool groupLetterMode) {
  std::string_view name = area.name;
  // Drops the group letter, so that "F01" becomes "01".
  if (!groupLetterMode && !name.empty()) name.remove_prefix(1);
  return name;
}

// Group access "s10" with area text "/ax" gives "s10/ax", while an area text of "s50" stands
// alone. Only the joined text is cut to kAreaTextMax here. It views `joined`, so the next call
// with the same buffer overwrites it.
std::string_view AreaAccessText(const AreaRecord& area,
                                const GroupRecord& group, std::string& joined) {
  if (area.access.empty()) return group.groupAccess;
  if (area.access[0] == '/') {
    joined.assign(group.groupAccess).append(area.access);
    return std::string_view(joined).substr(0, kAreaTextMax);
  }
  return area.access;
}

}  // namespace tarvelo
