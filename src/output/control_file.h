#ifndef TARVELO_OUTPUT_CONTROL_FILE_H_
#define TARVELO_OUTPUT_CONTROL_FILE_H_

#include <string>

#include "output/output_sink.h"
#include "output/written_file.h"

namespace tarvelo {

// Writes the control file for `file`: the header line, then each division
// ("MsgDivisionBegin" ... "MsgDivisionEnd") with one area block per area,
// every line ended by the build's line end.
void WriteControlFile(const WrittenFile& file, OutputSink& sink);

// The same in parts: the header line, then each piece of CutWrittenFile in
// turn (a piece that opens or closes its division writes those lines too).
void WriteControlFileHead(std::string& out);
void WriteControlFilePiece(const WrittenFile& file, const WrittenPiece& piece,
                           std::string& out);

// About how many bytes the control file of `file` takes.
std::size_t ControlFileSizeHint(const WrittenFile& file);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_CONTROL_FILE_H_
