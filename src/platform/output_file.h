#ifndef TARVELO_PLATFORM_OUTPUT_FILE_H_
#define TARVELO_PLATFORM_OUTPUT_FILE_H_

// The file the program writes, the control file (or the fork's areas.toml).
// A regular file is written under a temporary name beside it and renamed
// over the old one once complete and on the disk: until then the sysop's
// previous file stays whole, and whatever ends the run early (a failure, an
// interrupt) leaves nothing but it. The replacement keeps the old file's
// mode, group and (for root) owner; hard links, ACLs and extended
// attributes belong to the old file and are not carried over. A symbolic
// link stays a link: the file it points to is written, also when there is
// none yet.
//
// What the sysop should hear of (an owner that could not be kept, a file
// written in place) the platform does not print: it hands the lines' text
// back in `notes`, "<file or directory>: <problem>".

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tarvelo {

struct OutputFile {
  int fd = -1;
  std::string target;     // the file written, its links followed
  std::string temporary;  // empty: written directly, or in place
  // The directory takes no new file, so the target itself is written; its
  // previous bytes are held until the new ones are on the disk.
  bool inPlace = false;
  // What the new file is to have: the old file's mode, owner and group
  // (`replacesFile`), or a new file's mode.
  bool replacesFile = false;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
  std::vector<std::string> notes;
};

// Creates `path` for writing, or empties it; an empty path is standard
// output. Returns 0, or the code of the failure that a direct creation
// gives (a missing directory 3, a read-only file or directory 5). A full
// disk or quota ends the run with 101, as it does while writing.
//
// A regular file (or one that does not exist yet) is not touched here: the
// bytes go to a temporary file in its directory, which CloseFileForWriting
// renames over it. Anything else (a device, a pipe) is written directly. A
// writable file in a directory that takes no new file is written in place,
// with a note: its previous bytes are read first and written back if the
// run does not complete.
int CreateFileForWriting(const std::string& path, OutputFile& file);

// Writes all bytes or ends the run: 101 when the file cannot take them
// (a full disk, a size limit, a quota).
void WriteToFile(OutputFile& file, const char* bytes, std::size_t count);

// Closes the control file and puts it in place; a failure ends the run with
// a run-time error and leaves the previous file as it was. A mode, owner or
// group that cannot be kept, and a directory that cannot be synced after
// the rename, are notes: the new file is in place by then.
void CloseFileForWriting(OutputFile& file);

// Undoes the control file of a run that ends early, so that nothing but the
// previous file is left: the temporary is removed, a file written in place
// gets its previous bytes back.
void DiscardPendingOutput();

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_OUTPUT_FILE_H_
