/*
 * Sends text to standard error or standard output through WriteAll and takes no notice of a
 * result, so a failed write is not reported to the caller. The line functions add the build's line
 * end, while the text functions add nothing.
 */
#include "platform/console.h"

#include <unistd.h>

#include <string>

#include "platform/build_profile.h"
#include "platform/posix_io.h"

namespace tarvelo {

void ClearConsoleScreen() {
  if (::isatty(STDERR_FILENO) != 1) return;
  static const char kClearAndHome[] = "\x1b[2J\x1b[H";
  // The size less one leaves out the terminating NUL, which is not part of the escape sequences.
  WriteAll(STDERR_FILENO, kClearAndHome, sizeof kClearAndHome - 1);
}

void WriteConsoleLine(std::string_view text) {
  std::string line(text);
  line += ThisBuild().lineEnd;
  // A console that takes no more text is no reason to stop the run.
  WriteAll(STDERR_FILENO, line.data(), line.size());
}

void WriteConsoleLines(const std::vector<std::string>& lines) {
  constexpr std::size_t kWriteAt = 1 << 16;
  const std::string_view lineEnd = ThisBuild().lineEnd;
  std::string block;
  for (const std::string& line : lines) {
    block.append(line).append(lineEnd);
    // Tested after a whole line is added, so a block may pass 65536 bytes but never ends inside a
    // line; the write after the loop sends the rest.
    if (block.size() >= kWriteAt) {
      WriteAll(STDERR_FILENO, block.data(), block.size());
      block.clear();
    }
  }
  WriteAll(STDERR_FILENO, block.data(), block.size());
}

void WriteConsoleText(std::string_view text) {
  WriteAll(STDERR_FILENO, text.data(), text.size());
}

void WriteStandardOutput(std::string_view text) {
  WriteAll(STDOUT_FILENO, text.data(), text.size());
}

void WriteRuntimeErrorReport(int number, FailurePoint location) {
  std::string line = RuntimeErrorReportText(number, location);
  line += ThisBuild().lineEnd;
  int fd =
      ThisBuild().runtimeReportOnStandardOutput ? STDOUT_FILENO : STDERR_FILENO;
  WriteAll(fd, line.data(), line.size());
}

}  // namespace tarvelo
