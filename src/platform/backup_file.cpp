#include "platform/backup_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "model/run_error.h"
#include "platform/interrupts.h"
#include "platform/pending_output.h"
#include "platform/posix_io.h"
#include "platform/replaced_file.h"

namespace tarvelo {
namespace {

constexpr std::size_t kCopyPiece = std::size_t{1} << 20;

[[noreturn]] void BackupFailed(const std::string& target, int err) {
  RunError error =
      RuntimeError(kDiskWriteError, FailurePoint::kReplaceControlFile);
  error.subject = BackupPathOf(target);
  error.systemError = err;
  throw error;
}

// Whether a failed link says only that this file system keeps no hard
// links (or no more of them for this file).
bool TakesNoLink(int err) {
  return err == EPERM || err == EOPNOTSUPP || err == EMLINK || err == EXDEV ||
         err == ENOSYS;
}

// Copies the old file into `fd` and syncs it.
void CopyOldFile(const OutputFile& file, int fd) {
  int from = ::open(file.target.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) BackupFailed(file.target, errno);
  bool copied = true;
  int err = 0;
  std::vector<char> piece;
  for (;;) {
    ssize_t moved =
        ::copy_file_range(from, nullptr, fd, nullptr, kCopyPiece, 0);
    if (moved > 0) continue;
    if (moved == 0) break;
    if (errno == EINTR) continue;
    if (errno != EXDEV && errno != EINVAL && errno != ENOSYS &&
        errno != EOPNOTSUPP) {
      copied = false;
      err = errno;
      break;
    }
    // Not between these files: read and written.
    piece.resize(kCopyPiece);
    for (;;) {
      ssize_t got = ::read(from, piece.data(), piece.size());
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        copied = got == 0;
        err = errno;
        break;
      }
      if (!WriteAll(fd, piece.data(), static_cast<std::size_t>(got))) {
        copied = false;
        err = errno;
        break;
      }
    }
    break;
  }
  ::close(from);
  if (copied) ::fchmod(fd, file.mode);
  if (copied && ::fsync(fd) != 0 && errno != EINVAL) {
    copied = false;
    err = errno;
  }
  if (!copied) {
    ::close(fd);
    BackupFailed(file.target, err);
  }
}

}  // namespace

std::string BackupPathOf(const std::string& target) { return target + ".bak"; }

std::string PrepareBackup(const OutputFile& file) {
  struct stat old {};
  if (::lstat(file.target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
    return {};
  }
  // The new name is made as the temporary is, so that no other file has it,
  // and taken by the link once it is free again.
  std::string name = TemporaryNameFor(BackupPathOf(file.target));
  sigset_t held = HoldInterrupts();
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  const int made = errno;
  if (fd >= 0) RememberPendingBackup(name);
  ReleaseInterrupts(held);
  if (fd < 0) BackupFailed(file.target, made);
  ::unlink(name.c_str());
  if (::link(file.target.c_str(), name.c_str()) == 0) {
    ::close(fd);
    return name;
  }
  const int linked = errno;
  ::close(fd);
  if (!TakesNoLink(linked)) BackupFailed(file.target, linked);
  fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) BackupFailed(file.target, errno);
  CopyOldFile(file, fd);
  if (::close(fd) != 0 && errno != EINTR) BackupFailed(file.target, errno);
  return name;
}

void PutBackupInPlace(const std::string& prepared, const std::string& target) {
  if (::rename(prepared.c_str(), BackupPathOf(target).c_str()) != 0) {
    BackupFailed(target, errno);
  }
  ForgetPendingBackup();
}

}  // namespace tarvelo
