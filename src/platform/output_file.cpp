#include "platform/output_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "model/run_error.h"
#include "platform/file_errors.h"
#include "platform/pending_output.h"
#include "platform/posix_io.h"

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
  file.target = target;
  return 0;
}

}  // namespace

int CreateFileForWriting(const std::string& path, OutputFile& file) {
  file = OutputFile{};
  if (path.empty()) {
    file.fd = STDOUT_FILENO;
    return 0;
  }
  // Replace the file a link points to, not the link.
  std::string target = path;
  struct stat link {};
  if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
      target = resolved;
      std::free(resolved);
    }
  }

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
  } else if (!DirectoryExists(DirectoryOf(target))) {
    return FileErrorCodeFromErrno(ENOENT, target);
  }

  std::string temporary = TemporaryNameFor(target);
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    // The directory takes no new files, but the file itself may be written.
    if (errno == EACCES || errno == EPERM || errno == EROFS) {
      return OpenDirectly(target, file);
    }
    return FileErrorCodeFromErrno(errno, target);
  }
  if (exists) {
    ::fchmod(fd, info.st_mode & 07777);
    // Root rewriting the sysop's file leaves it the sysop's.
    if (::geteuid() == 0) {
      [[maybe_unused]] int ignored = ::fchown(fd, info.st_uid, info.st_gid);
    }
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  RememberPendingTemporary(temporary);
  file.fd = fd;
  file.target = target;
  file.temporary = temporary;
  return 0;
}

void WriteToFile(OutputFile& file, const char* bytes, std::size_t count) {
  if (!WriteAll(file.fd, bytes, count)) {
    throw RuntimeError(kDiskWriteError, FailurePoint::kWriteControlFile);
  }
}

void CloseOutputFile(OutputFile& file) {
  int fd = file.fd;
  file.fd = -1;
  if (fd == STDOUT_FILENO) return;
  // The new file must be on the disk before it replaces the old one.
  if (!file.temporary.empty() && ::fsync(fd) != 0 && errno != EINVAL) {
    ::close(fd);
    throw RuntimeError(kDiskWriteError, FailurePoint::kCloseControlFile);
  }
  if (::close(fd) != 0 && errno != EINTR) {
    throw RuntimeError(kDiskWriteError, FailurePoint::kCloseControlFile);
  }
  if (file.temporary.empty()) return;
  if (::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
    throw RuntimeError(kDiskWriteError, FailurePoint::kReplaceControlFile);
  }
  ForgetPendingTemporary();
}

void DiscardPendingOutput() {
  RemovePendingTemporary();
  ForgetPendingTemporary();
}

}  // namespace tarvelo
