/*
 * Carries the old and the new bytes of the written file to the diff. StartNightOutput decides from
 * the created file where each side will be found, TakeWrittenBytes gathers new bytes that could
 * not be read back, and ShowNightDiff picks its sources by those decisions. The NightOutput they
 * share must stay in place meanwhile, since the output file may hold a pointer into it.
 */
#include "driver/night_output.h"

#include <cerrno>

#include "driver/run_log.h"
#include "model/run_error.h"
#include "output/line_alignment.h"
#include "output/unified_diff.h"
#include "platform/backup_file.h"
#include "platform/build_profile.h"
#include "platform/console.h"
#include "platform/file_errors.h"

namespace tarvelo {
namespace {

// A negative descriptor gives an empty text. Otherwise bytes are fetched as the diff asks for
// them, so `fd` must stay open until it is written.
DiffText DiffTextOnFile(int fd) {
  if (fd < 0) return DiffTextOf({});
  return {BytesSize(fd),
          [fd](std::size_t offset, char* into, std::size_t room) {
            return ReadBytesAt(fd, offset, into, room);
          }};
}

std::string OldFileCopy(int fd) {
  std::string bytes(BytesSize(fd), '\0');
  // Cuts the string to what was read, in case the file shrank after its size was taken.
  bytes.resize(ReadBytesAt(fd, 0, bytes.data(), bytes.size()));
  return bytes;
}

}  // namespace

bool OptionsAvailable(const CommandLine& command) {
  if (!command.diff || LineAlignmentAvailable()) return true;
  WriteConsoleLine(std::string(ThisBuild().programName) +
                   ": --diff is left out of this build; build it with the "
                   "diff library's headers installed (Debian: libdtl-dev)");
  return false;
}

bool OptionsFitPath(const CommandLine& command, const std::string& path) {
  if (!command.diff || !WritesToStandardOutput(path)) return true;
  WriteConsoleLine(std::string(ThisBuild().programName) + ": " +
                   (path.empty() ? std::string("standard output") : path) +
                   ": the control file goes to standard output, where --diff "
                   "writes the diff; nothing written");
  return false;
}

void StartNightOutput(const CommandLine& command, const FileChange& change,
                      OutputFile* file, NightOutput& night) {
  if (!file) {
    night.capturesNewBytes = command.diff;
    return;
  }
  // The totals are compared too: 11 areas now against 10 before rule out holding, even where
  // neither list names one.
  if (change.newAreas.empty() && change.goneAreas.empty() &&
      change.changedAreaCount == 0 &&
      change.areaCount == change.replacedAreaCount) {
    HoldWhileSame(*file, night.old.fd);
  }
  file->backup = command.backup;
  if (command.backup && file->inPlace) {
    RunError error = FileError(kAccessDenied);
    // The error names the backup, not the control file, as a failed creation of it would.
    error.subject = BackupPathOf(file->target);
    error.systemError = EACCES;
    throw error;
  }
  if (!command.diff) return;
  // Writing in place destroys the old bytes, so they are copied before the first write. In the
  // other case `oldCopy` may stay empty, and ShowNightDiff then reads the old descriptor.
  if (file->inPlace && night.old.fd >= 0) {
    night.oldCopy = OldFileCopy(night.old.fd);
  } else {
    file->oldBytes = &night.oldCopy;
  }
  night.capturesNewBytes =
      file->givenDescriptor || (file->temporary.empty() && !file->inPlace);
}

void TakeWrittenBytes(NightOutput& night, std::string_view bytes) {
  if (night.capturesNewBytes) night.newBytes.append(bytes);
}

void ShowNightDiff(const CommandLine& command, const std::string& path,
                   const OutputFile* file, NightOutput& night) {
  if (!command.diff || (file && file->unchanged)) return;
  // Declared out here because `after` reads through its descriptor until the diff is done.
  OldBytes written;
  DiffText after = DiffTextOf(night.newBytes);
  if (!night.capturesNewBytes && file) {
    OpenWrittenBytes(*file, written);
    after = DiffTextOnFile(written.fd);
  }
  const DiffText before =
      night.oldCopy ? DiffTextOf(*night.oldCopy) : DiffTextOnFile(night.old.fd);
  WriteUnifiedDiff(before, after, path, path + " (new)",
                   [](std::string_view bytes) { WriteStandardOutput(bytes); });
}

}  // namespace tarvelo
