#include "platform/system.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/build_profile.h"

namespace tarvelo {
namespace {

// Writes everything, retrying after interrupted or partial writes. Returns
// false with errno set when the descriptor takes no more.
bool WriteAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t written = ::write(fd, bytes, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

bool DirectoryExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void OnBreak(int) { ::_exit(255); }

}  // namespace

int FileErrorCodeFromErrno(int err, const std::string& path) {
  switch (err) {
    case ENOENT:
      return DirectoryExists(DirectoryOf(path)) ? kFileNotFound
                                                : kPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return kAccessDenied;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case ENOMEM:
      return kNotEnoughMemory;
    default:
      return kGeneralFailure;
  }
}

void ClearConsoleScreen() {
  if (::isatty(STDERR_FILENO) != 1) return;
  static const char kClearAndHome[] = "\x1b[2J\x1b[H";
  WriteAll(STDERR_FILENO, kClearAndHome, sizeof kClearAndHome - 1);
}

void WriteConsoleLine(std::string_view text) {
  std::string line(text);
  line += ThisBuild().lineEnd;
  // A console that takes no more text is no reason to stop the run.
  WriteAll(STDERR_FILENO, line.data(), line.size());
}

void WriteRuntimeErrorReport(int number, FailurePoint location) {
  std::string line = RuntimeErrorReportText(number, location);
  line += ThisBuild().lineEnd;
  int fd = ThisBuild().runtimeReportOnStandardOutput ? STDOUT_FILENO
                                                     : STDERR_FILENO;
  WriteAll(fd, line.data(), line.size());
}

int OpenFileForReading(const std::string& path, InputFile& file) {
  if (path.empty()) {
    file.fd = STDIN_FILENO;
    return 0;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileErrorCodeFromErrno(errno, path);
  // Linux opens a directory for reading and fails only on the first read;
  // DOS and OS/2 refuse the open itself.
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return kAccessDenied;
  }
  file.fd = fd;
  return 0;
}

std::size_t ReadFromFile(InputFile& file, char* into, std::size_t room) {
  for (;;) {
    ssize_t got = ::read(file.fd, into, room);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) {
      throw RuntimeError(kDiskReadError, FailurePoint::kReadInput);
    }
  }
}

void CloseInputFile(InputFile& file) {
  // Standard input stays open: a later phase with an empty path reads on.
  if (file.fd > STDERR_FILENO && ::close(file.fd) != 0 && errno != EINTR) {
    file.fd = -1;
    throw RuntimeError(kDiskReadError, FailurePoint::kCloseInput);
  }
  file.fd = -1;
}

int CreateFileForWriting(const std::string& path, OutputFile& file) {
  if (path.empty()) {
    file.fd = STDOUT_FILENO;
    return 0;
  }
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                  0666);
  if (fd < 0) return FileErrorCodeFromErrno(errno, path);
  file.fd = fd;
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
  if (::close(fd) != 0 && errno != EINTR) {
    throw RuntimeError(kDiskWriteError, FailurePoint::kCloseControlFile);
  }
}

void InstallInterruptHandling() {
  if (ThisBuild().breakEndsWith255) {
    struct sigaction action {};
    action.sa_handler = OnBreak;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
  }
}

}  // namespace tarvelo
