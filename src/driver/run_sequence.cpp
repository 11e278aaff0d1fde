#include "driver/run_sequence.h"

#include "driver/command_line.h"
#include "driver/count_warnings.h"
#include "driver/error_report.h"
#include "driver/fidoconfig_phase.h"
#include "driver/file_channel.h"
#include "driver/names_phase.h"
#include "driver/night_output.h"
#include "driver/replaced_file_phase.h"
#include "driver/run_log.h"
#include "driver/side_work.h"
#include "model/run_error.h"
#include "model/run_state.h"
#include "output/areas_toml.h"
#include "output/file_change.h"
#include "output/names_file.h"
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

std::vector<std::string_view> WrittenDivisionKeys(const WrittenFile& file) {
  std::vector<std::string_view> keys;
  for (const WrittenDivision& division : file.divisions) {
    keys.push_back(division.group->description);
  }
  return keys;
}

constexpr int kDoubtfulNightRefused = 4;

// Whether the bytes of `file` go where its path points as they are written,
// with nothing of an old file to keep.
bool WritesDirectly(const OutputFile& file) {
  return file.givenDescriptor || (file.temporary.empty() && !file.inPlace);
}

// Writes the names file's bytes to a new temporary beside it, which
// CloseOutputFile puts in place.
OutputFile CreateNamesFile(const std::string& path,
                           const KeptNameTable& names) {
  return OnFile(path, RunError::Stream::kOutput, [&] {
    OutputFile file = CreateOutputFile(path, OutputRole::kNamesFile);
    WriteNamesFile(names, ThisBuild().lineEnd, [&file](std::string_view bytes) {
      WriteToFile(file, bytes.data(), bytes.size());
    });
    return file;
  });
}

