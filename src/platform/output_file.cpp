#include "platform/output_file.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "model/run_error.h"
#include "platform/backup_file.h"
#include "platform/file_errors.h"
#include "platform/held_output.h"
#include "platform/in_place_file.h"
#include "platform/interrupts.h"
#include "platform/pending_output.h"
#include "platform/posix_io.h"
#include "platform/replaced_file.h"

namespace tarvelo {
namespace {

PendingSlot SlotOf(const OutputFile& file) {
  return file.role == OutputRole::kNamesFile ? PendingSlot::kNamesFile
                                             : PendingSlot::kBoardFile;
}

// Where a failure of the file is told: the control file's places, or the
// names file's.
FailurePoint WritePoint(const OutputFile& file) {
  return file.role == OutputRole::kNamesFile ? FailurePoint::kWriteNamesFile
                                             : FailurePoint::kWriteControlFile;
}

FailurePoint ClosePoint(const OutputFile& file) {
  return file.role == OutputRole::kNamesFile ? FailurePoint::kCloseNamesFile
                                             : FailurePoint::kCloseControlFile;
}

FailurePoint ReplacePoint(const OutputFile& file) {
  return file.role == OutputRole::kNamesFile
             ? FailurePoint::kReplaceNamesFile
             : FailurePoint::kReplaceControlFile;
}

// How a file is to be written, once its path is followed.
enum class Way { kDescriptor, kDirectly, kReplaced };

// Follows `path` to what it names, into `file.target` (or `descriptor`),
// and notes what a replacement is to keep. Returns 0, or the code of the
// failure.
int FindTarget(const std::string& path, OutputFile& file, Way& way,
               int& descriptor) {
  // The system would name the file by the text before the NUL alone.
  if (path.find('\0') != std::string::npos) {
    return FileErrorCode(kPathNotFound, 0);
  }
  std::string target;
  if (int code = FollowLinks(path, target, descriptor)) return code;
  if (descriptor >= 0) {
    way = Way::kDescriptor;
    return 0;
  }
  file.target = target;
  struct stat info {};
  bool exists = ::stat(target.c_str(), &info) == 0;
  if (!exists && errno != ENOENT) return FileErrorCodeFromErrno(errno, target);
  if (exists && S_ISDIR(info.st_mode)) {
    return FileErrorCode(kAccessDenied, EISDIR);
  }
  way = exists && !S_ISREG(info.st_mode) ? Way::kDirectly : Way::kReplaced;
  if (way == Way::kDirectly) return 0;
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
  return 0;
}

// A descriptor the run holds is written as it stands.
int UseDescriptor(int descriptor, OutputFile& file) {
  int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0) return FileErrorCode(kInvalidHandle, EBADF);
  // Open for reading only: a write would fail with EBADF.
  if ((flags & O_ACCMODE) == O_RDONLY) {
    return FileErrorCode(kAccessDenied, EBADF);
  }
  file.fd = descriptor;
  file.givenDescriptor = true;
  return 0;
}

int OpenDirectly(const std::string& target, OutputFile& file) {
  int fd =
      ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return FileErrorCodeFromErrno(errno, target);
  file.fd = fd;
  return 0;
}

// The file itself is written, its directory taking no new one. `trial`
// opens it as the writing would, and changes nothing.
int WriteInPlaceInstead(OutputFile& file, bool trial) {
  const std::string& target = file.target;
  if (trial) {
    int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FileErrorCodeFromErrno(errno, target);
    ::close(fd);
  } else if (int code = OpenInPlace(target, file.fd)) {
    return code;
  }
  file.inPlace = !trial;
  file.notes.push_back(DirectoryOf(target) +
                       ": no new file can be made here; " + target +
                       " is written in place");
  return 0;
}

// Makes the temporary beside the target; `trial` removes it at once.
int OpenTemporary(OutputFile& file, bool trial) {
  std::string temporary = TemporaryNameFor(file.target);
  // A signal between the creation and the record would leave the file.
  sigset_t held = HoldInterrupts();
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  int err = errno;
  if (fd >= 0) RememberPendingTemporary(SlotOf(file), temporary);
  if (fd >= 0 && trial) {
    ::unlink(temporary.c_str());
    ForgetPendingTemporary(SlotOf(file));
    ::close(fd);
  }
  ReleaseInterrupts(held);
  if (fd >= 0) {
    if (!trial) {
      file.fd = fd;
      file.temporary = std::move(temporary);
    }
    return 0;
  }
  if (err == ENOSPC || err == EDQUOT) {
    throw RuntimeError(kDiskWriteError, WritePoint(file), err);
  }
  // The directory takes no new file, but the file itself may be written.
  if (file.replacesFile && file.role == OutputRole::kBoardFile &&
      (err == EACCES || err == EPERM || err == EROFS)) {
    return WriteInPlaceInstead(file, trial);
  }
  return FileErrorCodeFromErrno(err, file.target);
}

// The new file is the old one: nothing of it is kept, and the old file
// stays as it was.
void LeaveOldFile(OutputFile& file) {
  sigset_t held = HoldInterrupts();
  if (file.inPlace) {
    ForgetPendingInPlace();
  } else {
    ::unlink(file.temporary.c_str());
    ForgetPendingTemporary(SlotOf(file));
  }
  ReleaseInterrupts(held);
  ::close(file.fd);
  file.fd = -1;
  file.temporary.clear();
  file.unchanged = true;
}

}  // namespace

