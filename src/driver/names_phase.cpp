#include "driver/names_phase.h"

#include "driver/file_channel.h"
#include "output/areas_toml.h"
#include "output/name_keeping.h"
#include "platform/build_profile.h"
#include "readers/last_night/last_night_names.h"
#include "readers/last_night/names_file.h"

namespace tarvelo {
namespace {

// Lets the system have back the pages of `input` that are read.
PassedBytes ForgetPassed(const WholeInput& input) {
  return [&input](std::size_t upTo) { ForgetReadBytes(input, 0, upTo); };
}

// The names of the file the run replaces, as lines of a names file.
std::string TakeReplacedFileNames(const RunState& run) {
  const std::string& path = run.settings.controlFilePath;
  const std::string_view lineEnd = ThisBuild().lineEnd;
  if (IsAreasTomlPath(path)) {
    std::optional<WholeInput> previous = ReadPreviousFile(path);
    if (!previous) return {};
    return ReplacedFileNamesText(run, WrittenForm::kAreasToml, lineEnd,
                                 [&](const LastNightNameVisit& visit) {
                                   VisitAreasTomlNames(previous->text, visit);
                                 });
  }
  std::optional<InputFile> file = OpenReplacedFile(path).file;
  if (!file) return {};
  WholeInput previous = ReadWholeInput(*file);
  CloseInputFile(*file);
  return ReplacedFileNamesText(
      run, WrittenForm::kControlFile, lineEnd,
      [&](const LastNightNameVisit& visit) {
        VisitControlFileNames(previous.text, visit, ForgetPassed(previous),
                              ThisBuild().controlFileEndsAtCtrlZ);
      });
}

}  // namespace

void ReadNamesPhase(const RunState& run, NamesReading& names) {
  const std::string& path = run.settings.namesPath;
  // A read that fails is the names file's, as its open is.
  const bool found = OnFile(path, RunError::Stream::kNone, [&] {
    std::optional<InputFile> file = OpenInputFileIfThere(path);
    if (!file) return false;
    names.input = ReadWholeInput(*file);
    CloseInputFile(*file);
    return true;
  });
  if (found) names.table = ReadNamesFile(names.input.text, ThisBuild().lineEnd);
  // A names file of no line at all is one made for an empty board, or one
  // that lost its lines: the board's own names are the best there are.
  const KeptNameTable& read = names.table;
  if (!found || (read.lines.empty() && read.badLines == 0)) {
    names.taken = TakeReplacedFileNames(run);
    names.table = ReadNamesFile(names.taken, ThisBuild().lineEnd);
    names.table.madeTonight = true;
  }
}

}  // namespace tarvelo
