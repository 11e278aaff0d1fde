#ifndef TARVELO_MODEL_REPLACED_AREAS_H_
#define TARVELO_MODEL_REPLACED_AREAS_H_

// The areas of the file that a run's new file replaces (the control file, or
// the fork's areas.toml, at the path the new one goes to), as the reader of
// that form finds them: each area's tag and name as the file writes them, in
// file order. A file that is not there, or cannot be read as its form,
// holds none.
//
// Invariant: `areas` holds `areaCount` records when `listed`; otherwise the
// areas were only counted and `areas` is empty. The texts view the replaced
// file's bytes or `texts`.

#include <cstddef>
#include <string_view>
#include <vector>

#include "model/text_store.h"

namespace tarvelo {

struct ReplacedAreaRecord {
  std::string_view tag;  // empty when the area has none
  std::string_view name;
};

struct ReplacedAreaTable {
  std::size_t areaCount = 0;
  bool listed = false;
  std::vector<ReplacedAreaRecord> areas;
  TextStore texts;
};

}  // namespace tarvelo

#endif  // TARVELO_MODEL_REPLACED_AREAS_H_