int CreateFileForWriting(const std::string& path, OutputFile& file,
                         OutputRole role) {
  file = OutputFile{};
  file.role = role;
  if (path.empty()) {
    file.fd = STDOUT_FILENO;
    file.givenDescriptor = true;
    return 0;
  }
  Way way = Way::kReplaced;
  int descriptor = -1;
  if (int code = FindTarget(path, file, way, descriptor)) return code;
  switch (way) {
    case Way::kDescriptor:
      return UseDescriptor(descriptor, file);
    case Way::kDirectly:
      return OpenDirectly(file.target, file);
    case Way::kReplaced:
      break;
  }
  return OpenTemporary(file, false);
}

int TryFileForWriting(const std::string& path, std::vector<std::string>& notes,
                      OutputRole role) {
  if (path.empty()) return 0;
  OutputFile file;
  file.role = role;
  Way way = Way::kReplaced;
  int descriptor = -1;
  int code = FindTarget(path, file, way, descriptor);
  if (code == 0 && way == Way::kDescriptor) {
    code = UseDescriptor(descriptor, file);
  } else if (code == 0 && way == Way::kDirectly) {
    // Opening a pipe could wait for its reader: whether it may be written.
    if (::faccessat(AT_FDCWD, file.target.c_str(), W_OK, AT_EACCESS) != 0) {
      code = FileErrorCodeFromErrno(errno, file.target);
    }
  } else if (code == 0) {
    code = OpenTemporary(file, true);
  }
  for (std::string& note : file.notes) notes.push_back(std::move(note));
  return code;
}

bool NamesHeldDescriptor(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  std::string target;
  int descriptor = -1;
  return FollowLinks(path, target, descriptor) == 0 && descriptor >= 0;
}

void WriteToFile(OutputFile& file, const char* bytes, std::size_t count) {
  TakeNewBytes(file, bytes, count);
  if (count == 0) return;
  bool written = file.inPlace ? WriteInPlace(file.fd, bytes, count)
                              : WriteAll(file.fd, bytes, count);
  if (!written) {
    throw RuntimeError(kDiskWriteError, WritePoint(file), errno);
  }
}

