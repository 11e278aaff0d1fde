/*
 * Compares new output with the old file as it arrives and writes nothing while the two agree.
 * HoldWhileSame starts this, TakeNewBytes advances the count of equal bytes in `file.held`, and
 * EndHolding decides whether the old file can stand. The first difference, or an end at another
 * length, hands the held bytes to the new file and ends the holding for good.
 */
#include "platform/held_output.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/run_error.h"
#include "platform/posix_io.h"
#include "platform/replaced_file.h"

namespace tarvelo {
namespace {

// The old file is read this much at a time to be compared.
constexpr std::size_t kComparePiece = std::size_t{1} << 20;

[[noreturn]] void WriteFailed() {
  throw RuntimeError(kDiskWriteError, FailurePoint::kWriteControlFile);
}

// Copies the first `count` bytes of the old file to the temporary, where
// the file system can, without their passing through the program.
void CopyHeldBytes(OutputFile& file, std::size_t count) {
  // The kernel advances `from` and leaves the old descriptor's own offset alone, so the loop below
  // carries on exactly where this one stops.
  off_t from = 0;
  while (static_cast<std::size_t>(from) < count) {
    ssize_t copied =
        ::copy_file_range(file.held.oldFd, &from, file.fd, nullptr,
                          count - static_cast<std::size_t>(from), 0);
    if (copied > 0) continue;
    if (copied < 0 && errno == EINTR) continue;
    // These errors would meet an ordinary write too, so they end the run; other errors fall
    // through to reading and writing.
    if (copied < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG ||
                       errno == EIO)) {
      WriteFailed();
    }
    break;  // not on this file system, or the old file got shorter
  }
  std::vector<char> piece(kComparePiece);
  while (static_cast<std::size_t>(from) < count) {
    std::size_t want =
        std::min(piece.size(), count - static_cast<std::size_t>(from));
    ssize_t got = ::pread(file.held.oldFd, piece.data(), want, from);
    if (got < 0 && errno == EINTR) continue;
    // An end of file counts as a failure here: the held bytes exist only in the old file, so one
    // that got shorter can no longer supply them.
    if (got <= 0) {
      throw RuntimeError(kDiskReadError, FailurePoint::kReadInput);
    }
    WriteToFile(file, piece.data(), static_cast<std::size_t>(got));
    from += got;
  }
}

// Gives the held bytes to the file: the temporary gets them from the old
// file; a file written in place holds them where they stand.
void ReleaseHeldBytes(OutputFile& file) {
  HeldBytes& held = file.held;
  if (!held.holding) return;
  held.holding = false;
  if (held.same == 0) return;
  // With 500 bytes held, the next write must start at offset 500; the bytes before it are already
  // in the file.
  if (file.inPlace) {
    if (::lseek(file.fd, static_cast<off_t>(held.same), SEEK_SET) < 0) {
      WriteFailed();
    }
  } else {
    CopyHeldBytes(file, held.same);
  }
}

}  // namespace

OldBytes::~OldBytes() {
  if (fd >= 0) ::close(fd);
}

void KeepOldBytesOpen(int fd, OldBytes& bytes) {
  if (bytes.fd >= 0) ::close(bytes.fd);
  // The duplicate refers to the same open file, so it still reads the old bytes after a rename
  // replaces the name. It shares its offset with `fd`, which is why ReadBytesAt uses pread. On
  // failure it is -1, meaning none.
  bytes.fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

void OpenWrittenBytes(const OutputFile& file, OldBytes& bytes) {
  if (bytes.fd >= 0) ::close(bytes.fd);
  bytes.fd = -1;
  if (file.givenDescriptor || file.target.empty()) return;
  bytes.fd = ::open(file.target.c_str(), O_RDONLY | O_CLOEXEC);
}

std::size_t ReadBytesAt(int fd, std::size_t offset, char* into,
                        std::size_t room) {
  std::size_t got = 0;
  while (got < room) {
    ssize_t read =
        ::pread(fd, into + got, room - got, static_cast<off_t>(offset + got));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) throw RuntimeError(kDiskReadError, FailurePoint::kReadInput);
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  return got;
}

std::size_t BytesSize(int fd) {
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) return 0;
  return static_cast<std::size_t>(info.st_size);
}

bool WritesToStandardOutput(const std::string& path) {
  if (path.empty()) return true;
  std::string target;
  int descriptor = -1;
  if (FollowLinks(path, target, descriptor) != 0) return false;
  if (descriptor == STDOUT_FILENO) return true;
  struct stat out {};
  struct stat info {};
  if (::fstat(STDOUT_FILENO, &out) != 0) return false;
  const bool found = descriptor >= 0 ? ::fstat(descriptor, &info) == 0
                                     : ::stat(target.c_str(), &info) == 0;
  // Device and inode are compared, not names, so a redirection to the same file is found under
  // another name too.
  return found && info.st_dev == out.st_dev && info.st_ino == out.st_ino;
}

void HoldWhileSame(OutputFile& file, int oldFd) {
  struct stat info {};
  // Holding needs a regular old file and an output that is either a temporary or written in place;
  // otherwise `holding` is left as it was and bytes are written as usual.
  if (oldFd < 0 || ::fstat(oldFd, &info) != 0 || !S_ISREG(info.st_mode) ||
      file.givenDescriptor || (file.temporary.empty() && !file.inPlace)) {
    return;
  }
  file.held.holding = true;
  file.held.oldFd = oldFd;
  file.held.oldSize = static_cast<std::size_t>(info.st_size);
  file.held.same = 0;
}

void TakeNewBytes(OutputFile& file, const char*& bytes, std::size_t& count) {
  HeldBytes& held = file.held;
  if (!held.holding) return;
  if (held.buffer.empty()) held.buffer.resize(kComparePiece);
  while (count != 0) {
    const std::size_t want = std::min(count, held.buffer.size());
    std::size_t got = 0;
    while (got < want) {
      ssize_t read = ::pread(held.oldFd, held.buffer.data() + got, want - got,
                             static_cast<off_t>(held.same + got));
      if (read < 0 && errno == EINTR) continue;
      if (read <= 0) break;
      got += static_cast<std::size_t>(read);
    }
    std::size_t alike = got;
    // The buffers are known to differ within `got` bytes, so the loop that counts equal bytes
    // stops without a bound of its own.
    if (std::memcmp(held.buffer.data(), bytes, got) != 0) {
      alike = 0;
      while (held.buffer[alike] == bytes[alike]) ++alike;
    }
    held.same += alike;
    bytes += alike;
    count -= alike;
    // If 100 bytes are wanted and the first difference is at index 40, 40 more are held and 60
    // stay with the caller to write. An old file that ends after 30 equal bytes leads here as
    // well, with 70 left.
    if (alike < want) {
      ReleaseHeldBytes(file);
      return;
    }
  }
}

bool EndHolding(OutputFile& file) {
  HeldBytes& held = file.held;
  if (!held.holding) return false;
  // Equal bytes are not enough: 900 matching bytes against an old file of 1000 make a shorter new
  // file, which must still be written.
  if (held.same == held.oldSize) {
    held.holding = false;
    return true;
  }
  ReleaseHeldBytes(file);
  return false;
}

}  // namespace tarvelo
