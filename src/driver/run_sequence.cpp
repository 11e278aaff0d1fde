#include "driver/run_sequence.h"

#include "driver/file_channel.h"
#include "model/run_state.h"
#include "output/areas_toml.h"
#include "output/control_file.h"
#include "output/ordering.h"
#include "output/written_file.h"
#include "platform/system.h"
#include "readers/area_list.h"
#include "readers/areas_toml.h"
#include "readers/converter_config.h"
#include "readers/squish_config.h"

namespace tarvelo {

std::optional<std::string> FirstCommandWord(
    const std::vector<std::string>& arguments) {
  std::string tail;
  for (const std::string& argument : arguments) tail += argument + ' ';
  std::size_t start = 0;
  while (start < tail.size() && static_cast<unsigned char>(tail[start]) <= 32) {
    ++start;
  }
  if (start == tail.size()) return std::nullopt;
  std::size_t end = start;
  while (end < tail.size() && static_cast<unsigned char>(tail[end]) > 32) ++end;
  return tail.substr(start, end - start);
}

namespace {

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

// Writes the control file, or the fork's areas.toml when the path asks for
// it; returns the exit code.
int WriteOutputPhase(const RunState& run) {
  const std::string& path = run.settings.controlFilePath;
  WriteProgressLine("Writing ", path);
  const WrittenFile written = DecideWrittenFile(run);
  const bool toml = IsAreasTomlPath(path);
  KeptAreasToml kept;
  if (toml) {
    if (std::optional<std::string> previous = ReadPreviousFile(path)) {
      kept = ReadKeptAreasToml(*previous, OwnedDivisionKeys(run),
                               WrittenTags(written));
    }
    // The sysop's areas could not be told from ours: better no new file.
    if (kept.badLine != 0) {
      WriteConsoleLine(path + ", line " + std::to_string(kept.badLine) +
                       ": not a table header, key = value, comment or blank " +
                       "line; the file is left as it was");
      return 1;
    }
  }

  OutputFile file = CreateOutputFile(path);
  for (std::string_view tag : written.skippedTags) {
    WriteConsoleLine(std::string(tag) + " Skipped !");
  }
  OutputSink sink{[&file](std::string_view bytes) {
                    WriteToFile(file, bytes.data(), bytes.size());
                  },
                  {}};
  if (toml) {
    WriteAreasToml(written, kept.text, sink);
  } else {
    WriteControlFile(written, sink);
  }
  CloseOutputFile(file);
  return 0;
}

}  // namespace

int RunConverter(const std::vector<std::string>& arguments) {
  ClearConsoleScreen();
  std::optional<std::string> configPath = FirstCommandWord(arguments);
  if (!configPath) {
    WriteConsoleLine("Aufruf mit : Tarvelo Pfad+Name_Der_CFG");
    return 1;
  }

  RunState run;
  ReadInputPhase(*configPath,
                 [&run](LineSource& in) { ReadConverterConfig(in, run); });
  SortGroups(run);

  ReadInputPhase(run.settings.areaListPath,
                 [&run](LineSource& in) { ReadAreaList(in, run); });
  MarkAreasNotFound(run);

  ReadInputPhase(run.settings.squishConfigPath,
                 [&run](LineSource& in) { ReadSquishConfig(in, run); });

  SortAreas(run);
  if (std::string warning = NumberAreas(run); !warning.empty()) {
    WriteConsoleLine(warning);
  }

  return WriteOutputPhase(run);
}

}  // namespace tarvelo
