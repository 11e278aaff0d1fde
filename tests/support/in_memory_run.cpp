#include "support/in_memory_run.h"

#include "driver/count_warnings.h"
#include "driver/skip_report.h"
#include "model/run_state.h"
#include "output/area_texts.h"
#include "output/ordering.h"
#include "output/written_check.h"
#include "output/written_file.h"
#include "output/written_output.h"
#include "platform/build_profile.h"
#include "readers/area_list/area_list.h"
#include "readers/converter_config/converter_config.h"
#include "readers/last_night/areas_toml.h"
#include "readers/last_night/control_file_areas.h"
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

// `tag` as an areas.toml holds it: a TOML string takes no control
// character, and the writer puts a blank for each it cannot escape.
std::string TagAsWritten(std::string_view tag, WrittenForm form) {
  std::string out(tag);
  if (form == WrittenForm::kAreasToml) {
    for (char& c : out) {
      const auto byte = static_cast<unsigned char>(c);
      if ((byte < 32 && c != '\t' && c != '\r' && c != '\n') || byte == 127) {
        c = ' ';
      }
    }
  }
  return out;
}

// Whether `text`, written in `form`, read back as a replaced file gives each
// area of `written` the hash of its texts. The areas are found by their
// tags as written: an areas.toml also holds the sysop's kept areas.
bool TextsReadBack(const WrittenFile& written, std::string_view text,
                   WrittenForm form) {
  ReplacedAreaTable table;
  if (form == WrittenForm::kControlFile) {
    // As the compiler of the Unix ports reads it: a Ctrl-Z in a text ends
    // nothing, and every area is there.
    table = ReadControlFileAreas(text, true, false);
  } else {
    table.listed = true;
    ReadKeptAreasToml(text, {}, &table);
  }
  std::unordered_map<std::uint64_t, std::uint32_t> textsByTag;
  for (const ReplacedAreaRecord& area : table.areas) {
    textsByTag.emplace(area.tagHash, area.textsHash);
  }
  const AreaTextsReading reading = StartAreaTextsReading(written, form);
  for (std::size_t d = 0; d < written.divisions.size(); ++d) {
    for (std::size_t a = written.divisions[d].firstArea;
         a < written.divisions[d].endArea; ++a) {
      auto found =
          textsByTag.find(TagHash(TagAsWritten(written.areas[a]->tag, form)));
      if (found == textsByTag.end() ||
          static_cast<std::uint32_t>(WrittenAreaTextsHash(reading, d, a)) !=
              found->second) {
        return false;
      }
    }
  }
  return true;
}

// Every phase after the readers.
void FinishRun(RunState& run, InMemoryRunResult& result, bool fromFidoConfig,
               std::string_view previousAreasToml = {}) {
  SortAreas(run);
  if (std::optional<GroupCountMismatch> mismatch = NumberAreas(run)) {
    result.console += GroupCountWarning(*mismatch, fromFidoConfig) + "\n";
  }
  KeptTables kept;
  std::vector<std::string_view> groupKeys;
  for (const auto& group : run.groupTable) {
    groupKeys.push_back(group->description);
  }
  if (!previousAreasToml.empty()) {
    kept = ReadKeptAreasToml(previousAreasToml, groupKeys);
  }
  WrittenFile written = DecideWrittenFile(run, &kept);
  std::vector<std::string_view> writtenKeys;
  for (const WrittenDivision& division : written.divisions) {
    writtenKeys.push_back(division.group->description);
  }
  SettleKeptTables(kept, writtenKeys);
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
       SkipReportLines(written, ThisBuild().tellsSkipReasons, "tarvelo.cfg")) {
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
           written, WrittenForm::kAreasToml, kept, "areas.toml"))) {
    result.warnings += line + "\n";
  }
  WriteWrittenFile(written, WrittenForm::kAreasToml, kept, sink);
  result.textsReadBack =
      TextsReadBack(written, result.controlFile, WrittenForm::kControlFile) &&
      TextsReadBack(written, result.areasToml, WrittenForm::kAreasToml);
}

}  // namespace

InMemoryRunResult RunInMemory(
    std::string_view config, std::string_view areaList,
    std::string_view tosserConfig,
    const std::map<std::string, std::string>& tosserFiles,
    std::string_view previousAreasToml) {
  InMemoryRunResult result;
  RunState run = RunReadingConfig(config, result);
  ReadAreaList(areaList, run);
  MarkAreasNotFound(run);
  for (std::string_view tag : ReadTosserTexts(tosserConfig, run, tosserFiles)) {
    result.console += "Note: " + std::string(tag) + "\n";
  }
  FinishRun(run, result, false, previousAreasToml);
  return result;
}

InMemoryRunResult RunFidoConfigInMemory(
    std::string_view config,
    const std::map<std::string, std::string>& fidoFiles) {
  InMemoryRunResult result;
  RunState run = RunReadingConfig(config, result);
  FidoConfigReading reading = ReadFidoConfig(
      "fido.cfg", TosserFilesFromTexts(fidoFiles), UnixFidoConfigSystem(), run,
      [&result](const std::string& text) {
        result.console += "Warning: " + text + "\n";
      });
  std::string jam = JamAreasWarning(reading.jamAreas);
  if (!jam.empty()) result.console += "Warning: " + jam + "\n";
  FinishRun(run, result, true);
  return result;
}

}  // namespace tarvelo
