#include "platform/input_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

#include "model/run_error.h"
#include "platform/file_errors.h"
#include "platform/posix_io.h"

namespace tarvelo {
namespace {
// A mapped file costs a few page faults where a read one costs one for every
// page it is copied into, so every regular file with bytes in it is mapped.
constexpr std::size_t kMapFrom = 1;

// Only regular files are stamped: what is read of anything else is held
// to kInputReadLimit.
std::size_t ReadLimitOf(const InputFile& file) {
  return file.stamp == kNoStamp ? kInputReadLimit : SIZE_MAX;
}

[[noreturn]] void ThrowInputTooLarge() {
  throw RuntimeError(kOutOfMemory, FailurePoint::kInputTooLarge);
}

void ReleaseWholeInput(WholeInput& input) {
  if (input.mapping) ::munmap(input.mapping, input.mappingSize);
  input.mapping = nullptr;
  // Only read from: a failed close loses nothing.
  if (input.fd >= 0) {
    StampClosedInput(input.stamp);
    ::close(input.fd);
  }
  input.fd = -1;
}
}  // namespace

int OpenFileForReading(const std::string& path, InputFile& file) {
  if (path.empty()) {
    file.fd = STDIN_FILENO;
    struct stat info {};
    if (::fstat(file.fd, &info) == 0) {
      file.stamp = StampOpenedInput(path, file.fd, info);
    }
    return 0;
  }
  // The system would open the file that the text before a NUL names.
  if (path.find('\0') != std::string::npos) return kPathNotFound;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    file.systemError = errno;
    return FileErrorCodeFromErrno(file.systemError, path);
  }
  // Linux opens a directory for reading and fails only on the first read;
  // DOS and OS/2 refuse the open itself.
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return kAccessDenied;
  }
  file.fd = fd;
  file.stamp = StampOpenedInput(path, fd, info);
  return 0;
}

std::size_t ReadFromFile(InputFile& file, char* into, std::size_t room) {
  for (;;) {
    ssize_t got = ::read(file.fd, into, room);
    if (got >= 0) {
      file.bytesRead += static_cast<std::size_t>(got);
      if (file.bytesRead > ReadLimitOf(file)) ThrowInputTooLarge();
      return static_cast<std::size_t>(got);
    }
    if (errno != EINTR) {
      throw RuntimeError(kDiskReadError, FailurePoint::kReadInput);
    }
  }
}

void CloseInputFile(InputFile& file) {
  // Standard input stays open: a later phase with an empty path reads on.
  if (file.fd <= STDERR_FILENO) {
    file.fd = -1;
    return;
  }
  StampClosedInput(file.stamp);
  int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0 && errno != EINTR) {
    throw RuntimeError(kDiskReadError, FailurePoint::kCloseInput);
  }
}

std::size_t ReadFromFileAt(const InputFile& file, std::size_t offset,
                           char* into, std::size_t room) {
  std::size_t got = 0;
  while (got < room) {
    ssize_t read = ::pread(file.fd, into + got, room - got,
                           static_cast<off_t>(offset + got));
    if (read == 0) break;
    if (read > 0) {
      got += static_cast<std::size_t>(read);
    } else if (errno != EINTR) {
      RunError error = RuntimeError(kDiskReadError, FailurePoint::kReadInput);
      error.systemError = errno;
      throw error;
    }
  }
  return got;
}

std::size_t InputFileSize(const InputFile& file) {
  struct stat info {};
  if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return static_cast<std::size_t>(info.st_size);
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

WholeInput::WholeInput(WholeInput&& other) noexcept {
  *this = std::move(other);
}

WholeInput& WholeInput::operator=(WholeInput&& other) noexcept {
  if (this != &other) {
    ReleaseWholeInput(*this);
    heap = std::move(other.heap);
    mapping = std::exchange(other.mapping, nullptr);
    mappingSize = std::exchange(other.mappingSize, 0);
    text = std::exchange(other.text, {});
    fd = std::exchange(other.fd, -1);
    stamp = std::exchange(other.stamp, kNoStamp);
  }
  return *this;
}

WholeInput::~WholeInput() { ReleaseWholeInput(*this); }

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
      // The bytes are read from the file until the WholeInput goes: its
      // descriptor stays open with them (standard input stays open anyway).
      if (file.fd > STDERR_FILENO) {
        input.fd = std::exchange(file.fd, -1);
        input.stamp = std::exchange(file.stamp, kNoStamp);
      }
      return input;
    }
  }
  // A pipe, a small file, or no mapping to be had: read it to its end.
  std::size_t size = 0;
  input.heap = ReadAllBytes(file.fd, size, ReadLimitOf(file));
  if (!input.heap) {
    if (errno == EFBIG) ThrowInputTooLarge();
    throw RuntimeError(kDiskReadError, FailurePoint::kReadInput);
  }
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

}  // namespace tarvelo