// WriteOutputPhase once its progress line is written.
int WriteOutputFile(const RunState& run, const CommandLine& command,
                    std::string_view configName, const NamesReading* names) {
  const bool checkOnly = command.action == CommandLine::Action::kCheck;
  const BuildProfile& build = ThisBuild();
  const std::string& path = run.settings.controlFilePath;
  // Neither the file it replaces nor the names file may be one the run
  // reads: replacing it would lose the file the area manager or the tosser
  // owns.
  CheckNotAnInput(path);
  if (names) {
    CheckNotAnInput(run.settings.namesPath);
    CheckNamesFileApart(run.settings.namesPath, path);
  }
  const bool toml = IsAreasTomlPath(path);
  ReplacedFile replaced;
  // A control file that the new one replaces is read on a thread of its own
  // while this one decides what is written: neither needs the other, and at
  // a million areas each takes some tens of milliseconds.
  SideWork reader;
  // About the size of a control file of the run's areas.
  constexpr std::size_t kAreaBytes = 300;
  if (!toml) {
    StartSideWork(reader, run.areaTable.size() * kAreaBytes, [&] {
      ReadReplacedControlFile(path, build.reportsChanges, replaced);
    });
  }
  // The sysop's own areas of a previous areas.toml are known before the
  // run decides what it writes: an area of the same tag gives way to them.
  KeptTables kept;
  if (toml) {
    replaced.input = ReadPreviousFile(path);
    replaced.areas.listed = build.reportsChanges;
    if (replaced.input) {
      kept = ReadKeptAreasToml(replaced.input->text, OwnedDivisionKeys(run),
                               &replaced.areas);
    }
    // The sysop's areas could not be told from ours: better no new file.
    if (kept.badLine != 0) {
      throw UnclearKeptLineError(path, static_cast<int>(kept.badLine),
                                 kept.badProblem);
    }
  }
  const WrittenFile written = DecideWrittenFile(run, &kept);
  FinishSideWork(reader);
  if (toml) SettleKeptTables(kept, WrittenDivisionKeys(written));

  // Decided before anything is created, so that a file that is refused
  // stays as it is, with nothing beside it; and while the old file is at
  // hand, which a file written in place overwrites.
  const WrittenForm form =
      toml ? WrittenForm::kAreasToml : WrittenForm::kControlFile;
  const FileChange change = CompareWithReplaced(
      written, form, kept, replaced.areas, [&](std::size_t at) {
        if (replaced.input) return AreasTomlAreaTexts(replaced.input->text, at);
        ReplacedAreaTexts texts = ControlFileAreaTexts(
            ReaderOf(*replaced.file), at, build.controlFileEndsAtCtrlZ);
        texts.division = ControlFileDivisionAt(replaced.areas, at);
        return texts;
      });
  replaced.input.reset();
  const bool foreign = IsForeignControlFile(replaced);
  replaced.areas = ReplacedAreaTable();
  // The old bytes stay at hand for the comparison with the new ones; an
  // areas.toml is opened once more for that.
  if (toml && build.reportsChanges) {
    replaced.file = OpenReplacedFile(path).file;
  }
  NightOutput night;
  if (build.reportsChanges && replaced.file) {
    KeepOldBytesOpen(replaced.file->fd, night.old);
  }
  if (replaced.file) {
    CloseInputFile(*replaced.file);
    replaced.file.reset();
  }
  // Once the old file's areas are gone: the findings of a large board take
  // the memory they leave.
  const FileFindings findings = CheckWrittenFile(written, form, kept, path);
  const std::string& namesPath = run.settings.namesPath;
  const std::vector<DoubtRecord> doubts = WeighNightDoubts(
      {path, run.filesNotAsWritten, replaced.unreadable, foreign, change,
       command.maxGone, BbsWouldNotTake(findings), namesPath,
       names ? &names->table : nullptr});
  const bool writesNames = names && NamesFileChanges(names->table);
  const bool refused =
      !doubts.empty() && build.refusesDoubtfulNights && !command.force;
  if (refused) {
    WriteSkippedLines(written, configName);
    WriteFindingLines(findings);
    for (const DoubtRecord& doubt : doubts) WriteConsoleLine(doubt.refusal);
    if (!checkOnly) return kDoubtfulNightRefused;
  }

  std::optional<OutputFile> file;
  std::optional<OutputFile> namesFile;
  if (checkOnly) {
    // What the run would try first, unless it would refuse the file.
    if (!refused) TryOutputFile(path);
    if (!refused && writesNames) {
      TryOutputFile(namesPath, OutputRole::kNamesFile);
    }
  } else {
    file = CreateOutputFile(path);
    NoteWrittenFileBegun(WritesDirectly(*file));
    // Made before the long rendering, so that a names file that cannot be
    // written ends the run early.
    if (writesNames) namesFile = CreateNamesFile(namesPath, names->table);
  }
  StartNightOutput(command, change, file ? &*file : nullptr, night);
  if (!refused) WriteSkippedLines(written, configName);
  if (file || night.capturesNewBytes) {
    OutputSink sink{[&file, &night](std::string_view bytes) {
                      if (file) WriteToFile(*file, bytes.data(), bytes.size());
                      TakeWrittenBytes(night, bytes);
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
  if (namesFile) {
    // The control file on the disk first, so that once the names file is
    // replaced only the control file's rename is left.
    SyncOutputFile(*file);
    OnFile(namesPath, RunError::Stream::kOutput,
           [&] { CloseOutputFile(*namesFile); });
  }
  if (file) {
    CloseOutputFile(*file);
    NoteWrittenFileComplete();
  }
  ShowNightDiff(command, path, file ? &*file : nullptr, night);
  if (!refused) {
    for (const DoubtRecord& doubt : doubts) {
      if (!doubt.warning.empty()) WriteConsoleLine(doubt.warning);
    }
    WriteFindingLines(findings);
  }
  if (build.reportsChanges) {
    WriteChangeLines(change);
    WriteConsoleLine(SummaryLine(written, kept, change,
                                 checkOnly ? SummaryKind::kChecked
                                 : file && file->unchanged
                                     ? SummaryKind::kUnchanged
                                     : SummaryKind::kWritten));
  }
  return refused ? kDoubtfulNightRefused : 0;
}

// Writes the control file, or the fork's areas.toml when the path asks for
// it, once it is decided, checked and weighed; with --check, does all but
// the writing. With `names` (KEEPNAMES), the names file is replaced too,
// right before the control file is. Returns the exit code. A failure
// meanwhile that names no file of its own is the written file's.
int WriteOutputPhase(const RunState& run, const CommandLine& command,
                     std::string_view configName, const NamesReading* names) {
  const std::string& path = run.settings.controlFilePath;
  if (!OptionsFitPath(command, path)) return kUsageError;
  if (command.action == CommandLine::Action::kCheck) {
    WriteCheckingLine(path);
  } else {
    WriteWritingLine(path);
  }
  return OnFile(path, RunError::Stream::kOutput, [&] {
    return WriteOutputFile(run, command, configName, names);
  });
}

// The Unix build's warning of an input that gives no area at all: an area
// list that lost its lines empties the board.
void WarnOfNoArea(const RunState& run, const std::string& path) {
  if (!ThisBuild().speaksUnix || !run.areaTable.empty()) return;
  WriteConsoleLine(NoAreaWarning(ConsoleFileName(path)));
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
                       ": unknown option '" + command.unknownOption + "'");
      WriteConsoleLine(TryHelpLine());
      return kUsageError;
    case CommandLine::Action::kRun:
    case CommandLine::Action::kCheck:
      break;
  }

  if (!OptionsAvailable(command)) return kUsageError;
  SetQuietConsole(command.quiet);
  PrepareReadFaultReport();
  if (ThisBuild().clearsScreen) ClearConsoleScreen();
  ForgetInputStamps();
  std::optional<std::string> configPath = FirstCommandWord(command.words);
  if (!configPath) {
    if (ThisBuild().speaksUnix) {
      WriteConsoleLine(UsageLine());
      WriteConsoleLine(TryHelpLine());
      return kUsageError;
    }
    WriteConsoleLine("Aufruf mit : Tarvelo Pfad+Name_Der_CFG");
    return 1;
  }

  // The area records view the area list's text (or the fidoconfig's): it
  // goes after them.
  WholeInput areaList;
  FidoConfigReading fidoConfig;
  RunState run;
  run.counterLimit = ThisBuild().counterLimit;
  run.settings.defaultDescription = ThisBuild().noDescription;
  std::vector<std::string> configWarnings;
  ReadInputPhase(*configPath, [&](LineSource& in) {
    configWarnings = ReadConverterConfig(in, run, *configPath);
  });
  NoteWrittenFile(run.settings.controlFilePath);
  WriteConsoleLines(configWarnings);
  SortGroups(run);

  const RunSettings& settings = run.settings;
  const bool fromFidoConfig = !settings.fidoConfigPath.empty();
  if (fromFidoConfig) {
    fidoConfig = OnFile(settings.fidoConfigPath, RunError::Stream::kInput,
                        [&] { return ReadFidoConfigPhase(*configPath, run); });
    WarnOfNoArea(run, settings.fidoConfigPath);
  } else {
    areaList = ReadWholeInputPhase(settings.areaListPath);
    WarnOfCutLastLine(settings.areaListPath, areaList.text);
    OnFile(settings.areaListPath, RunError::Stream::kInput,
           [&] { ReadAreaList(areaList.text, run); });
    WarnOfNoArea(run, settings.areaListPath);
    MarkAreasNotFound(run);
    const std::vector<std::string_view> unlisted =
        OnFile(settings.squishConfigPath, RunError::Stream::kInput, [&] {
          return ReadSquishConfig(settings.squishConfigPath,
                                  TosserFilesOnDisk(), run);
        });
    WriteNoteLines(unlisted.size(), [&](std::size_t i) {
      return std::string(unlisted[i]) +
             ": the tosser keeps it, the area list has none: not written";
    });
  }

  // What is read from here on the run writes anew.
  MarkInputsRead();
  SortAreas(run);
  std::optional<NamesReading> names;
  if (!run.settings.namesPath.empty()) {
    ReadNamesPhase(run, names.emplace());
  }
  std::string numberingWarning;
  if (std::optional<GroupCountMismatch> mismatch =
          NumberAreas(run, names ? &names->table : nullptr)) {
    // An input without areas is told as such, which says more.
    if (!(ThisBuild().speaksUnix && run.areaTable.empty())) {
      numberingWarning = GroupCountWarning(*mismatch, fromFidoConfig);
    }
  }
  if (!numberingWarning.empty()) WriteConsoleLine(numberingWarning);

  return WriteOutputPhase(run, command, *configPath, names ? &*names : nullptr);
}

}  // namespace tarvelo
