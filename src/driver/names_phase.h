#ifndef TARVELO_DRIVER_NAMES_PHASE_H_
#define TARVELO_DRIVER_NAMES_PHASE_H_

// The names file that KEEPNAMES names, read before the areas are numbered
// and written once the new control file is complete, before it replaces
// the old one: a names file ahead of the board only reserves names for
// areas the board does not show yet, while a board ahead of its names file
// would give the new areas' names away again.

#include <string>

#include "model/kept_names.h"
#include "model/run_state.h"
#include "platform/system.h"

namespace tarvelo {

struct NamesReading {
  WholeInput input;   // the names file, when there is one
  std::string taken;  // else the lines taken from the file the run replaces
  KeptNameTable table;
};

// Reads the names file at `run.settings.namesPath` into `names`, which is
// to stay where it is while the table views its text. Where there is none
// yet, or it holds no line, its lines are taken from the file the run
// replaces (the control file, or the fork's areas.toml), so that the board
// keeps the names it has. A names file that cannot be read ends the run with
// its file error. Nothing is written to the console.
void ReadNamesPhase(const RunState& run, NamesReading& names);

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_NAMES_PHASE_H_
