#ifndef TARVELO_OUTPUT_AREAS_TOML_CHECK_H_
#define TARVELO_OUTPUT_AREAS_TOML_CHECK_H_

// The fork's areas.toml, together with the tables kept from the previous
// file, held to what the fork's loader reads: no "." in a division key or an
// area name, no tab or double quote in a name, a path for every area that
// the fork on Unix can open (no drive letter, no "\"), a written division
// for every area that names one, one division per key, and at least one
// area in the file. What both forms share (the letters of the
// divisions, names of more than one area) is told too.

#include <string_view>

#include "model/kept_tables.h"
#include "output/written_check.h"
#include "output/written_file.h"

namespace tarvelo {

// Adds the findings of what stands before the areas: the `kept` tables and
// the divisions, in file order.
void CheckAreasTomlHead(const WrittenFile& file, const KeptTables& kept,
                        Findings& findings);

// Adds the findings of the areas of one piece of CutWrittenFile.
void CheckAreasTomlPiece(const WrittenFile& file, const WrittenCheck& check,
                         const WrittenPiece& piece, Findings& findings);

// The key under which the fork knows the division of `group`, and by which
// its areas name it.
inline std::string_view AreasTomlDivisionKey(const GroupRecord& group) {
  return group.description;
}

// Adds the finding of a file without any area, under `path`.
void CheckAreasTomlEnd(const WrittenFile& file, const KeptTables& kept,
                       std::string_view path, Findings& findings);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_AREAS_TOML_CHECK_H_
