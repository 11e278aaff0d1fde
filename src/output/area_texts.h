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

// The first word of `text` as the control file's reader finds it behind a
// keyword: blanks, tabs and CRs separate words.
std::string_view ControlFileWordReadBack(std::string_view text);

// A value of the control file (`text` as written behind its keyword) as its
// reader takes it back: from its first byte that is no blank, tab or CR on,
// without the CRs at its end.
inline std::string_view ControlFileValueReadBack(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  if (text.empty() || (!blank(text.front()) && text.back() != '\r')) {
    return text;
  }
  std::size_t at = 0;
  while (at < text.size() && blank(text[at])) ++at;
  std::size_t end = text.size();
  while (end > at && text[end - 1] == '\r') --end;
  return text.substr(at, end - at);
}

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_AREA_TEXTS_H_
