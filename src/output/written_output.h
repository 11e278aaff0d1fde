#ifndef TARVELO_OUTPUT_WRITTEN_OUTPUT_H_
#define TARVELO_OUTPUT_WRITTEN_OUTPUT_H_

#include "model/kept_tables.h"
#include "output/output_sink.h"
#include "output/written_check.h"
#include "output/written_file.h"

namespace tarvelo {

// Writes `file` to `sink` in `form`: the control file, or the fork's
// areas.toml with the `kept` tables ahead of it; a piece of CutWrittenFile
// at a time, on worker threads for a large file. The file is checked
// before it is written (CheckWrittenFile), while nothing is created yet.
void WriteWrittenFile(const WrittenFile& file, WrittenForm form,
                      const KeptTables& kept, OutputSink& sink);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_WRITTEN_OUTPUT_H_
