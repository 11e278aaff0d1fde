#ifndef TARVELO_OUTPUT_WRITTEN_OUTPUT_H_
#define TARVELO_OUTPUT_WRITTEN_OUTPUT_H_

#include <string>
#include <string_view>
#include <vector>

#include "model/kept_tables.h"
#include "output/output_sink.h"
#include "output/written_check.h"
#include "output/written_file.h"

namespace tarvelo {

// Writes `file` to `sink` in `form` (the control file, or the fork's
// areas.toml with the `kept` tables ahead of it) and checks what it wrote,
// each piece right after it is rendered, on worker threads for a large file.
// Returns the warnings in file order, as CheckWrittenFile gives them.
std::vector<std::string> WriteCheckedFile(const WrittenFile& file,
                                          WrittenForm form,
                                          const KeptTables& kept,
                                          std::string_view path,
                                          OutputSink& sink);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_WRITTEN_OUTPUT_H_
