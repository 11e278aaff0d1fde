#include "driver/replaced_file_phase.h"

#include <string_view>

#include "driver/file_channel.h"
#include "model/run_error.h"
#include "platform/build_profile.h"

namespace tarvelo {

ReadTextAt ReaderOf(const InputFile& file) {
  return [&file](std::size_t offset, char* into, std::size_t room) {
    return ReadFromFileAt(file, offset, into, room);
  };
}

void ReadReplacedControlFile(const std::string& path, bool listAreas,
                             ReplacedFile& replaced) {
  ReplacedOpen opened = OpenReplacedFile(path);
  replaced.file = opened.file;
  replaced.areas.listed = listAreas;
  if (opened.systemError != 0) {
    replaced.unreadable = SystemErrorText(opened.systemError);
  }
  if (!replaced.file) return;
  try {
    const ReadTextAt readAt = ReaderOf(*replaced.file);
    char head[kOwnHeadSize];
    replaced.ownHead = IsOwnControlFileHead(
        std::string_view(head, readAt(0, head, sizeof head)));
    replaced.areas =
        ReadControlFileAreas(InputFileSize(*replaced.file), readAt, listAreas,
                             ThisBuild().controlFileEndsAtCtrlZ);
  } catch (const RunError& error) {
    // A read that fails (the disk, not the program): the file is there,
    // and what it holds is unknown.
    // The DOS and OS/2 builds end on it as they always did (run-time error
    // 100), which leaves the old file in place as well.
    if (error.kind != RunError::Kind::kRuntimeError ||
        error.number != kDiskReadError || error.systemError == 0 ||
        !ThisBuild().refusesDoubtfulNights) {
      throw;
    }
    replaced.unreadable = SystemErrorText(error.systemError);
    replaced.areas = ReplacedAreaTable();
    replaced.areas.listed = listAreas;
    CloseInputFile(*replaced.file);
    replaced.file.reset();
  }
}

bool IsForeignControlFile(const ReplacedFile& replaced) {
  return replaced.file && !replaced.ownHead && replaced.areas.areaCount != 0;
}

}  // namespace tarvelo
