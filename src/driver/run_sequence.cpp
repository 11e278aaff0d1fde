#include "driver/run_sequence.h"

#include <exception>
#include <system_error>
#include <thread>

#include "driver/command_line.h"
#include "driver/count_warnings.h"
#include "driver/error_report.h"
#include "driver/fidoconfig_phase.h"
#include "driver/file_channel.h"
#include "driver/names_phase.h"
#include "driver/night_output.h"
#include "driver/run_log.h"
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

constexpr int kCheckWarned = 3;
constexpr int kDoubtfulNightRefused = 4;

// The replaced file, held while the new one is compared with it: an
// areas.toml in memory, a control file open (a run that fails meanwhile
// ends with it open).
struct ReplacedFile {
  std::optional<WholeInput> input;
  std::optional<InputFile> file;
  ReplacedAreaTable areas;
};

ReadTextAt ReaderOf(const InputFile& file) {
  return [&file](std::size_t offset, char* into, std::size_t room) {
    return ReadFromFileAt(file, offset, into, room);
  };
}

// Reads the areas of the control file at `path` that the new one replaces,
// if there is one.
void ReadReplacedControlFile(const std::string& path, bool listAreas,
                             ReplacedFile& replaced) {
  replaced.file = OpenReplacedFile(path);
  replaced.areas.listed = listAreas;
  if (replaced.file) {
    replaced.areas = ReadControlFileAreas(InputFileSize(*replaced.file),
                                          ReaderOf(*replaced.file), listAreas);
  }
}

