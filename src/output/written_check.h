#ifndef TARVELO_OUTPUT_WRITTEN_CHECK_H_
#define TARVELO_OUTPUT_WRITTEN_CHECK_H_

// The written file checked against the program that reads it, so that the
// sysop hears of a problem from this program rather than from the BBS's log
// the next morning. The check tells; it never changes what is written.

#include <string>
#include <string_view>
#include <vector>

#include "model/kept_tables.h"
#include "output/written_file.h"

namespace tarvelo {

enum class WrittenForm { kControlFile, kAreasToml };

// The console lines ("Warning: <tag or group flag>: <problem>"), one per
// problem, in the order of the file; none for a file without problems.
//
// The control file is held to what the BBS's control file compiler accepts:
// area block lines of at most 119 characters, no "." in area or division
// names, a network address at the start of every Origin line, style words
// that the compiler knows, no ";" or "%" in a value (the compiler cuts the
// line there), division descriptions and access texts of one word, and
// MsgDivisionBegin lines of at most 254 characters.
//
// The fork's areas.toml, together with the tables `kept` from the previous
// file, is held to what the fork's loader reads: no "." in a division key or
// an area name, a path for every area, a written division for every area
// that names one, one division per key, and at least one area in the file
// (a file without areas is reported under `path`).
std::vector<std::string> CheckWrittenFile(const WrittenFile& file,
                                          WrittenForm form,
                                          const KeptTables& kept,
                                          std::string_view path);

// The same in parts, so that a piece can be checked right after it is
// written, while its texts are at hand: the warnings of one piece of
// CutWrittenFile (its areas, and its division when it opens it), then all
// warnings in file order, with what CheckWrittenPiece gave each piece.
std::vector<std::string> CheckWrittenPiece(const WrittenFile& file,
                                           WrittenForm form,
                                           const WrittenPiece& piece);
std::vector<std::string> CollectWarnings(
    const WrittenFile& file, WrittenForm form, const KeptTables& kept,
    std::string_view path,
    std::vector<std::vector<std::string>>& pieceWarnings);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_WRITTEN_CHECK_H_
