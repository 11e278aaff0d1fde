#ifndef TARVELO_DRIVER_REPLACED_FILE_PHASE_H_
#define TARVELO_DRIVER_REPLACED_FILE_PHASE_H_

// The file that a night's new file replaces, read to tell what the new one
// changes and whether the night may replace it: its areas as the build's
// compiler (or the fork's loader) finds them, and for a control file
// whether this program wrote it and whether it could be read at all.

#include <optional>
#include <string>

#include "model/replaced_areas.h"
#include "platform/system.h"
#include "readers/last_night/control_file_areas.h"

namespace tarvelo {

// The replaced file, held while the new one is compared with it: an
// areas.toml in memory, a control file open (a run that fails meanwhile
// ends with it open).
struct ReplacedFile {
  std::optional<WholeInput> input;
  std::optional<InputFile> file;
  ReplacedAreaTable areas;
  // Why a control file that is there cannot be read (the system's words),
  // or empty.
  std::string unreadable;
  // The control file begins with the line this program writes first.
  bool ownHead = false;
};

// Reads `file` at any offset, for the control file's reader.
ReadTextAt ReaderOf(const InputFile& file);

// Reads the areas of the control file at `path` that the new one replaces,
// if there is one, as the build's compiler reads them, listing them with
// `listAreas`. A file that is there but cannot be opened or read holds no
// area the run can count: `unreadable` tells why, for the night to weigh.
void ReadReplacedControlFile(const std::string& path, bool listAreas,
                             ReplacedFile& replaced);

// Whether `replaced` is a control file that holds areas and was not
// written by this program.
bool IsForeignControlFile(const ReplacedFile& replaced);

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_REPLACED_FILE_PHASE_H_
