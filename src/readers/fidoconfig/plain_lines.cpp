/*
 * Prepares single lines of a span for their reader, and words the errors and warnings that point
 * at a line. PlainLineText comes first and cuts the comment; ExpandPlainLine then takes its result
 * and puts in the variables as of the span's version. The functions that report take a byte offset
 * and turn it into a line number themselves, so lines are counted only when there is something to
 * tell.
 */
#include "readers/fidoconfig/plain_lines.h"

#include "readers/fidoconfig/config_lines.h"
#include "readers/fidoconfig/hpt_keywords.h"
#include "readers/fidoconfig/variables.h"

namespace tarvelo {

std::string_view PlainLineText(const PlainSpan& span, std::string_view line) {
  std::string_view text =
      StripConfigComment(SkipConfigSpace(line), span.commentChar);
  if (text.empty()) return {};
  // Measured from the start of `line`, not of `text`, so `text` must still view `line`.
  std::size_t end =
      static_cast<std::size_t>(text.data() - line.data()) + text.size();
  return TrimConfigLine(line.substr(0, end));
}

std::optional<std::string_view> ExpandPlainLine(
    const Preprocessed& walked, const FidoConfigSystem& system,
    const PlainSpan& span, std::string_view text, std::string& scratch,
    std::string& refusal, std::vector<std::string_view>& undefined) {
  if (system.runsCommands) {
    // Looked for before the expansion, so a backquote that comes out of a variable's value starts
    // no command.
    std::string_view command = CommandInLine(text);
    if (!command.empty()) {
      refusal = "hpt runs the command " + std::string(command) +
                " and reads its output here; this program runs no commands";
      return std::nullopt;
    }
  }
  return ExpandVariables(walked.variables, text, span.variables, scratch,
                         &undefined);
}

RunError RefusalAt(const WalkedFile& file, std::size_t offset,
                   std::string reason) {
  return RefusedLineError(file.path,
                          static_cast<int>(ConfigLineNumber(file.text, offset)),
                          std::move(reason));
}

std::string WarningAt(const WalkedFile& file, std::size_t offset,
                      std::string_view text) {
  return WarningAtLine(file, ConfigLineNumber(file.text, offset), text);
}

std::string WarningAtLine(const WalkedFile& file, std::size_t line,
                          std::string_view text) {
  return file.path + " line " + std::to_string(line) + ": " + std::string(text);
}

RunError UnknownKeywordAt(const WalkedFile& file, std::size_t offset,
                          std::string_view word) {
  return UnknownKeywordError(
      file.path, static_cast<int>(ConfigLineNumber(file.text, offset)),
      UnknownKeywordReason(word));
}

}  // namespace tarvelo
