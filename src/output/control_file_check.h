#ifndef TARVELO_OUTPUT_CONTROL_FILE_CHECK_H_
#define TARVELO_OUTPUT_CONTROL_FILE_CHECK_H_

// The control file held to what the BBS's control file compiler accepts:
// area block lines of at most 119 characters, no "." in area or division
// names and no tab or double quote either, a network address at the start
// of every Origin line, style words that the compiler knows, no ";" or "%"
// in a value (the compiler cuts the line there), division descriptions and
// access texts of one word, MsgDivisionBegin lines of at most 254
// characters, no style word for Squish areas alone (Audit, Attach) in a
// *.MSG area, no control character (control_file_values.h: the DOS and OS/2
// compilers end the file at a Ctrl-Z), and, where the build's profile asks
// for it, no area path that the compiler of the BBS's Unix ports crashes on
// (compiler_paths.h). What both forms share (the letters of the divisions,
// names of more than one area) is told too.

#include <string_view>

#include "output/written_check.h"
#include "output/written_file.h"

namespace tarvelo {

// Adds the findings of one piece of CutWrittenFile: its division's when the
// piece opens it, then its areas', in file order.
void CheckControlFilePiece(const WrittenFile& file, const WrittenCheck& check,
                           const WrittenPiece& piece, Findings& findings);

// The name under which the compiler knows the division of `group`: the
// first word of its MsgDivisionBegin line.
std::string_view ControlFileDivisionName(const GroupRecord& group);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_CONTROL_FILE_CHECK_H_
