#ifndef TARVELO_DRIVER_COMMAND_LINE_H_
#define TARVELO_DRIVER_COMMAND_LINE_H_

#include <optional>
#include <string>
#include <vector>

#include "output/night_doubts.h"

namespace tarvelo {

// What the command line asks for.
struct CommandLine {
  enum class Action { kRun, kCheck, kHelp, kVersion, kUnknownOption };
  Action action = Action::kRun;
  // The words that name the configuration file (the first word counts).
  std::vector<std::string> words;
  std::string unknownOption;
  // --force: a new file is written also where the night has a doubt
  // (night_doubts.h) that would leave the old one in place.
  bool force = false;
  // --max-gone=<n> or --max-gone=<p>%: how many of the old file's areas may
  // be gone, in place of the half rule.
  std::optional<GoneLimit> maxGone;
  // -q, --quiet: the console holds warnings, errors and the last line only.
  bool quiet = false;
  // --backup: the replaced file is kept as "<file>.bak".
  bool backup = false;
  // --diff: a unified diff of the old file and the new one goes to
  // standard output.
  bool diff = false;
};

// The first word of the command tail that `arguments` make: any character
// of code 32 or less separates words, and there is no quoting.
std::optional<std::string> FirstCommandWord(
    const std::vector<std::string>& arguments);

// Reads `arguments` as the build reads them. The DOS and OS/2 builds take
// them all as words. The Unix build first takes the options in front of
// them: --help, --version, --check, --force, --backup, --diff,
// --max-gone=<n> (or <p>%) and -q (--quiet), in any order and number (a
// later --max-gone counts); a --max-gone whose value is no count is an
// unknown option; "--" ends the options, and the first
// argument that is no option (or "-" alone) begins the words, so that
// anything behind the configuration file is passed over as before.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// The usage text of --help, lines ended by "\n".
std::string UsageText();

// The Unix build's line that follows a command line it cannot run, as a
// GNU tool's: "Try '<program> --help' for more information."
std::string TryHelpLine();

// The Unix build's usage line: "Usage: <program> [OPTION]... CONFIG".
std::string UsageLine();

// The text of --version: name and version, then one line of credit.
std::string VersionText();

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_COMMAND_LINE_H_
