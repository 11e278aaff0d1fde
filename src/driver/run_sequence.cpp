#include "driver/run_sequence.h"

#include "driver/file_channel.h"
#include "model/run_state.h"
#include "platform/system.h"
#include "readers/converter_config.h"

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
  return 0;
}

}  // namespace tarvelo
