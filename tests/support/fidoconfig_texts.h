#ifndef TARVELO_TESTS_SUPPORT_FIDOCONFIG_TEXTS_H_
#define TARVELO_TESTS_SUPPORT_FIDOCONFIG_TEXTS_H_

// A fidoconfig and the files it includes as texts by name, read as a run
// reads them, and what the reading gives, in a form a table of cases can
// hold.

#include <map>
#include <string>
#include <vector>

#include "model/run_state.h"
#include "readers/fidoconfig/fidoconfig.h"

namespace tarvelo {

// The Unix build's system, with `environment` for its environment.
FidoConfigSystem UnixFidoConfigSystem(
    const std::map<std::string, std::string>& environment = {});

// What a reading gave.
struct FidoConfigOutcome {
  // Per area, in file order: "tag|name|path|style|address|description",
  // the style Squish or *.MSG, and the path "[!]" followed by why
  // ("[!] pass-through", "[!] JAM", "[!] no group").
  std::vector<std::string> areas;
  // The refusal, as "<file>, line <n>: <reason>", or empty.
  std::string refusal;
  std::vector<std::string> reads;     // the files read, in order
  std::vector<std::string> warnings;  // as told, without "Warning: "
  // The files whose text does not read as written (RunState's).
  std::vector<std::string> notAsWritten;
  std::size_t jamAreas = 0;
  std::string mainAddress;
};

// Reads the fidoconfig `files` names "config" (with the others it
// includes) into a new run with MAINADDRESS `mainAddress`.
FidoConfigOutcome ReadFidoConfigTexts(
    const std::map<std::string, std::string>& files,
    const FidoConfigSystem& system = UnixFidoConfigSystem(),
    const std::string& mainAddress = "");

}  // namespace tarvelo

#endif  // TARVELO_TESTS_SUPPORT_FIDOCONFIG_TEXTS_H_
