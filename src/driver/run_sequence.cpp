#include "driver/run_sequence.h"

#include "driver/file_channel.h"
#include "model/run_state.h"
#include "output/control_file.h"
#include "output/ordering.h"
#include "platform/system.h"
#include "readers/area_list.h"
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

void WriteOutputPhase(RunState& run) {
  WriteProgressLine("Writing ", run.settings.controlFilePath);
  OutputFile file = CreateOutputFile(run.settings.controlFilePath);
  ControlFileSink sink{[&file](std::string_view bytes) {
                         WriteToFile(file, bytes.data(), bytes.size());
                       },
                       {}};
  WriteControlFile(run, sink,
                   [](const std::string& line) { WriteConsoleLine(line); });
  CloseOutputFile(file);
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

  WriteOutputPhase(run);
  return 0;
}

}  // namespace tarvelo
