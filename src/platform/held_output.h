#ifndef TARVELO_PLATFORM_HELD_OUTPUT_H_
#define TARVELO_PLATFORM_HELD_OUTPUT_H_

// A night that changes nothing leaves the old file as it was, its inode and
// times included, so that what runs after a Written night (the BBS's
// compiler) need not run. The new bytes are compared with the old file's as
// they come and held back while they are alike: such a night writes no byte
// at all, and a file written in place is never overwritten with its own
// bytes. At the first byte that differs, what was held is given to the new
// file (copied from the old file into the temporary, or passed over in a
// file written in place, where it stands already), and the rest is written
// as usual.

#include <cstddef>
#include <string>

#include "platform/output_file.h"

namespace tarvelo {

// The old file's bytes, open for reading on a descriptor of their own until
// the run ends, also once the file is replaced; no input of the run.
struct OldBytes {
  int fd = -1;
  OldBytes() = default;
  OldBytes(const OldBytes&) = delete;
  OldBytes& operator=(const OldBytes&) = delete;
  ~OldBytes();
};

// Keeps the bytes of the file open as `fd` in `bytes` (none when no
// descriptor is left).
void KeepOldBytesOpen(int fd, OldBytes& bytes);

// Opens the file `file` has written, once it is in place, for reading into
// `bytes` (none for a descriptor the run was given).
void OpenWrittenBytes(const OutputFile& file, OldBytes& bytes);

// Reads up to `room` bytes at `offset` of the file open as `fd` (fewer only
// at its end); a read error ends the run with 100.
std::size_t ReadBytesAt(int fd, std::size_t offset, char* into,
                        std::size_t room);

// The size of the file open as `fd`, 0 for none.
std::size_t BytesSize(int fd);

// Whether `path` (an empty one is standard output) writes where standard
// output goes: standard output itself, or the file, device or pipe it is
// open on.
bool WritesToStandardOutput(const std::string& path);

// From here on, `file` (just created, nothing written) holds its bytes back
// while they are those of the old file, open for reading as `oldFd` (which
// stays the caller's).
void HoldWhileSame(OutputFile& file, int oldFd);

// Takes the `count` bytes at `bytes` that are written next: while they are
// alike the old file's, they are held; at the first that differs, the held
// bytes are given to the file. Leaves in `bytes` and `count` what is still
// to be written. Ends the run as WriteToFile does.
void TakeNewBytes(OutputFile& file, const char*& bytes, std::size_t& count);

// Whether every byte was held and the old file holds no more: the new file
// is the old one. Otherwise the held bytes are given to the file, so that
// it is complete.
bool EndHolding(OutputFile& file);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_HELD_OUTPUT_H_
