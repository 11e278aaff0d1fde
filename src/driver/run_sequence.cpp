#include "driver/run_sequence.h"

#include "driver/command_line.h"
#include "driver/fidoconfig_phase.h"
#include "driver/file_channel.h"
#include "driver/replaced_file_phase.h"
#include "driver/run_log.h"
#include "driver/side_work.h"
#include "model/run_error.h"
#include "model/run_state.h"
#include "output/areas_toml.h"
#include "output/file_change.h"
#include "output/night_doubts.h"
#include "output/ordering.h"
#include "output/written_check.h"
#include "output/written_file.h"
#include "output/written_output.h"
#include "platform/build_profile.h"
#include "platform/parallel.h"
#include "platform/system.h"
#include "readers/area_list/area_list.h"
#include "readers/converter_config/converter_config.h"
#include "readers/last_night/areas_toml.h"
#include "readers/last_night/control_file_areas.h"
#include "readers/tosser/squish_config.h"

namespace tarvelo {

namespace {

constexpr int kUsageError = 2;

// The divisions the run owns in an areas.toml: those of every group of its
// configuration, whether or not any of the group's areas is written.
std::vector<std::string_view> OwnedDivisionKeys(const RunState& run) {
  std::vector<std::string_view> keys;
  for (const auto& group : run.groupTable) keys.push_back(group->description);
  return keys;
}

std::vector<std::string_view> WrittenTags(const WrittenFile& file) {
  std::vector<std::string_view> tags;
  tags.reserve(file.areas.size());
  for (const AreaRecord* area : file.areas) tags.push_back(area->tag);
  return tags;
}

constexpr int kDoubtfulNightRefused = 4;

// Writes the control file, or the fork's areas.toml when the path asks for
// it, once it is decided, checked and weighed; with `checkOnly`, does all
// but the writing. Returns the exit code.
int WriteOutputPhase(const RunState& run, const CommandLine& command) {
  const bool checkOnly = command.action == CommandLine::Action::kCheck;
  const BuildProfile& build = ThisBuild();
  const std::string& path = run.settings.controlFilePath;
  WriteProgressLine(checkOnly ? "Checking " : "Writing ", path);
  const bool toml = IsAreasTomlPath(path);
  ReplacedFile replaced;
  // A control file that the new one replaces is read on a thread of its own
  // while this one decides what is written: neither needs the other, and at
  // a million areas each takes some tens of milliseconds.
  SideWork reader;
  // About the size of a control file of the run's areas.
  constexpr std::size_t kAreaBytes = 300;
  const std::size_t fileBytes = run.areaTable.size() * kAreaBytes;
  if (!toml) {
    StartSideWork(reader, fileBytes, [&] {
      ReadReplacedControlFile(path, build.reportsChanges, replaced);
    });
  }
  const WrittenFile written = DecideWrittenFile(run);
  FinishSideWork(reader);
  KeptTables kept;
  if (toml) {
    replaced.input = ReadPreviousFile(path);
    replaced.areas.listed = build.reportsChanges;
    if (replaced.input) {
      kept = ReadKeptAreasToml(replaced.input->text, OwnedDivisionKeys(run),
                               WrittenTags(written), &replaced.areas);
    }
    // The sysop's areas could not be told from ours: better no new file.
    if (kept.badLine != 0) {
      WriteConsoleLine(path + ", line " + std::to_string(kept.badLine) + ": " +
                       kept.badProblem + "; the file is left as it was");
      return 1;
    }
  }

  // Decided before anything is created, so that a file that is refused
  // stays as it is, with nothing beside it; and while the old file is at
  // hand, which a file written in place overwrites.
  const FileChange change =
      CompareWithReplaced(written, kept, replaced.areas, [&](std::size_t at) {
        return replaced.input
                   ? AreasTomlAreaTexts(replaced.input->text, at)
                   : ControlFileAreaTexts(ReaderOf(*replaced.file), at,
                                          build.controlFileEndsAtCtrlZ);
      });
  replaced.input.reset();
  const bool foreign = IsForeignControlFile(replaced);
  replaced.areas = ReplacedAreaTable();
  if (replaced.file) {
    CloseInputFile(*replaced.file);
    replaced.file.reset();
  }
  // Once the old file's areas are gone: the findings of a large board take
  // the memory they leave.
  const WrittenForm form =
      toml ? WrittenForm::kAreasToml : WrittenForm::kControlFile;
  const FileFindings findings = CheckWrittenFile(written, form, kept, path);
  const std::vector<DoubtRecord> doubts = WeighNightDoubts(
      {path, run.filesNotAsWritten, replaced.unreadable, foreign, change,
       command.maxGone, BbsWouldNotTake(findings)});
  const bool refused =
      !doubts.empty() && build.refusesDoubtfulNights && !command.force;
  if (refused) {
    WriteSkippedLines(written);
    WriteFindingLines(findings);
    for (const DoubtRecord& doubt : doubts) WriteConsoleLine(doubt.refusal);
    if (!checkOnly) return kDoubtfulNightRefused;
  }

  std::optional<OutputFile> file;
  if (checkOnly) {
    // What the run would try first, unless it would refuse the file.
    if (!refused) TryOutputFile(path);
  } else {
    file = CreateOutputFile(path);
  }
  if (!refused) WriteSkippedLines(written);
  if (file) {
    OutputSink sink{[&file](std::string_view bytes) {
                      WriteToFile(*file, bytes.data(), bytes.size());
                    },
                    {}};
    WriteWrittenFile(written, form, kept, sink);
  }
  // The records view the area list until the file is rendered: an input
  // changed meanwhile leaves the old file in place.
  if (std::optional<std::string> changed =
          FindChangedInput(file ? file->fd : -1)) {
    throw ChangedWhileReadError(*changed);
  }
  if (file) CloseOutputFile(*file);
  if (!refused) {
    for (const DoubtRecord& doubt : doubts) {
      if (!doubt.warning.empty()) WriteConsoleLine(doubt.warning);
    }
    WriteFindingLines(findings);
  }
  if (build.reportsChanges) {
    WriteChangeLines(change);
    WriteConsoleLine(SummaryLine(written, kept, change, checkOnly));
  }
  return refused ? kDoubtfulNightRefused : 0;
}

}  // namespace

int RunConverter(const std::vector<std::string>& arguments) {
  const CommandLine command = ReadCommandLine(arguments);
  switch (command.action) {
    case CommandLine::Action::kHelp:
      WriteStandardOutput(UsageText());
      return 0;
    case CommandLine::Action::kVersion:
      WriteStandardOutput(VersionText());
      return 0;
    case CommandLine::Action::kUnknownOption:
      WriteConsoleLine(std::string(ThisBuild().programName) +
                       ": unknown option " + command.unknownOption);
      WriteConsoleText(UsageText());
      return kUsageError;
    case CommandLine::Action::kRun:
    case CommandLine::Action::kCheck:
      break;
  }

  SetQuietConsole(command.quiet);
  if (ThisBuild().clearsScreen) ClearConsoleScreen();
  ForgetInputStamps();
  std::optional<std::string> configPath = FirstCommandWord(command.words);
  if (!configPath) {
    WriteConsoleLine("Aufruf mit : Tarvelo Pfad+Name_Der_CFG");
    return 1;
  }

  // The area records view the area list's text (or the fidoconfig's): it
  // goes after them.
  WholeInput areaList;
  FidoConfigReading fidoConfig;
  RunState run;
  run.counterLimit = ThisBuild().counterLimit;
  std::vector<std::string> configWarnings;
  ReadInputPhase(*configPath, [&](LineSource& in) {
    configWarnings = ReadConverterConfig(in, run, *configPath);
  });
  WriteConsoleLines(configWarnings);
  SortGroups(run);

  if (!run.settings.fidoConfigPath.empty()) {
    fidoConfig = ReadFidoConfigPhase(*configPath, run);
  } else {
    areaList = ReadWholeInputPhase(run.settings.areaListPath);
    ReadAreaList(areaList.text, run);
    MarkAreasNotFound(run);
    ReadSquishConfig(run.settings.squishConfigPath, TosserFilesOnDisk(), run);
  }

  SortAreas(run);
  const std::string numberingWarning = NumberAreas(run);
  if (!numberingWarning.empty()) WriteConsoleLine(numberingWarning);

  return WriteOutputPhase(run, command);
}

}  // namespace tarvelo
