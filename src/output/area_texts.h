#ifndef TARVELO_OUTPUT_AREA_TEXTS_H_
#define TARVELO_OUTPUT_AREA_TEXTS_H_

// The texts of an area of the new file that the change report compares with
// those of the file it replaces (its division, name, access, description
// and path), each as the reader of the replaced file takes it back from
// the file: of a control file, the name and the division's name as the
// words the BBS's compiler finds, the others from their first byte that is
// no blank or tab on; of an areas.toml, each as the fork reads the string
// the renderer writes (control bytes made blanks). A text the file writes
// unchanged is viewed, not copied.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/replaced_areas.h"
#include "output/written_check.h"
#include "output/written_file.h"

namespace tarvelo {

// What the texts of one area are read from: the file and its form, with
// each division's text as read back, decided once.
struct AreaTextsReading {
  const WrittenFile& file;
  WrittenForm form;
  std::vector<std::string> divisionTexts;
  std::vector<std::uint64_t> divisionParts;  // AreaTextPart of each
};

AreaTextsReading StartAreaTextsReading(const WrittenFile& file,
                                       WrittenForm form);

// The texts of area `area` (an index of `reading.file.areas`) of division
// `division`; the tag as the file writes it.
ReplacedAreaTexts WrittenAreaTexts(const AreaTextsReading& reading,
                                   std::size_t division, std::size_t area);

// The sum of AreaTextPart of the area's texts, as ReplacedAreaRecord holds
// it for the areas of the replaced file.
std::uint64_t WrittenAreaTextsHash(const AreaTextsReading& reading,
                                   std::size_t division, std::size_t area);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_AREA_TEXTS_H_
