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
// reader gives the texts again while the file is at hand, and a hash of the
// texts that the change report compares.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/ascii_case.h"

namespace tarvelo {

// Sixteen bytes, as many as a million areas can spare.
struct ReplacedAreaRecord {
  std::uint64_t tagHash = 0;  // of the tag as written; that of "" for none
  // The low half of the sum of AreaTextPart of each of its compared texts:
  // two areas whose texts differ share it once in 2^32.
  std::uint32_t textsHash = 0;
  // Where the area begins in the replaced file, for a file of less than
  // 4 GiB (kNarrowPlaces); ReplacedAreaTable::widePlaces holds it otherwise.
  std::uint32_t at = 0;
};

// The largest file whose places the records hold themselves.
constexpr std::size_t kNarrowPlaces = 0xffffffffu;

// Where a control file's division begins or ends: from `at` on, the areas
// stand in the division `name` (as the BBS's compiler prefixes their names,
// the names of nested divisions joined by "."; empty outside any).
struct ReplacedDivisionMark {
  std::size_t at = 0;
  std::string name;
};

struct ReplacedAreaTable {
  std::size_t areaCount = 0;
  bool listed = false;
  std::vector<ReplacedAreaRecord> areas;
  // Where each area begins, for a file larger than kNarrowPlaces (else
  // empty).
  std::vector<std::size_t> widePlaces;
  // A control file's division marks in file order (when `listed`); an
  // areas.toml names each area's division in its own table.
  std::vector<ReplacedDivisionMark> divisions;
};

// An area's texts as the replaced file writes them, each as its reader
// takes the value: the texts that the change report compares and tells.
struct ReplacedAreaTexts {
  std::string tag;
  std::string name;
  std::string division;
  std::string access;
  std::string description;
  std::string path;
};

// Where area `i` of `table` begins in the replaced file.
inline std::size_t PlaceOf(const ReplacedAreaTable& table, std::size_t i) {
  return table.widePlaces.empty() ? table.areas[i].at : table.widePlaces[i];
}

// The texts the change report compares, in the order it tells them.
enum AreaTextField : int {
  kDivisionText,
  kNameText,
  kAccessText,
  kDescriptionText,
  kPathText,
  kAreaTextFields
};

// What one text adds to the hash of an area's compared texts: the hash of
// an area is the sum of its texts' parts, so that a reader may add the
// division's part once it knows the division.
inline std::uint64_t AreaTextPart(AreaTextField field, std::string_view text) {
  constexpr std::uint64_t kFactors[kAreaTextFields] = {
      0x9e3779b97f4a7c15ull, 0xbf58476d1ce4e5b9ull, 0x94d049bb133111ebull,
      0xd6e8feb86659fd93ull, 0xa0761d6478bd642full};
  return TextHash(text) * kFactors[field];
}

}  // namespace tarvelo

#endif  // TARVELO_MODEL_REPLACED_AREAS_H_