// Joins its thread, if it runs, however the scope is left.
struct JoinedThread {
  std::thread thread;
  ~JoinedThread() {
    if (thread.joinable()) thread.join();
  }
};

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
  if (names) CheckNotAnInput(run.settings.namesPath);
  const bool toml = IsAreasTomlPath(path);
  ReplacedFile replaced;
  // A control file that the new one replaces is read on a thread of its own
  // while this one decides what is written: neither needs the other, and at
  // a million areas each takes some tens of milliseconds. A board whose old
  // file would be read on one thread, or one with no thread to be had,
  // reads it here; a failure of its reading counts after one of the
  // decision, as when one follows the other.
  std::exception_ptr replacedFailure;
  JoinedThread reader;
  if (!toml) {
    auto read = [&] {
      try {
        ReadReplacedControlFile(path, build.reportsChanges, replaced);
      } catch (...) {
        replacedFailure = std::current_exception();
      }
    };
    // About the size of a control file of the run's areas.
    constexpr std::size_t kAreaBytes = 300;
    if (PhaseThreads(run.areaTable.size() * kAreaBytes) < 2) {
      read();
    } else {
      try {
        reader.thread = StartHelperThread(read);
      } catch (const std::system_error&) {
        read();
      }
    }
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
  if (reader.thread.joinable()) reader.thread.join();
  if (replacedFailure) std::rethrow_exception(replacedFailure);
  if (toml) SettleKeptTables(kept, WrittenDivisionKeys(written));

  // Decided before anything is created, so that a file that is refused
  // stays as it is, with nothing beside it; and while the old file is at
  // hand, which a file written in place overwrites.
  const WrittenForm form =
      toml ? WrittenForm::kAreasToml : WrittenForm::kControlFile;
  const FileChange change = CompareWithReplaced(
      written, form, kept, replaced.areas, [&](std::size_t at) {
        if (replaced.input) return AreasTomlAreaTexts(replaced.input->text, at);
        ReplacedAreaTexts texts =
            ControlFileAreaTexts(ReaderOf(*replaced.file), at);
        texts.division = ControlFileDivisionAt(replaced.areas, at);
        return texts;
      });
  replaced.input.reset();
  replaced.areas = ReplacedAreaTable();
  // The old bytes stay at hand for the comparison with the new ones; an
  // areas.toml is opened once more for that.
  if (toml && build.reportsChanges) replaced.file = OpenReplacedFile(path);
  NightOutput night;
  if (build.reportsChanges && replaced.file) {
    KeepOldBytesOpen(replaced.file->fd, night.old);
  }
  if (replaced.file) {
    CloseInputFile(*replaced.file);
    replaced.file.reset();
  }
  const std::string& namesPath = run.settings.namesPath;
  const std::vector<DoubtRecord> doubts =
      WeighNightDoubts({path, run.filesNotAsWritten, change, namesPath,
                        names ? &names->table : nullptr});
  const bool writesNames = names && NamesFileChanges(names->table);
  const bool refused =
      !doubts.empty() && build.refusesDoubtfulNights && !command.force;
  if (refused) {
    WriteSkippedLines(written, configName);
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
  std::vector<std::string> warnings;
  if (file || night.capturesNewBytes) {
    OutputSink sink{[&file, &night](std::string_view bytes) {
                      if (file) WriteToFile(*file, bytes.data(), bytes.size());
                      TakeWrittenBytes(night, bytes);
                    },
                    {}};
    warnings = WriteCheckedFile(written, form, kept, path, sink);
  } else {
    warnings = CheckWrittenFile(written, form, kept, path);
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
    std::vector<std::string> doubtWarnings;
    for (const DoubtRecord& doubt : doubts) {
      if (!doubt.warning.empty()) doubtWarnings.push_back(doubt.warning);
    }
    warnings.insert(warnings.begin(), doubtWarnings.begin(),
                    doubtWarnings.end());
  }
  WriteConsoleLines(warnings);
  if (build.reportsChanges) {
    WriteChangeLines(change);
    WriteConsoleLine(SummaryLine(written, kept, change,
                                 checkOnly ? SummaryKind::kChecked
                                 : file && file->unchanged
                                     ? SummaryKind::kUnchanged
                                     : SummaryKind::kWritten));
  }
  const bool warned = refused || !warnings.empty() ||
                      !written.lettersWithoutGroup.empty() ||
                      !written.unmatchedExclusions.empty();
  return checkOnly && warned ? kCheckWarned : 0;
}

// Writes the control file, or the fork's areas.toml when the path asks for
// it, and checks what it wrote; with `checkOnly`, decides and checks without
// writing. With `names` (KEEPNAMES), the names file is replaced too, right
// before the control file is. Returns the exit code. A failure meanwhile
// that names no file of its own is the written file's.
int WriteOutputPhase(const RunState& run, const CommandLine& command,
                     std::string_view configName, const NamesReading* names) {
  const std::string& path = run.settings.controlFilePath;
  if (!OptionsFitPath(command, path)) return kUsageError;
  WriteWritingLine(path);
  return OnFile(path, RunError::Stream::kOutput, [&] {
    return WriteOutputFile(run, command, configName, names);
  });
}

// The Unix build's warning of an input that gives no area at all: an area
// list that lost its lines empties the board. Returns whether it warned.
bool WarnOfNoArea(const RunState& run, const std::string& path) {
  if (!ThisBuild().speaksUnix || !run.areaTable.empty()) return false;
  WriteConsoleLine(NoAreaWarning(ConsoleFileName(path)));
  return true;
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
  // Whether the readers of the areas' files warned.
  bool inputsWarned = false;
  if (fromFidoConfig) {
    fidoConfig = OnFile(settings.fidoConfigPath, RunError::Stream::kInput, [&] {
      return ReadFidoConfigPhase(*configPath, run, inputsWarned);
    });
    inputsWarned |= WarnOfNoArea(run, settings.fidoConfigPath);
  } else {
    areaList = ReadWholeInputPhase(settings.areaListPath);
    WarnOfCutLastLine(settings.areaListPath, areaList.text, inputsWarned);
    OnFile(settings.areaListPath, RunError::Stream::kInput,
           [&] { ReadAreaList(areaList.text, run); });
    inputsWarned |= WarnOfNoArea(run, settings.areaListPath);
    MarkAreasNotFound(run);
    const std::vector<std::string_view> unlisted =
        OnFile(settings.squishConfigPath, RunError::Stream::kInput, [&] {
          return ReadSquishConfig(settings.squishConfigPath,
                                  TosserFilesOnDisk(inputsWarned), run);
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

  const bool checkOnly = command.action == CommandLine::Action::kCheck;
  const int code =
      WriteOutputPhase(run, command, *configPath, names ? &*names : nullptr);
  // The numbering's, the configuration's and the input files' warnings are
  // warnings as much as the check's own.
  if (checkOnly && code == 0 &&
      (!numberingWarning.empty() || !configWarnings.empty() || inputsWarned)) {
    return kCheckWarned;
  }
  return code;
}

}  // namespace tarvelo
