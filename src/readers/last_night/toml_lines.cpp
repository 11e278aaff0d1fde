/*
 * Sorts a single line into one of the five line kinds, keeping no state between lines. The comment
 * is cut off first, then the white space, and what is left is tested as a header and, failing
 * that, as a key with its value. TomlValueProblem judges the value text, and a reason from it
 * turns the line into a bad one. Names and values are views into the caller's text, which has to
 * outlive them.
 */
#include "readers/last_night/toml_lines.h"

#include "readers/last_night/toml_values.h"

namespace tarvelo {
namespace {

constexpr std::string_view kNoForm =
    "not a table header, key = value, comment or blank line";
constexpr std::string_view kTooLong =
    "a line longer than the 4095 characters the BBS reads";
// The loader reads a line into a buffer of 4096 bytes, its end included.
constexpr std::size_t kTomlLineMax = 4095;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

// The line without its comment: "#" outside a double-quoted string.
std::string_view StripComment(std::string_view line) {
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (inString) {
      // The character behind a backslash is passed over, so in "a\"#b" # c the cut comes at the
      // second #.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '#') {
      return line.substr(0, i);
    }
  }
  return line;
}

}  // namespace

std::string_view TrimTomlSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

TomlLine ClassifyTomlLine(std::string_view raw) {
  TomlLine line;
  line.raw = raw;
  auto bad = [&line](std::string_view problem) {
    line.kind = TomlLineKind::kBad;
    line.problem = problem;
    return line;
  };
  std::string_view content = raw;
  // Only the LF is left out of the count. A CR ahead of it and a comment both count: 4095
  // characters pass, 4096 do not.
  if (content.ends_with('\n')) content.remove_suffix(1);
  if (content.size() > kTomlLineMax) return bad(kTooLong);
  std::string_view text = TrimTomlSpace(StripComment(raw));
  if (text.empty()) {
    line.kind = TrimTomlSpace(raw).empty() ? TomlLineKind::kNothing
                                           : TomlLineKind::kComment;
    return line;
  }
  // This has to come before the test for a single bracket, which "[[a]]" would also pass, with
  // "[a]" as its name.
  if (text.starts_with("[[")) {
    if (text.size() < 4 || !text.ends_with("]]")) return bad(kNoForm);
    line.kind = TomlLineKind::kHeader;
    line.arrayTable = true;
    line.name = TrimTomlSpace(text.substr(2, text.size() - 4));
    return line;
  }
  if (text.front() == '[') {
    if (text.size() < 2 || text.back() != ']') return bad(kNoForm);
    line.kind = TomlLineKind::kHeader;
    line.name = TrimTomlSpace(text.substr(1, text.size() - 2));
    return line;
  }
  // The first = splits the line, so k = "a=b" keeps "a=b" whole as its value.
  std::size_t equals = text.find('=');
  if (equals == std::string_view::npos ||
      TrimTomlSpace(text.substr(0, equals)).empty()) {
    return bad(kNoForm);
  }
  line.kind = TomlLineKind::kKeyValue;
  line.name = TrimTomlSpace(text.substr(0, equals));
  line.value = TrimTomlSpace(text.substr(equals + 1));
  std::string_view problem = TomlValueProblem(line.value);
  // A line refused for its value still carries its name and value.
  if (!problem.empty()) return bad(problem);
  return line;
}

}  // namespace tarvelo
