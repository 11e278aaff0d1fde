#include "platform/system.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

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

// The temporary control file, for the interrupt handler: a fixed buffer, as
// nothing else may be touched there.
char pendingTemporary[4096];
volatile std::sig_atomic_t pendingTemporarySet = 0;

void RememberPendingTemporary(const std::string& path) {
  if (path.size() >= sizeof pendingTemporary) return;
  path.copy(pendingTemporary, path.size());
  pendingTemporary[path.size()] = '\0';
  pendingTemporarySet = 1;
}

void ForgetPendingTemporary() { pendingTemporarySet = 0; }

// The report of a read error, made ready before any input is mapped: a
// mapped input that cannot be read (an I/O error, a file cut short while it
// is read) stops the run with a signal instead of a failed read.
char readErrorReport[128];
std::size_t readErrorReportSize = 0;
int readErrorReportStream = STDERR_FILENO;

void OnReadFault(int) {
  if (pendingTemporarySet) ::unlink(pendingTemporary);
  [[maybe_unused]] ssize_t ignored =
      ::write(readErrorReportStream, readErrorReport, readErrorReportSize);
  ::_exit(kDiskReadError);
}

void OnInterrupt(int signal) {
  if (pendingTemporarySet) ::unlink(pendingTemporary);
  if (signal == SIGINT && ThisBuild().breakEndsWith255) ::_exit(255);
  // The handler was reset: the signal ends the process once this returns.
  if (::raise(signal) != 0) ::_exit(128 + signal);
}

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

int FileErrorCodeFromErrno(int err, const std::string& path) {
  switch (err) {
    case ENOENT:
      return DirectoryExists(DirectoryOf(path)) ? kFileNotFound : kPathNotFound;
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

void WriteConsoleText(std::string_view text) {
  WriteAll(STDERR_FILENO, text.data(), text.size());
}

void WriteStandardOutput(std::string_view text) {
  WriteAll(STDOUT_FILENO, text.data(), text.size());
}

void WriteRuntimeErrorReport(int number, FailurePoint location) {
  std::string line = RuntimeErrorReportText(number, location);
  line += ThisBuild().lineEnd;
  int fd =
      ThisBuild().runtimeReportOnStandardOutput ? STDOUT_FILENO : STDERR_FILENO;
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

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

namespace {
// A mapped file costs a few page faults where a read one costs one for every
// page it is copied into, so every regular file with bytes in it is mapped.
constexpr std::size_t kMapFrom = 1;
constexpr std::size_t kReadChunk = 1u << 16;
}  // namespace

WholeInput::WholeInput(WholeInput&& other) noexcept {
  *this = std::move(other);
}

WholeInput& WholeInput::operator=(WholeInput&& other) noexcept {
  if (this != &other) {
    if (mapping) ::munmap(mapping, mappingSize);
    heap = std::move(other.heap);
    mapping = other.mapping;
    mappingSize = other.mappingSize;
    text = other.text;
    other.mapping = nullptr;
    other.mappingSize = 0;
    other.text = {};
  }
  return *this;
}

WholeInput::~WholeInput() {
  if (mapping) ::munmap(mapping, mappingSize);
}

WholeInput ReadWholeInput(InputFile& file) {
  WholeInput input;
  struct stat info {};
  if (::fstat(file.fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::size_t>(info.st_size) >= kMapFrom) {
    auto size = static_cast<std::size_t>(info.st_size);
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.fd, 0);
    if (mapping != MAP_FAILED) {
      ::madvise(mapping, size, MADV_SEQUENTIAL);
      input.mapping = mapping;
      input.mappingSize = size;
      input.text = std::string_view(static_cast<const char*>(mapping), size);
      return input;
    }
  }
  // A pipe, a small file, or no mapping to be had: read it to its end, in
  // room made for the size it has (a pipe's grows as it comes).
  std::size_t room = kReadChunk;
  if (S_ISREG(info.st_mode)) room += static_cast<std::size_t>(info.st_size);
  std::size_t size = 0;
  auto buffer = std::make_unique_for_overwrite<char[]>(room);
  for (;;) {
    if (size == room) {
      auto larger = std::make_unique_for_overwrite<char[]>(room * 2);
      std::memcpy(larger.get(), buffer.get(), size);
      buffer = std::move(larger);
      room *= 2;
    }
    std::size_t got = ReadFromFile(file, buffer.get() + size, room - size);
    if (got == 0) break;
    size += got;
  }
  input.heap = std::move(buffer);
  input.text = std::string_view(input.heap.get(), size);
  return input;
}

void ForgetReadBytes(const WholeInput& input, std::size_t from,
                     std::size_t to) {
  if (!input.mapping) return;
  static const auto kPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  std::size_t first = (from + kPage - 1) / kPage * kPage;
  std::size_t last = to / kPage * kPage;
  if (first >= last) return;
  ::madvise(static_cast<char*>(input.mapping) + first, last - first,
            MADV_DONTNEED);
}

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
  if (pendingTemporarySet) ::unlink(pendingTemporary);
  ForgetPendingTemporary();
}

void InstallInterruptHandling() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    ::sigaction(signal, &action, nullptr);
  }
  std::string report =
      RuntimeErrorReportText(kDiskReadError, FailurePoint::kReadInput) +
      ThisBuild().lineEnd;
  readErrorReportSize = std::min(report.size(), sizeof readErrorReport);
  report.copy(readErrorReport, readErrorReportSize);
  readErrorReportStream =
      ThisBuild().runtimeReportOnStandardOutput ? STDOUT_FILENO : STDERR_FILENO;
  struct sigaction fault {};
  fault.sa_handler = OnReadFault;
  sigemptyset(&fault.sa_mask);
  ::sigaction(SIGBUS, &fault, nullptr);

  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace tarvelo
