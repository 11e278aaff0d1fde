/*
 * Turns the sorted areas into divisions, cuts these into pieces of work, and supplies the texts
 * shown for an area. DecideWrittenFile pairs letters with groups in one pass and records each
 * division as an index range, which CutWrittenFile later splits without looking at the areas. The
 * file holds pointers and views, so the records behind it must outlive it.
 */
#include "output/written_file.h"

#include <algorithm>

#include "platform/build_profile.h"

namespace tarvelo {

bool IsExcludedArea(const AreaRecord& area,
                    const std::vector<std::string>& excludeTable) {
  if (area.path == kAreaNotFound) return true;
  for (const std::string& entry : excludeTable) {
    if (!entry.empty() && entry.back() == '*') {
      // Only the first characters count: B07* rules out every B area.
      if (!area.name.empty() && area.name[0] == entry[0]) return true;
    } else if (area.name == entry) {
      return true;
    }
  }
  return false;
}

WrittenFile DecideWrittenFile(const RunState& run) {
  WrittenFile file;
  file.groupLetterMode = run.settings.groupLetterMode;
  file.groups.reserve(run.groupTable.size());
  for (const auto& group : run.groupTable) file.groups.push_back(group.get());
  std::size_t divisionIndex = 0;
  std::size_t openDivision = 0;  // 0: no division open
  std::string_view previousName;
  for (const AreaRecord* area : run.areaTable) {
    // An area of no group (an empty name) has no letter, and takes no
    // group from the letters behind it.
    if (area->name.empty()) {
      file.skippedTags.push_back(area->tag);
      continue;
    }
    if (previousName.empty() || area->name[0] != previousName[0]) {
      // Counted before the exclusion test, so a letter whose areas are all skipped still uses up
      // its group: with A01, B01, C01 and B01 excluded, C01 takes the third group.
      ++divisionIndex;
    }
    previousName = area->name;
    const GroupRecord* group = divisionIndex <= run.groupTable.size()
                                   ? run.groupTable[divisionIndex - 1].get()
                                   : nullptr;
    // A letter without a group has no access text and no division to go in.
    if (!group || IsExcludedArea(*area, run.excludeTable)) {
      file.skippedTags.push_back(area->tag);
      continue;
    }
    if (openDivision != divisionIndex) {
      if (!file.divisions.empty()) {
        // The end of a division is known only when the next one opens, or after the loop for the
        // last.
        file.divisions.back().endArea = file.areas.size();
      }
      file.divisions.push_back({group, file.areas.size(), 0});
      openDivision = divisionIndex;
    }
    file.areas.push_back(area);
  }
  if (!file.divisions.empty())
    file.divisions.back().endArea = file.areas.size();
  return file;
}

std::vector<WrittenPiece> CutWrittenFile(const WrittenFile& file,
                                         std::size_t maxAreas) {
  std::vector<WrittenPiece> pieces;
  for (std::size_t d = 0; d < file.divisions.size(); ++d) {
    const WrittenDivision& division = file.divisions[d];
    std::size_t first = division.firstArea;
    // With maxAreas 512, a division [0, 1000) gives [0, 512), which opens it, and [512, 1000),
    // which closes it; one of exactly 512 areas gives a single piece with both flags set. maxAreas
    // must be above 0, or first would not advance.
    do {
      std::size_t end = std::min(division.endArea, first + maxAreas);
      pieces.push_back({d, first, end, first == division.firstArea,
                        end == division.endArea});
      first = end;
    } while (first < division.endArea);
  }
  return pieces;
}

std::vector<std::string_view> BlankSeparatedWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    // Blanks are stepped over one by one, so a run of them gives no empty word.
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
  // Without group letters B07 becomes 07; remove_prefix on an empty view would be undefined.
  if (!groupLetterMode && !name.empty()) name.remove_prefix(1);
  return name;
}

std::string_view AreaAccessText(const AreaRecord& area,
                                const GroupRecord& group, std::string& joined) {
  if (area.access.empty()) return group.groupAccess;
  if (area.access[0] == '/') {
    // The result views joined, so the caller must keep it unchanged while using the text.
    joined.assign(group.groupAccess).append(area.access);
    return std::string_view(joined).substr(0, kAreaTextMax);
  }
  return area.access;
}

}  // namespace tarvelo
