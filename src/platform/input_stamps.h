#ifndef TARVELO_PLATFORM_INPUT_STAMPS_H_
#define TARVELO_PLATFORM_INPUT_STAMPS_H_

// What every file the run reads was when it was opened (which file, its
// size, the times its bytes and its attributes last changed), so that a
// file changed while the run read it gives no new control file: the area
// records view the area list's mapped text until the file is rendered, and
// a file rewritten in place meanwhile would mix its old and new lines.
//
// A file is compared as the run holds it, not as its path names it now: an
// area manager that writes a new file and renames it over the old one
// leaves the mapped old copy as it was, and the run stays good. So the
// descriptor of a file whose bytes are still in use stays open (the area
// list's, those of the tosser's files on the walk: a few, however many
// files the set-up includes), and a file that is closed is compared once
// more through its path, while the path still names it.
//
// Only regular files are stamped: a pipe or a device is read once into the
// program's memory and stays what was read. Stamps are made and checked on
// the run's own thread.

#include <sys/stat.h>

#include <cstddef>
#include <optional>
#include <string>

namespace tarvelo {

constexpr std::size_t kNoStamp = static_cast<std::size_t>(-1);

// Forgets every stamp: the run starts with none.
void ForgetInputStamps();

// Stamps the file at `path`, open on `fd`, as `info` gives it at the open.
// Returns the stamp's number, or kNoStamp for a file that is not regular.
std::size_t StampOpenedInput(const std::string& path, int fd,
                             const struct stat& info);

// Tells the stamp `stamp` that the descriptor it was opened on is about to
// be closed: what the file is then is kept for FindChangedInput.
void StampClosedInput(std::size_t stamp);

// The path of the first stamped file, in the order they were opened, that
// is not what it was at its open: another size or modification time, or
// another change time while its path still names it. `writtenFd` is the
// descriptor of the file the run writes (-1: none): a closed input that is
// that very file (the control file written in place, a previous areas.toml
// read for its tables) was changed by the run itself.
std::optional<std::string> FindChangedInput(int writtenFd);

// Marks the inputs as read: what is stamped from now on is what the last
// night left (the names file, the file the run replaces), which the run
// reads to write anew.
void MarkInputsRead();

// The path of the first stamped input (stamped before MarkInputsRead, all
// stamps where it was not called) that `path` names: the path it was
// opened by, or the same file (device and inode) as `path` names now, its
// links followed. Nothing when `path` names none of them.
std::optional<std::string> FindInputNamed(const std::string& path);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_INPUT_STAMPS_H_
