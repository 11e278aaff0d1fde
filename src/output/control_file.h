#ifndef TARVELO_OUTPUT_CONTROL_FILE_H_
#define TARVELO_OUTPUT_CONTROL_FILE_H_

#include "output/output_sink.h"
#include "output/written_file.h"

namespace tarvelo {

// Writes the control file for `file`: the header line, then each division
// ("MsgDivisionBegin" ... "MsgDivisionEnd") with one area block per area,
// every line ended by the build's line end.
void WriteControlFile(const WrittenFile& file, OutputSink& sink);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_CONTROL_FILE_H_
