#ifndef TARVELO_OUTPUT_CHANGED_TEXTS_H_
#define TARVELO_OUTPUT_CHANGED_TEXTS_H_

// The texts of the areas that the new file holds under the same tag as the
// file it replaces and that it changes: the division, the name (an area
// numbered anew), the access, the description and the path, each compared
// as the replaced file's reader takes it back (area_texts.h). The hashes
// of the areas' texts are compared first, so that a board of a million
// areas reads back only the areas that changed.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/replaced_areas.h"
#include "output/written_check.h"
#include "output/written_file.h"

namespace tarvelo {

struct ChangedTextRecord {
  std::string tag;  // as the new file writes it
  AreaTextField field;
  std::string before;
  std::string after;
};

// Areas of the new file (from `area` on, indexes of `WrittenFile::areas`)
// and the areas of the replaced file that bear their tags (from `oldArea`
// on, indexes of `ReplacedAreaTable::areas`), `count` of each in a row.
struct AreaPairRun {
  std::size_t area;
  std::size_t oldArea;
  std::size_t count;
};

// The texts of the replaced file's area that begins at `at`.
using ReplacedTextsAt = std::function<ReplacedAreaTexts(std::size_t at)>;

// The changed texts of the paired areas (`runs` in the new file's order),
// in that order and, within an area, in the order of AreaTextField;
// `changedAreas` counts the areas with any. The hashes of the pairs' texts
// are compared on worker threads for a large board.
std::vector<ChangedTextRecord> FindChangedTexts(
    const WrittenFile& file, WrittenForm form, const ReplacedAreaTable& old,
    const std::vector<AreaPairRun>& runs, const ReplacedTextsAt& textsAt,
    std::size_t& changedAreas);

// The word a Changed line names a text by: "division", "name", "access",
// "description" or "path".
std::string_view ChangedTextWord(AreaTextField field);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_CHANGED_TEXTS_H_
