#include "support/in_memory_run.h"

#include "driver/skip_report.h"
#include "model/run_state.h"
#include "output/ordering.h"
#include "output/written_check.h"
#include "output/written_file.h"
#include "output/written_output.h"
#include "platform/build_profile.h"
#include "readers/area_list/area_list.h"
#include "readers/converter_config/converter_config.h"
#include "readers/tosser/squish_config.h"
#include "support/fidoconfig_texts.h"
#include "support/tosser_texts.h"

namespace tarvelo {

namespace {

// The configuration read, its warnings on the console, the groups sorted.
RunState RunReadingConfig(std::string_view config, InMemoryRunResult& result) {
  RunState run;
  LineSource configIn = LineSourceFromText(config);
  for (const std::string& line :
       ReadConverterConfig(configIn, run, "tarvelo.cfg")) {
    result.console += line + "\n";
  }
  SortGroups(run);
  return run;
}

// Every phase after the readers.
void FinishRun(RunState& run, InMemoryRunResult& result) {
  SortAreas(run);
  std::string warning = NumberAreas(run);
  if (!warning.empty()) result.console += warning + "\n";
  WrittenFile written = DecideWrittenFile(run);
  result.decidedByLetter =
      written.areas.size() + written.skipped.size() == run.areaTable.size();
  for (const WrittenDivision& division : written.divisions) {
    for (std::size_t a = division.firstArea; a < division.endArea; ++a) {
      if (written.areas[a]->name[0] != division.group->flag[0]) {
        result.decidedByLetter = false;
      }
    }
  }
  for (const std::string& line :
       SkipReportLines(written, ThisBuild().tellsSkipReasons)) {
    result.console += line + "\n";
  }
  // Both forms checked and written as a run checks and writes them.
  OutputSink sink{
      [&result](std::string_view bytes) { result.controlFile.append(bytes); },
      {}};
  for (const std::string& line : FindingLines(CheckWrittenFile(
           written, WrittenForm::kControlFile, KeptTables(), "msgarea.ctl"))) {
    result.warnings += line + "\n";
  }
  WriteWrittenFile(written, WrittenForm::kControlFile, KeptTables(), sink);
  sink.deliver = [&result](std::string_view bytes) {
    result.areasToml.append(bytes);
  };
  for (const std::string& line : FindingLines(CheckWrittenFile(
           written, WrittenForm::kAreasToml, KeptTables(), "areas.toml"))) {
    result.warnings += line + "\n";
  }
  WriteWrittenFile(written, WrittenForm::kAreasToml, KeptTables(), sink);
}

}  // namespace

InMemoryRunResult RunInMemory(
    std::string_view config, std::string_view areaList,
    std::string_view tosserConfig,
    const std::map<std::string, std::string>& tosserFiles) {
  InMemoryRunResult result;
  RunState run = RunReadingConfig(config, result);
  ReadAreaList(areaList, run);
  MarkAreasNotFound(run);
  ReadTosserTexts(tosserConfig, run, tosserFiles);
  FinishRun(run, result);
  return result;
}

InMemoryRunResult RunFidoConfigInMemory(
    std::string_view config,
    const std::map<std::string, std::string>& fidoFiles) {
  InMemoryRunResult result;
  RunState run = RunReadingConfig(config, result);
  FidoConfigReading reading = ReadFidoConfig(
      "fido.cfg", TosserFilesFromTexts(fidoFiles), UnixFidoConfigSystem(), run);
  std::string jam = JamAreasWarning(reading.jamAreas);
  if (!jam.empty()) result.console += "Warning: " + jam + "\n";
  FinishRun(run, result);
  return result;
}

}  // namespace tarvelo
