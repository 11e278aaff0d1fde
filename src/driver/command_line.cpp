/*
 * Turns the program's arguments into a CommandLine and builds the texts for help, version and
 * usage. The build profile decides whether leading options are taken at all; what is left over
 * becomes the words. FirstCommandWord joins a list of arguments into one string again and cuts the
 * first word from it, so a word's limits do not depend on how the arguments were split.
 */
#include "driver/command_line.h"

#include "platform/build_profile.h"

namespace tarvelo {

std::optional<std::string> FirstCommandWord(
    const std::vector<std::string>& arguments) {
  std::string tail;
  // The blank after each argument keeps neighbours apart: an empty argument and then "a b" give
  // the tail "  a b " without its first blank, and the result is "a".
  for (const std::string& argument : arguments) tail += argument + ' ';
  std::size_t start = 0;
  // Without the cast, a platform with signed char would see bytes above 127 as negative and take
  // them for separators, cutting a name at its first accented letter.
  while (start < tail.size() && static_cast<unsigned char>(tail[start]) <= 32) {
    ++start;
  }
  // No arguments, or blanks and control characters alone, leave no word.
  if (start == tail.size()) return std::nullopt;
  std::size_t end = start;
  while (end < tail.size() && static_cast<unsigned char>(tail[end]) > 32) ++end;
  return tail.substr(start, end - start);
}

CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::size_t at = 0;
  if (ThisBuild().unixOptions) {
    for (; at < arguments.size(); ++at) {
      const std::string& argument = arguments[at];
      // The marker itself is skipped, so "-- --check" yields the word "--check".
      if (argument == "--") {
        ++at;
        break;
      }
      // An empty argument and "-" alone are too short for an option and begin the words.
      if (argument.size() < 2 || argument[0] != '-') break;
      if (argument == "--help") {
        // Returning here leaves the words empty and later arguments unread, so an unknown option
        // counts only if it stands before this one.
        line.action = CommandLine::Action::kHelp;
        return line;
      }
      if (argument == "--version") {
        line.action = CommandLine::Action::kVersion;
        return line;
      }
      if (argument == "--check") {
        line.action = CommandLine::Action::kCheck;
        continue;
      }
      if (argument == "--force") {
        line.force = true;
        continue;
      }
      if (argument == "--backup") {
        line.backup = true;
        continue;
      }
      if (argument == "--diff") {
        line.diff = true;
        continue;
      }
      if (argument == "-q" || argument == "--quiet") {
        line.quiet = true;
        continue;
      }
      constexpr std::string_view kMaxGone = "--max-gone=";
      // The prefix includes "=", so a bare "--max-gone" is reported as unknown.
      if (argument.starts_with(kMaxGone)) {
        line.maxGone =
            ReadGoneLimit(std::string_view(argument).substr(kMaxGone.size()));
        // A value that gives no limit falls through to the unknown-option report, which names the
        // whole argument.
        if (line.maxGone) continue;
      }
      line.action = CommandLine::Action::kUnknownOption;
      line.unknownOption = argument;
      return line;
    }
  }
  // Builds without options arrive with `at` still 0 and keep everything. A final "--" makes `at`
  // equal to the size, which gives an empty list.
  line.words.assign(arguments.begin() + static_cast<std::ptrdiff_t>(at),
                    arguments.end());
  return line;
}

std::string UsageLine() {
  return "Usage: " + std::string(ThisBuild().programName) +
         " [OPTION]... CONFIG";
}

std::string TryHelpLine() {
  return "Try '" + std::string(ThisBuild().programName) +
         " --help' for more information.";
}

std::string UsageText() {
  std::string name = ThisBuild().programName;
  return UsageLine() + "\n" +
         "Writes the BBS's message-area control file (or the next-generation\n"
         "fork's areas.toml, when MSGAREACTL ends in .toml) from the\n"
         "configuration file CONFIG, the area list and the tosser's\n"
         "configuration that CONFIG names, or the Husky board's fidoconfig\n"
         "that its FIDOCONFIG names.\n"
         "\n"
         "  --check    read everything and check what would be written, but\n"
         "             write nothing; exit with the code the run would give\n"
         "  --force    write the new file also when the night would leave the\n"
         "             old one as it was (else: exit 4): fewer than half its\n"
         "             areas, a file the BBS would not take, an old file that\n"
         "             cannot be read or that tarvelo did not write, ...\n"
         "  --max-gone=N, --max-gone=P%\n"
         "             leave the old file when more than N of its areas, or\n"
         "             more than P percent of them, would be gone (in place\n"
         "             of the half rule)\n"
         "  --backup   keep the replaced file as FILE.bak\n"
         "  --diff     show what the new file changes, as a unified diff on\n"
         "             standard output (with --check too)\n"
         "  -q, --quiet\n"
         "             show only warnings, errors and the last line\n"
         "  --help     show this text\n"
         "  --version  show the version\n"
         "  --         end of the options\n"
         "\n"
         "The manual page: man " +
         name + "\n";
}

std::string VersionText() {
  return std::string(ThisBuild().programName) + " " + ThisBuild().version +
         "\n" +
         "TARVELO, the echomail area list converter; MIT licence, see the "
         "copyright file.\n";
}

}  // namespace tarvelo
