// Runs the whole job in memory on one input split into five files at the
// markers "\x1e\x1e": configuration, area list, tosser configuration, the
// file "inc.cfg" that it may include and the area file "tosser.bbs" that
// its AreasBBS line may name; then once more as a Husky board, the tosser
// configuration read as its fidoconfig and "inc.cfg" as the file it
// includes. A run that ends early (a file not found, an Include of a file
// being read, a line Husky refuses) must end so on three threads too.
// Besides the sanitizers' findings it checks what the BBS relies on: every
// area is written in its own letter's group or skipped, the header comes
// first, divisions and area blocks always pair up, and the same
// run written as the fork's areas.toml is TOML (read by a real parser) with
// as many divisions and areas as the control file; and that the same run on
// three threads, every phase cut into pieces, gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "model/ascii_case.h"
#include "model/run_error.h"
#include "platform/parallel.h"
#include "readers/last_night/areas_toml.h"
#include "readers/last_night/control_file_areas.h"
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

// The run, or the kind of failure that ended it early, and for a line Husky
// refuses its line and reason.
struct Outcome {
  tarvelo::InMemoryRunResult result;
  int failure = -1;
  std::string refusal;
};

template <typename Runner>
Outcome Run(Runner runner) {
  Outcome outcome;
  try {
    outcome.result = runner();
  } catch (const tarvelo::RunError& error) {
    outcome.failure = static_cast<int>(error.kind);
    outcome.refusal = std::to_string(error.number) + error.reason;
  }
  return outcome;
}

// The same run on one thread and on three, every phase cut into pieces.
template <typename Runner>
Outcome RunTwice(Runner runner) {
  Outcome outcome = Run(runner);
  tarvelo::SetPhaseThreadsForTesting(1, 3);
  Outcome threaded = Run(runner);
  tarvelo::SetPhaseThreadsForTesting(0, 0);
  const tarvelo::InMemoryRunResult& one = outcome.result;
  const tarvelo::InMemoryRunResult& three = threaded.result;
  if (threaded.failure != outcome.failure ||
      threaded.refusal != outcome.refusal ||
      three.controlFile != one.controlFile ||
      three.areasToml != one.areasToml || three.console != one.console ||
      three.warnings != one.warnings) {
    std::abort();
  }
  return outcome;
}

// The areas of `text` read as an old control file, on one thread and on
// three, must be the same; with `ctrlZEndsText` up to its first Ctrl-Z, as
// the DOS and OS/2 compilers read it.
tarvelo::ReplacedAreaTable ReadOldControlFile(std::string_view text,
                                              bool ctrlZEndsText) {
  tarvelo::ReplacedAreaTable one =
      tarvelo::ReadControlFileAreas(text, true, ctrlZEndsText);
  tarvelo::SetPhaseThreadsForTesting(1, 3);
  tarvelo::ReplacedAreaTable three =
      tarvelo::ReadControlFileAreas(text, true, ctrlZEndsText);
  tarvelo::SetPhaseThreadsForTesting(0, 0);
  if (one.areaCount != three.areaCount ||
      one.areas.size() != three.areas.size()) {
    std::abort();
  }
  for (std::size_t i = 0; i < one.areas.size(); ++i) {
    if (one.areas[i].tagHash != three.areas[i].tagHash ||
        one.areas[i].at != three.areas[i].at) {
      std::abort();
    }
  }
  return one;
}

// What the BBS relies on in a run that ended well.
void CheckWritten(const tarvelo::InMemoryRunResult& result) {
  if (!result.decidedByLetter) std::abort();
  if (!result.textsReadBack) std::abort();
  const std::string& out = result.controlFile;
  if (out.rfind("% This list was created by TARVELO ", 0) != 0) std::abort();
  if (Count(out, "\r\nMsgDivisionBegin ") !=
      Count(out, "\r\nMsgDivisionEnd\r\n")) {
    std::abort();
  }
  if (Count(out, "\r\nMsgarea ") != Count(out, "\r\nEnd Msgarea\r\n")) {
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
  // Read back as the file a later run replaces, as the compiler of the
  // Unix ports reads it (a Ctrl-Z in a text ends nothing): every area, with
  // its tag.
  tarvelo::ReplacedAreaTable written = ReadOldControlFile(out, false);
  if (written.areas.size() != toml.areas.size()) std::abort();
  tarvelo::FormContent control = tarvelo::ReadControlFileForm(out);
  for (std::size_t i = 0; i < written.areas.size(); ++i) {
    if (written.areas[i].tagHash != tarvelo::TagHash(control.areas[i].tag)) {
      std::abort();
    }
  }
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
  // The same bytes as a previous areas.toml, and as an old control file:
  // any of them may stand there.
  tarvelo::KeptTables kept = tarvelo::ReadKeptAreasToml(rest, {"Lokal"});
  tarvelo::SettleKeptTables(kept, {"Lokal"});
  ReadOldControlFile(rest, true);
  ReadOldControlFile(rest, false);
  std::string_view config = NextPart(rest);
  std::string_view areas = NextPart(rest);
  std::string_view tosser = NextPart(rest);
  std::string_view included = NextPart(rest);
  const std::map<std::string, std::string> files = {
      {"inc.cfg", std::string(included)}, {"tosser.bbs", std::string(rest)}};
  Outcome outcome = RunTwice(
      [&] { return tarvelo::RunInMemory(config, areas, tosser, files); });
  if (outcome.failure < 0) CheckWritten(outcome.result);
  // The tosser's part once more as a Husky board's fidoconfig, which
  // includes the included part.
  const std::map<std::string, std::string> fidoFiles = {
      {"fido.cfg", std::string(tosser)}, {"inc.cfg", std::string(included)}};
  Outcome fido = RunTwice(
      [&] { return tarvelo::RunFidoConfigInMemory(config, fidoFiles); });
  if (fido.failure < 0) CheckWritten(fido.result);
  return 0;
}
