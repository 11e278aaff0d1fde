#ifndef TARVELO_OUTPUT_CONTROL_FILE_H_
#define TARVELO_OUTPUT_CONTROL_FILE_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/run_state.h"

namespace tarvelo {

// Where the control file's bytes go: collected in `pending` and handed to
// `deliver` in large pieces, and once more at the end.
struct ControlFileSink {
  std::function<void(std::string_view bytes)> deliver;
  std::string pending;
};

// True when an entry of `excludeTable` rules the area out: an entry ending in
// "*" by the name's first character, any other entry by the whole name; and
// the empty entry behind the last value, which is always examined, rules out
// every area whose path is "[!]" (not declared by the tosser).
bool IsExcludedArea(const AreaRecord& area,
                    const std::vector<std::string>& excludeTable);

// Writes the whole control file: the header line, then for the sorted and
// numbered areas one division per letter (the first character of the names,
// paired with the groups by position in the sorted GroupTable) and one area
// block per area that is written. A division opens at its first written area
// and is always closed. An excluded area, and one whose letter has no group,
// is skipped: `report` gets its console line "<tag> Skipped !".
// Every record and table of `run` is released once the last line is written.
void WriteControlFile(RunState& run, ControlFileSink& sink,
                      const std::function<void(const std::string&)>& report);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_CONTROL_FILE_H_
