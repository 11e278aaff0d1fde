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
// none yet. A path that names a descriptor the run holds already
// (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N) is that
// descriptor, written as it stands (appending where it appends), and what
// it is open on is never replaced.
//
// What the sysop should hear of (an owner that could not be kept, a file
// written in place) the platform does not print: it hands the lines' text
// back in `notes`, "<file or directory>: <problem>".

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvelo {

// Which of the run's files an OutputFile is.
enum class OutputRole : std::uint8_t {
  kBoardFile,  // the control file, or the fork's areas.toml
  // The names file (KEEPNAMES), which is replaced only by a rename: where
  // the directory takes no new file, or the rename is refused, it is not
  // written at all. Its failures are told at places of their own.
  kNamesFile,
};

// The new bytes that equal the old file's, held back (held_output.h).
struct HeldBytes {
  bool holding = false;
  int oldFd = -1;  // the caller's
  std::size_t oldSize = 0;
  std::size_t same = 0;  // bytes held so far
  std::vector<char> buffer;
};

struct OutputFile {
  OutputRole role = OutputRole::kBoardFile;
  int fd = -1;
  // A descriptor the run was given (standard output, or one a path names):
  // written, never closed.
  bool givenDescriptor = false;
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
  // The temporary has its mode, owner and group and is on the disk.
  bool synced = false;
  std::vector<std::string> notes;
  HeldBytes held;
  // --backup: the replaced file is kept as "<target>.bak" (backup_file.h).
  bool backup = false;
  // --diff: where the old file's bytes go when the system refuses the
  // rename at the end and the old file takes the new bytes in place.
  std::optional<std::string>* oldBytes = nullptr;
  // Set by CloseFileForWriting: the new bytes were the old file's, which is
  // left as it was.
  bool unchanged = false;
};

// Creates `path` for writing, or empties it; an empty path is standard
// output. Returns 0, or the code of the failure that a direct creation
// gives (a missing directory, or a path that holds a NUL byte, 3; a
// read-only file or directory 5; a descriptor that is not open 6). A full
// disk or quota ends the run with 101, as it does while writing.
//
// A regular file (or one that does not exist yet) is not touched here: the
// bytes go to a temporary file in its directory, which CloseFileForWriting
// renames over it. Anything else (a device, a pipe) is written directly. A
// writable file in a directory that takes no new file is written in place,
// with a note: its previous bytes are read first and written back if the
// run does not complete; the names file (`role`) is not, and fails as
// "Access denied".
int CreateFileForWriting(const std::string& path, OutputFile& file,
                         OutputRole role = OutputRole::kBoardFile);

// Tries what CreateFileForWriting would try first, and leaves nothing
// behind: that the directory takes a new file (one is made and removed at
// once), or that the file may be written in place (it is opened, and
// neither read nor changed). Returns what CreateFileForWriting would, and
// fails (101) as it would; a device or a pipe is not opened. The notes
// that the creation would give are added to `notes`.
int TryFileForWriting(const std::string& path, std::vector<std::string>& notes,
                      OutputRole role = OutputRole::kBoardFile);

// Whether `path` (its symbolic links followed) names a descriptor the run
// holds, which CreateFileForWriting writes as it stands: no file of the
// sysop's is replaced there, and what the descriptor holds already (the
// nightly log's earlier lines) is no previous control file.
bool NamesHeldDescriptor(const std::string& path);

// Writes all bytes or ends the run: 101 when the file cannot take them
// (a full disk, a size limit, a quota).
void WriteToFile(OutputFile& file, const char* bytes, std::size_t count);

// Gives a complete file written to a temporary its mode, owner and group
// and puts it on the disk, as CloseFileForWriting would first do, so that
// what is left of the replace is the rename; any other file is left to
// CloseFileForWriting. A failure ends the run as it does there.
void SyncFileForWriting(OutputFile& file);

// Closes the control file and puts it in place, or, when every byte was held
// back as the old file's (held_output.h), removes the temporary or lets a
// file written in place go, and sets `unchanged`; a failure ends the run with
// a run-time error and leaves the previous file as it was. A mode, owner or
// group that cannot be kept, and a directory that cannot be synced after
// the rename, are notes: the new file is in place by then. When the system
// refuses the rename (EPERM: a sticky directory that lets only the file's
// owner replace it; EBUSY: a file mounted on its own; EXDEV), the
// temporary is removed and its bytes are written in place, with a note,
// as when the directory takes no new file; the names file's temporary is
// then left to the undo, and the run ends with a run-time error.
void CloseFileForWriting(OutputFile& file);

// Undoes the files of a run that ends early, so that nothing but the
// previous files are left: the temporary is removed, a file written in place
// gets its previous bytes back. A signal that comes meanwhile waits for the
// end of the undo.
void DiscardPendingOutput();

// Whether DiscardPendingOutput could not give a file written in place its
// previous bytes back: the file is damaged, and the console told so.
bool DiscardLeftDamage();

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_OUTPUT_FILE_H_
