#ifndef TARVELO_OUTPUT_AREAS_TOML_H_
#define TARVELO_OUTPUT_AREAS_TOML_H_

// The message areas as the BBS's next-generation fork reads them from its
// config/areas/msg/areas.toml, in the form its own editor writes: all
// [[division]] tables, then all [[area]] tables, each after a blank line,
// every key in the editor's order, strings in double quotes, LF line ends.

#include <string>
#include <string_view>

#include "model/kept_tables.h"
#include "output/written_file.h"

namespace tarvelo {

// True when `path` names the fork's area file: it ends in ".toml", in any
// case.
bool IsAreasTomlPath(std::string_view path);

// `text` as a TOML basic string, quotes included, as the fork reads it back:
// "\\", "\"", "\t", "\r" and "\n" escaped; any other byte below 32, and 127,
// made a blank (the fork reads no \u escapes); bytes above 127 as they are.
std::string TomlString(std::string_view text);

// The areas.toml for a WrittenFile, in parts (WriteWrittenFile puts them
// together): the header comment, the text of `kept` (the sysop's own tables
// from the previous file, as SettleKeptTables gives them) and all
// divisions, then the areas of each piece of CutWrittenFile in turn. Each
// division carries the program's mark above it; a division or area keeps
// the sysop's settings that `kept` holds for its key or tag.
void WriteAreasTomlHead(const WrittenFile& file, const KeptTables& kept,
                        std::string& out);
void WriteAreasTomlPiece(const WrittenFile& file, const KeptTables& kept,
                         const WrittenPiece& piece, std::string& out);

// About how many bytes the areas of `file` take.
std::size_t AreasTomlSizeHint(const WrittenFile& file);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_AREAS_TOML_H_
