#ifndef TARVELO_MODEL_REPLACED_AREAS_H_
#define TARVELO_MODEL_REPLACED_AREAS_H_

// The areas of the file that a run's new file replaces (the control file, or
// the fork's areas.toml, at the path the new one goes to), as the reader of
// that form finds them, in file order. A file that is not there, or cannot
// be read as its form, holds none.
//
// Invariant: `areas` holds `areaCount` records when `listed`; otherwise the
// areas were only counted and `areas` is empty. A board of a million areas
// keeps no copy of their texts: each record holds the hash of its tag
// (TagHash) and where the area stands in the replaced file, from which its
// reader gives the texts again while the file is at hand.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvelo {

struct ReplacedAreaRecord {
  std::uint64_t tagHash = 0;  // of the tag as written; that of "" for none
  std::size_t at = 0;         // where the area begins in the replaced file
};

struct ReplacedAreaTable {
  std::size_t areaCount = 0;
  bool listed = false;
  std::vector<ReplacedAreaRecord> areas;
};

// An area's texts as the replaced file writes them.
struct ReplacedAreaTexts {
  std::string tag;
  std::string name;
};

}  // namespace tarvelo

#endif  // TARVELO_MODEL_REPLACED_AREAS_H_
