// Runs the whole job in memory on one input split into the three files at
// the markers "\x1e\x1e": configuration, area list, tosser configuration.
// Besides the sanitizers' findings it checks what the BBS relies on: the
// header comes first, divisions and area blocks always pair up, and the same
// run written as the fork's areas.toml is TOML (read by a real parser) with
// as many divisions and areas as the control file; and that the same run on
// three threads, every phase cut into pieces, gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/parallel.h"
#include "readers/areas_toml.h"
#include "support/in_memory_run.h"
#include "support/written_forms.h"

namespace {

std::size_t Count(std::string_view text, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + what.size())) {
    ++count;
  }
  return count;
}

std::string_view NextPart(std::string_view& rest) {
  std::size_t marker = rest.find("\x1e\x1e");
  std::string_view part = rest.substr(0, marker);
  rest = marker == std::string_view::npos ? std::string_view()
                                          : rest.substr(marker + 2);
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  // The same bytes as a previous areas.toml: any of them may stand there.
  tarvelo::ReadKeptAreasToml(rest, {"Lokal"}, {"FIDO.GER"});
  std::string_view config = NextPart(rest);
  std::string_view areas = NextPart(rest);
  std::string_view tosser = rest;
  tarvelo::InMemoryRunResult result =
      tarvelo::RunInMemory(config, areas, tosser);
  const std::string& out = result.controlFile;
  if (out.rfind("% This list was created by TARVELO ", 0) != 0) std::abort();
  if (Count(out, "\r\nMsgDivisionBegin ") !=
      Count(out, "\r\nMsgDivisionEnd\r\n")) {
    std::abort();
  }
  if (Count(out, "\r\nMsgarea ") != Count(out, "\r\nEnd Msgarea\r\n")) {
    std::abort();
  }
  tarvelo::SetPhaseThreadsForTesting(1, 3);
  tarvelo::InMemoryRunResult threaded =
      tarvelo::RunInMemory(config, areas, tosser);
  tarvelo::SetPhaseThreadsForTesting(0, 0);
  if (threaded.controlFile != result.controlFile ||
      threaded.areasToml != result.areasToml ||
      threaded.console != result.console ||
      threaded.warnings != result.warnings) {
    std::abort();
  }
  std::string error;
  tarvelo::FormContent toml =
      tarvelo::ReadAreasTomlForm(result.areasToml, error);
  if (!error.empty()) std::abort();
  if (toml.divisions.size() != Count(out, "\r\nMsgDivisionBegin ") ||
      toml.areas.size() != Count(out, "\r\nMsgarea ")) {
    std::abort();
  }
  return 0;
}
