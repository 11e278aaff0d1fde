#ifndef TARVELO_PLATFORM_IN_PLACE_FILE_H_
#define TARVELO_PLATFORM_IN_PLACE_FILE_H_

// A control file that cannot be replaced by a new one (its directory takes
// no new file, or the system refuses the rename) is written in place: its
// previous bytes are read first and held, the new bytes go over them from
// the start, and the file is cut to the new length only once they are all
// written. Until then an undo (pending_output.h) puts back what was
// overwritten, so that even a file larger than a size limit comes back
// whole.

#include <string>

#include "platform/output_file.h"

namespace tarvelo {

// Opens `target` to be written in place, into `fd`, once its previous bytes
// are read and held for an undo. Returns 0, or the code of a failed open
// (a file that may be written but not read is "Access denied": its bytes
// could not be kept). A failed read ends the run with 100.
int OpenInPlace(const std::string& target, int& fd);

// The file written in place as `fd` is complete: it is cut where its new
// bytes end, synced and closed, and its previous bytes are let go. A
// failure ends the run with 101 and leaves the undo pending.
void FinishInPlace(int fd);

// Writes the complete new file `file.temporary`, open for reading as
// `temporaryFd` (which this closes), in place over `file.target`, then
// removes the temporary, with a note that says so. Fails like OpenInPlace
// (as a file error), or ends the run with 101 (100 when the temporary
// cannot be read back); the undo of both is left pending.
void WriteTemporaryInPlace(OutputFile& file, int temporaryFd);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_IN_PLACE_FILE_H_
