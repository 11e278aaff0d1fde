#ifndef TARVELO_OUTPUT_CONTROL_FILE_H_
#define TARVELO_OUTPUT_CONTROL_FILE_H_

#include <string>

#include "output/output_sink.h"
#include "output/written_file.h"

namespace tarvelo {

// The control file for a WrittenFile, in parts (WriteWrittenFile puts them
// together): the header line, then each piece of CutWrittenFile in turn, a
// piece that opens or closes its division writing "MsgDivisionBegin" or
// "MsgDivisionEnd" too, and one area block per area. Every line ends in the
// build's line end.
void WriteControlFileHead(std::string& out);
void WriteControlFilePiece(const WrittenFile& file, const WrittenPiece& piece,
                           std::string& out);

// About how many bytes the control file of `file` takes.
std::size_t ControlFileSizeHint(const WrittenFile& file);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_CONTROL_FILE_H_
