#include "platform/input_stamps.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace tarvelo {
namespace {

struct InputStampRecord {
  std::string path;
  struct stat opened;
  int fd;  // while the file's bytes are in use; -1 once it is closed
  bool changedWhileOpen = false;
};

std::vector<InputStampRecord> stamps;
// How many of the stamps are of inputs (see MarkInputsRead).
std::size_t inputStamps = static_cast<std::size_t>(-1);

bool IsSameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool IsSameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether `path` names the file `file` still.
bool NamesFile(const std::string& path, const struct stat& file,
               struct stat& named) {
  return ::stat(path.c_str(), &named) == 0 && IsSameFile(named, file);
}

// Whether the file of `record`, as `now` shows it through its descriptor,
// holds the bytes it held at the open. Renaming it away or removing it
// changes its change time, not its bytes: the change time counts while the
// path names the file still.
bool IsAsOpened(const InputStampRecord& record, const struct stat& now) {
  const struct stat& opened = record.opened;
  if (now.st_size != opened.st_size ||
      !IsSameTime(now.st_mtim, opened.st_mtim)) {
    return false;
  }
  if (IsSameTime(now.st_ctim, opened.st_ctim)) return true;
  struct stat named {};
  return !NamesFile(record.path, opened, named);
}

}  // namespace

void ForgetInputStamps() {
  stamps.clear();
  inputStamps = static_cast<std::size_t>(-1);
}

void MarkInputsRead() { inputStamps = stamps.size(); }

std::size_t StampOpenedInput(const std::string& path, int fd,
                             const struct stat& info) {
  if (!S_ISREG(info.st_mode)) return kNoStamp;
  stamps.push_back({path, info, fd});
  return stamps.size() - 1;
}

void StampClosedInput(std::size_t stamp) {
  if (stamp >= stamps.size() || stamps[stamp].fd < 0) return;
  InputStampRecord& record = stamps[stamp];
  struct stat now {};
  record.changedWhileOpen =
      ::fstat(record.fd, &now) != 0 || !IsAsOpened(record, now);
  record.fd = -1;
}

std::optional<std::string> FindChangedInput(int writtenFd) {
  struct stat written {};
  const bool writes = writtenFd >= 0 && ::fstat(writtenFd, &written) == 0;
  for (const InputStampRecord& record : stamps) {
    struct stat now {};
    if (record.fd >= 0) {
      if (::fstat(record.fd, &now) != 0 || !IsAsOpened(record, now)) {
        return record.path;
      }
      continue;
    }
    if (record.changedWhileOpen) return record.path;
    // Read and closed: compared once more through its path while that names
    // it still, so that the control file comes from the files as they stood
    // through the whole run; the file being written changes by the run.
    if (!NamesFile(record.path, record.opened, now)) continue;
    if (writes && IsSameFile(now, written)) continue;
    if (now.st_size != record.opened.st_size ||
        !IsSameTime(now.st_mtim, record.opened.st_mtim) ||
        !IsSameTime(now.st_ctim, record.opened.st_ctim)) {
      return record.path;
    }
  }
  return std::nullopt;
}

std::optional<std::string> FindInputNamed(const std::string& path) {
  struct stat named {};
  const bool exists = !path.empty() && ::stat(path.c_str(), &named) == 0;
  const std::size_t inputs = std::min(inputStamps, stamps.size());
  for (std::size_t i = 0; i < inputs; ++i) {
    const InputStampRecord& record = stamps[i];
    // An input renamed away or removed since leaves its path to whatever
    // comes to stand there.
    if ((!path.empty() && record.path == path) ||
        (exists && IsSameFile(named, record.opened))) {
      return record.path;
    }
  }
  return std::nullopt;
}

}  // namespace tarvelo