void SyncFileForWriting(OutputFile& file) {
  if (file.temporary.empty() || file.synced) return;
  // A file whose every byte was held as the old file's replaces nothing;
  // one that differs is given its held bytes before it is synced.
  if (file.held.holding && file.held.same == file.held.oldSize) return;
  EndHolding(file);
  KeepAttributes(file.fd, file);
  // The new file must be on the disk before it replaces the old one.
  if (::fsync(file.fd) != 0 && errno != EINVAL) {
    throw RuntimeError(kDiskWriteError, ClosePoint(file), errno);
  }
  file.synced = true;
}

void CloseFileForWriting(OutputFile& file) {
  if (EndHolding(file)) {
    LeaveOldFile(file);
    return;
  }
  int fd = file.fd;
  file.fd = -1;
  if (file.givenDescriptor) return;
  if (file.inPlace) {
    FinishInPlace(fd);
    return;
  }
  const bool replaced = !file.temporary.empty();
  const std::size_t notesBefore = file.notes.size();
  if (replaced && !file.synced) {
    KeepAttributes(fd, file);
    // The new file must be on the disk before it replaces the old one.
    if (::fsync(fd) != 0 && errno != EINVAL) {
      const int err = errno;
      ::close(fd);
      throw RuntimeError(kDiskWriteError, ClosePoint(file), err);
    }
  }
  // Kept to read the new bytes back should the rename be refused: the
  // temporary's own mode need not let its owner read it.
  const int readBack = replaced ? ::dup(fd) : -1;
  if (::close(fd) != 0 && errno != EINTR) {
    const int err = errno;
    if (readBack >= 0) ::close(readBack);
    throw RuntimeError(kDiskWriteError, ClosePoint(file), err);
  }
  if (!replaced) return;
  std::string backup;
  try {
    if (file.backup && file.replacesFile) backup = PrepareBackup(file);
  } catch (...) {
    if (readBack >= 0) ::close(readBack);
    throw;
  }
  // Renamed and no longer pending at once: a signal either finds the
  // temporary still there or the new file in place, and the backup in
  // place before it.
  sigset_t held = HoldInterrupts();
  if (!backup.empty()) {
    try {
      PutBackupInPlace(backup, file.target);
    } catch (...) {
      ReleaseInterrupts(held);
      if (readBack >= 0) ::close(readBack);
      throw;
    }
  }
  const bool renamed =
      ::rename(file.temporary.c_str(), file.target.c_str()) == 0;
  const int err = errno;
  if (renamed) ForgetPendingTemporary(SlotOf(file));
  ReleaseInterrupts(held);
  // A sticky directory that lets only the file's owner replace it (EPERM),
  // a file mounted on its own (EBUSY) or on another mount (EXDEV): the old
  // file stays where it is and takes the new bytes.
  const bool refused = !renamed && file.role == OutputRole::kBoardFile &&
                       (err == EPERM || err == EBUSY || err == EXDEV);
  if (refused && !backup.empty()) {
    // The backup may be a link to the old file, which would take the new
    // bytes too: as for a file written in place from the start, none.
    if (readBack >= 0) ::close(readBack);
    RunError error = RuntimeError(kDiskWriteError, ReplacePoint(file), err);
    error.reason =
        "the system refuses to rename a new file over it, and a file written "
        "in place keeps no backup; run without --backup";
    throw error;
  }
  if (refused && readBack >= 0) {
    // What the temporary was given of the old file does not matter.
    file.notes.resize(notesBefore);
    WriteTemporaryInPlace(file, readBack);
    return;
  }
  if (readBack >= 0) ::close(readBack);
  if (!renamed) throw RuntimeError(kDiskWriteError, ReplacePoint(file), err);
  SyncDirectory(file);
}

void DiscardPendingOutput() {
  sigset_t held = HoldInterrupts();
  UndoPendingOutput();
  ForgetPendingTemporary(PendingSlot::kBoardFile);
  ForgetPendingTemporary(PendingSlot::kNamesFile);
  ForgetPendingInPlace();
  ReleaseInterrupts(held);
}

bool DiscardLeftDamage() { return UndoLeftDamage(); }

}  // namespace tarvelo
