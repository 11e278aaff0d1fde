#include "platform/output_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <utility>

#include "model/run_error.h"
#include "platform/build_profile.h"
#include "platform/file_errors.h"
#include "platform/interrupts.h"
#include "platform/pending_output.h"
#include "platform/posix_io.h"
#include "platform/replaced_file.h"

namespace tarvelo {
namespace {

// A name beside `target` that no sysop's file has: ".<name>.XXXXXX".
std::string TemporaryNameFor(const std::string& target) {
  std::size_t slash = target.rfind('/');
  std::string directory =
      slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  std::string name =
      slash == std::string::npos ? target : target.substr(slash + 1);
  return directory + "." + name + ".XXXXXX";
}

int OpenDirectly(const std::string& target, OutputFile& file) {
  int fd =
      ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return FileErrorCodeFromErrno(errno, target);
  file.fd = fd;
  return 0;
}

int OpenInPlace(OutputFile& file) {
  const std::string& target = file.target;
  int readOnly = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (readOnly < 0) return FileErrorCodeFromErrno(errno, target);
  std::size_t size = 0;
  std::unique_ptr<char[]> previous = ReadAllBytes(readOnly, size);
  if (!previous) {
    ::close(readOnly);
    throw RuntimeError(kDiskReadError, FailurePoint::kReadInput);
  }
  int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    ::close(readOnly);
    return FileErrorCodeFromErrno(err, target);
  }
  // The new bytes go over the old ones from the start, and the file is cut
  // to their length only once all are written: an undo then has to put
  // back no more than was overwritten, which a file size limit still lets
  // it write.
  sigset_t held = HoldInterrupts();
  bool pending = RememberPendingInPlace(
      fd, readOnly, std::move(previous), size,
      "Warning: " + target +
          ": its previous bytes could not all be written back, the file is "
          "damaged" +
          ThisBuild().lineEnd);
  int err = errno;
  if (!pending) ForgetPendingInPlace();
  ReleaseInterrupts(held);
  if (!pending) {
    ::close(fd);
    return FileErrorCodeFromErrno(err, target);
  }
  file.fd = fd;
  file.inPlace = true;
  file.notes.push_back(DirectoryOf(target) +
                       ": no new file can be made here; " + target +
                       " is written in place");
  return 0;
}

int OpenTemporary(OutputFile& file) {
  std::string temporary = TemporaryNameFor(file.target);
  // A signal between the creation and the record would leave the file.
  sigset_t held = HoldInterrupts();
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  int err = errno;
  if (fd >= 0) RememberPendingTemporary(temporary);
  ReleaseInterrupts(held);
  if (fd >= 0) {
    file.fd = fd;
    file.temporary = std::move(temporary);
    return 0;
  }
  if (err == ENOSPC || err == EDQUOT) {
    throw RuntimeError(kDiskWriteError, FailurePoint::kWriteControlFile);
  }
  // The directory takes no new file, but the file itself may be written.
  if (file.replacesFile && (err == EACCES || err == EPERM || err == EROFS)) {
    return OpenInPlace(file);
  }
  return FileErrorCodeFromErrno(err, file.target);
}

}  // namespace

int CreateFileForWriting(const std::string& path, OutputFile& file) {
  file = OutputFile{};
  if (path.empty()) {
    file.fd = STDOUT_FILENO;
    return 0;
  }
  std::string target;
  if (int code = FollowLinks(path, target)) return code;
  file.target = target;

  struct stat info {};
  bool exists = ::stat(target.c_str(), &info) == 0;
  if (!exists && errno != ENOENT) return FileErrorCodeFromErrno(errno, target);
  if (exists && S_ISDIR(info.st_mode)) return kAccessDenied;
  if (exists && !S_ISREG(info.st_mode)) return OpenDirectly(target, file);
  if (exists) {
    // Whether a direct creation could write it, without changing it.
    int probe = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (probe < 0) return FileErrorCodeFromErrno(errno, target);
    ::close(probe);
    file.replacesFile = true;
    file.mode = info.st_mode & 07777;
    file.owner = info.st_uid;
    file.group = info.st_gid;
  } else if (!DirectoryExists(DirectoryOf(target))) {
    return FileErrorCodeFromErrno(ENOENT, target);
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    file.mode = 0666 & ~mask;
  }
  return OpenTemporary(file);
}

void WriteToFile(OutputFile& file, const char* bytes, std::size_t count) {
  bool written = file.inPlace ? WriteInPlace(file.fd, bytes, count)
                              : WriteAll(file.fd, bytes, count);
  if (!written) {
    throw RuntimeError(kDiskWriteError, FailurePoint::kWriteControlFile);
  }
}

void CloseFileForWriting(OutputFile& file) {
  int fd = file.fd;
  file.fd = -1;
  if (fd == STDOUT_FILENO) return;
  const bool replaced = !file.temporary.empty();
  if (replaced) KeepAttributes(fd, file);
  // A file written in place ends where its new bytes do.
  if (file.inPlace) {
    off_t end = ::lseek(fd, 0, SEEK_CUR);
    if (end < 0 || ::ftruncate(fd, end) != 0) {
      ::close(fd);
      throw RuntimeError(kDiskWriteError, FailurePoint::kCloseControlFile);
    }
  }
  // The new file must be on the disk before it replaces the old one, or
  // before the old bytes of a file written in place are let go.
  if ((replaced || file.inPlace) && ::fsync(fd) != 0 && errno != EINVAL) {
    ::close(fd);
    throw RuntimeError(kDiskWriteError, FailurePoint::kCloseControlFile);
  }
  if (::close(fd) != 0 && errno != EINTR) {
    throw RuntimeError(kDiskWriteError, FailurePoint::kCloseControlFile);
  }
  if (file.inPlace) ForgetPendingInPlace();
  if (!replaced) return;
  if (::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
    throw RuntimeError(kDiskWriteError, FailurePoint::kReplaceControlFile);
  }
  ForgetPendingTemporary();
  SyncDirectory(file);
}

void DiscardPendingOutput() {
  UndoPendingOutput();
  ForgetPendingTemporary();
  ForgetPendingInPlace();
}

}  // namespace tarvelo
