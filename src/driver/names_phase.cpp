#include "driver/names_phase.h"

#include "driver/file_channel.h"
#include "output/areas_toml.h"
#include "output/name_keeping.h"
#include "platform/build_profile.h"
#include "readers/last_night/last_night_names.h"
#include "readers/last_night/names_file.h"

namespace tarvelo {
namespace {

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
  std::optional<InputFile> file = OpenReplacedFile(path);
  if (!file) return {};
  WholeInput previous = ReadWholeInput(*file);
  CloseInputFile(*file);
  return ReplacedFileNamesText(run, WrittenForm::kControlFile, lineEnd,
                               [&](const LastNightNameVisit& visit) {
                                 VisitControlFileNames(previous.text, visit);
                               });
}

}  // namespace

void ReadNamesPhase(const RunState& run, NamesReading& names) {
  std::optional<InputFile> file = OpenInputFileIfThere(run.settings.namesPath);
  names.existed = file.has_value();
  if (file) {
    names.input = ReadWholeInput(*file);
    CloseInputFile(*file);
    names.table = ReadNamesFile(names.input.text, ThisBuild().lineEnd);
  } else {
    names.taken = TakeReplacedFileNames(run);
    names.table = ReadNamesFile(names.taken, ThisBuild().lineEnd);
    names.table.madeTonight = true;
  }
}

}  // namespace tarvelo
