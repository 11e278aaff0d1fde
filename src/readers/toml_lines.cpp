/*
 * Sorts single lines of TOML-like text into blank, comment, header, key/value or bad, and turns a
 * raw value into its plain text. Classification first cuts the comment, then trims, then looks at
 * the brackets or the first "=". The value is left quoted and escaped there; decoding it is a
 * separate call. Nothing is kept between calls, so a string cannot run on into the next line.
 */
#include "readers/toml_lines.h"

#include "model/ascii_case.h"

namespace tarvelo {
namespace {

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
      // A character behind a backslash can't close the string: in "a\"#b" the "#" is still text,
      // since the middle quote is skipped.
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
  std::string_view text = TrimTomlSpace(StripComment(raw));
  if (text.empty()) {
    // Nothing is left after the cut, so the untouched line decides: blank, or a comment alone.
    line.kind = TrimTomlSpace(raw).empty() ? TomlLineKind::kNothing
                                           : TomlLineKind::kComment;
    return line;
  }
  // Tested before the single "[", which would also match and read [[a]] as a table named "[a]".
  if (text.starts_with("[[")) {
    if (text.size() < 4 || !text.ends_with("]]")) {
      line.kind = TomlLineKind::kBad;
    } else {
      line.kind = TomlLineKind::kHeader;
      line.arrayTable = true;
      line.name = TrimTomlSpace(text.substr(2, text.size() - 4));
    }
    return line;
  }
  if (text.front() == '[') {
    if (text.size() < 2 || text.back() != ']') {
      line.kind = TomlLineKind::kBad;
    } else {
      line.kind = TomlLineKind::kHeader;
      line.name = TrimTomlSpace(text.substr(1, text.size() - 2));
    }
    return line;
  }
  // The first "=" splits, so later ones stay in the value. An empty key is bad, an empty value is
  // not.
  std::size_t equals = text.find('=');
  if (equals == std::string_view::npos ||
      TrimTomlSpace(text.substr(0, equals)).empty()) {
    line.kind = TomlLineKind::kBad;
    return line;
  }
  line.kind = TomlLineKind::kKeyValue;
  line.name = TrimTomlSpace(text.substr(0, equals));
  line.value = TrimTomlSpace(text.substr(equals + 1));
  return line;
}

std::string TomlValueText(std::string_view value) {
  if (value.empty() || value.front() != '"') return std::string(value);
  std::string text;
  std::size_t at = 1;
  auto hexDigit = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
           (c >= 'A' && c <= 'F');
  };
  auto hexValue = [](char c) {
    return c <= '9' ? c - '0' : UpperCaseChar(c) - 'A' + 10;
  };
  // Stops at the first unescaped quote and ignores what follows; without one, the text runs to the
  // end.
  while (at < value.size() && value[at] != '"') {
    char c = value[at++];
    if (c == '\\' && at < value.size()) {
      char e = value[at++];
      switch (e) {
        case 'n':
          c = '\n';
          break;
        case 'r':
          c = '\r';
          break;
        case 't':
          c = '\t';
          break;
        case 'a':
          c = '\a';
          break;
        case 'b':
          c = '\b';
          break;
        case 'f':
          c = '\f';
          break;
        case 'x':
          // Takes exactly two hex digits: \x41 gives 4 * 16 + 1 = 65, "A". Otherwise only the
          // backslash is dropped and the "x" stays.
          if (at + 1 < value.size() && hexDigit(value[at]) &&
              hexDigit(value[at + 1])) {
            c = static_cast<char>(hexValue(value[at]) * 16 +
                                  hexValue(value[at + 1]));
            at += 2;
          } else {
            c = e;
          }
          break;
        default:
          c = e;
      }
    }
    text += c;
  }
  return text;
}

}  // namespace tarvelo
