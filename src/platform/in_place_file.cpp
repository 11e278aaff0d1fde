/*
 * Overwrites an existing file through its own name while its old contents stay recoverable.
 * OpenInPlace hands the old bytes and both descriptors to the pending-output record before a byte
 * changes, the caller writes from offset 0, and FinishInPlace drops that record last.
 * WriteTemporaryInPlace runs the whole sequence with a finished temporary as its source.
 */
#include "platform/in_place_file.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <utility>

#include "model/run_error.h"
#include "platform/build_profile.h"
#include "platform/file_errors.h"
#include "platform/interrupts.h"
#include "platform/pending_output.h"
#include "platform/posix_io.h"

namespace tarvelo {
namespace {

// How much of the temporary is copied at a time.
constexpr std::size_t kCopyPiece = 1 << 20;

}  // namespace

int OpenInPlace(const std::string& target, int& fd) {
  int readOnly = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (readOnly < 0) return FileErrorCodeFromErrno(errno, target);
  std::size_t size = 0;
  std::unique_ptr<char[]> previous = ReadAllBytes(readOnly, size);
  if (!previous) {
    const int err = errno;
    ::close(readOnly);
    throw RuntimeError(kDiskReadError, FailurePoint::kReadInput, err);
  }
  // There is no O_TRUNC here: the old length and bytes stay until new ones cover them, and
  // FinishInPlace does the cutting.
  int writable = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (writable < 0) {
    // The close that follows may overwrite errno, so it is saved first.
    int err = errno;
    ::close(readOnly);
    return FileErrorCodeFromErrno(err, target);
  }
  bool pending = RememberPendingInPlace(
      writable, readOnly, std::move(previous), size,
      "Warning: " + target +
          ": its previous bytes could not all be written back, the file is "
          "damaged" +
          ThisBuild().lineEnd);
  if (!pending) {
    int err = errno;
    ForgetPendingInPlace();
    ::close(writable);
    return FileErrorCodeFromErrno(err, target);
  }
  fd = writable;
  return 0;
}

void FinishInPlace(int fd) {
  // The descriptor's position marks the end of the new bytes, so nothing may seek it beforehand.
  // With 5000 old bytes and 3000 new ones this gives 3000, and the cut drops the last 2000.
  off_t end = ::lseek(fd, 0, SEEK_CUR);
  // The new file must be on the disk before the old bytes are let go.
  if (end < 0 || ::ftruncate(fd, end) != 0 ||
      (::fsync(fd) != 0 && errno != EINVAL)) {
    throw RuntimeError(kDiskWriteError, FailurePoint::kCloseControlFile, errno);
  }
  if (::close(fd) != 0 && errno != EINTR) {
    throw RuntimeError(kDiskWriteError, FailurePoint::kCloseControlFile, errno);
  }
  ForgetPendingInPlace();
}

void WriteTemporaryInPlace(OutputFile& file, int temporaryFd) {
  const int from = temporaryFd;
  // An empty slot is filled now, since the old bytes are gone from the file after the copy. If
  // they cannot be read, the slot stays empty and the run goes on to OpenInPlace.
  if (file.oldBytes && !*file.oldBytes) {
    const int old = ::open(file.target.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t size = 0;
    std::unique_ptr<char[]> bytes =
        old >= 0 ? ReadAllBytes(old, size) : nullptr;
    if (old >= 0) ::close(old);
    if (bytes) file.oldBytes->emplace(bytes.get(), size);
  }
  int to = -1;
  if (int code = OpenInPlace(file.target, to)) {
    ::close(from);
    throw FileError(code, LastFileSystemError());
  }
  auto piece = std::make_unique_for_overwrite<char[]>(kCopyPiece);
  // Reading by explicit offset makes the temporary's own file position irrelevant. A 2.5 MiB
  // temporary takes reads of 1, 1 and 0.5 MiB if none falls short, then a read of 0 ends the loop.
  for (off_t at = 0;;) {
    ssize_t got = ::pread(from, piece.get(), kCopyPiece, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int err = errno;
      ::close(from);
      throw RuntimeError(kDiskReadError, FailurePoint::kReadInput, err);
    }
    if (got == 0) break;
    at += got;
    if (!WriteInPlace(to, piece.get(), static_cast<std::size_t>(got))) {
      const int err = errno;
      ::close(from);
      throw RuntimeError(kDiskWriteError, FailurePoint::kWriteControlFile, err);
    }
  }
  ::close(from);
  FinishInPlace(to);
  // With the interrupts held, no handler on this thread can run between the removal and the
  // forgetting and find a record of a temporary that is already gone.
  sigset_t held = HoldInterrupts();
  ::unlink(file.temporary.c_str());
  ForgetPendingTemporary(PendingSlot::kBoardFile);
  ReleaseInterrupts(held);
  file.temporary.clear();
  file.notes.push_back(file.target +
                       ": the system refuses to rename a new file over it; "
                       "it is written in place");
}

}  // namespace tarvelo
