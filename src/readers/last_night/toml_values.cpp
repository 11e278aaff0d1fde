/*
 * Checks a value text by walking a cursor through it, and separately turns strings and numbers
 * into what the loader makes of them. ReadValue picks a reader by the first character, and inline
 * tables call it again for their own values. The readers share one ValueReading, which holds the
 * place, the depth and the reason for a refusal. The conversions work on the text directly, and
 * their string rules have to match those of ReadString.
 */
#include "readers/last_night/toml_values.h"

#include <cstdint>

#include "model/ascii_case.h"

namespace tarvelo {
namespace {

constexpr std::string_view kNotRead = "a value the BBS does not read";
constexpr std::string_view kSingleQuoted =
    "a string in single quotes, which the BBS does not read";
constexpr std::string_view kOverLines =
    "a value that goes on over the next lines, which the BBS does not read";
constexpr std::string_view kTripleQuoted =
    "a string in three double quotes, which the BBS reads as an empty one";

// Deeper than a line of the loader can nest; it keeps the reading off the
// end of the stack.
constexpr int kDeepest = 2048;
// The loader's longest key inside an inline table.
constexpr std::size_t kInlineKeyMax = 127;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsKeyChar(char c) {
  return IsDigit(c) || (UpperCaseChar(c) >= 'A' && UpperCaseChar(c) <= 'Z') ||
         c == '_' || c == '-';
}

// A place in a value text, read as the loader reads its line: the end of
// the text is the end of the line.
struct ValueReading {
  std::string_view text;
  std::size_t at = 0;
  int depth = 0;
  std::string_view problem;

  // The end of the text gives a NUL, which matches none of the characters the readers look for, so
  // they need no bounds check of their own.
  char Next() const { return at < text.size() ? text[at] : '\0'; }
  void SkipSpace() {
    while (at < text.size() && IsSpace(text[at])) ++at;
  }
  // Returns false so that a reader can refuse and return in one step. The first reason given is
  // the one that stays.
  bool Refuse(std::string_view why = kNotRead) {
    if (problem.empty()) problem = why;
    return false;
  }
};

bool ReadValue(ValueReading& r);

// A string from its opening quote to behind its closing one.
bool ReadString(ValueReading& r) {
  // Tested first, because the first two quotes alone would read as a complete empty string.
  if (r.text.substr(r.at, 3) == "\"\"\"") return r.Refuse(kTripleQuoted);
  ++r.at;
  while (r.at < r.text.size()) {
    char c = r.text[r.at++];
    if (c == '"') return true;
    // The condition itself steps over the character behind the backslash, whatever it is, so an
    // escaped quote does not close the string. For \x41 the two digits are stepped over as well.
    if (c == '\\' && r.at < r.text.size() && r.text[r.at++] == 'x' &&
        r.at + 1 < r.text.size() && IsHexDigit(r.text[r.at]) &&
        IsHexDigit(r.text[r.at + 1])) {
      r.at += 2;
    }
  }
  return true;
}

// A sign and decimal digits, as strtol takes them.
bool ReadNumber(ValueReading& r) {
  // The place moves only on success, and a failure leaves no reason behind: the callers add it.
  std::size_t at = r.at;
  while (at < r.text.size() && IsSpace(r.text[at])) ++at;
  if (at < r.text.size() && (r.text[at] == '+' || r.text[at] == '-')) ++at;
  if (at >= r.text.size() || !IsDigit(r.text[at])) return false;
  while (at < r.text.size() && IsDigit(r.text[at])) ++at;
  r.at = at;
  return true;
}

bool ReadWord(ValueReading& r, std::string_view word) {
  if (r.text.substr(r.at, word.size()) != word) return false;
  std::size_t end = r.at + word.size();
  // A word that goes on is another word: "trueish" is refused. A "-" may follow, so "true-x" reads
  // as true.
  if (end < r.text.size() && IsKeyChar(r.text[end]) && r.text[end] != '-') {
    return false;
  }
  r.at = end;
  return true;
}

bool ReadInlineTable(ValueReading& r) {
  ++r.at;
  while (r.at < r.text.size()) {
    r.SkipSpace();
    if (r.Next() == '}') {
      ++r.at;
      return true;
    }
    std::size_t key = r.at;
    while (r.at < r.text.size() && IsKeyChar(r.text[r.at])) ++r.at;
    // At least one key character has to stand here, so a quoted key is refused at its quote.
    if (r.at == key || r.at - key > kInlineKeyMax) return r.Refuse();
    r.SkipSpace();
    if (r.Next() != '=') return r.Refuse();
    ++r.at;
    r.SkipSpace();
    if (!ReadValue(r)) return false;
    r.SkipSpace();
    // A comma may be missing: {a = 1 b = 2} reads as two pairs.
    if (r.Next() == ',') {
      ++r.at;
    } else if (r.Next() == '}') {
      ++r.at;
      return true;
    }
  }
  return true;
}

// The elements of an array after its "[": all of the kind of the first.
bool ReadElements(ValueReading& r, char kind) {
  while (r.at < r.text.size()) {
    r.SkipSpace();
    if (r.Next() == ']') {
      ++r.at;
      return true;
    }
    if (kind == '"') {
      if (r.Next() != '"') return r.Refuse();
      if (!ReadString(r)) return false;
    } else if (kind == '{') {
      if (r.Next() != '{') return r.Refuse();
      if (!ReadInlineTable(r)) return false;
    } else if (!ReadNumber(r)) {
      return r.Refuse();
    }
    r.SkipSpace();
    // Without a comma the next round takes up where the element ended. [1 2] reads as two numbers,
    // while [3.14] is refused, because the "." left behind the 3 begins no number.
    if (r.Next() == ',') {
      ++r.at;
    } else if (r.Next() == ']') {
      ++r.at;
      return true;
    }
  }
  // Text that runs out behind an element or a comma is accepted, so "[1, 2" reads.
  return true;
}

bool ReadArray(ValueReading& r) {
  ++r.at;
  // Looks ahead without moving the place, so that ReadElements meets the first element itself.
  std::size_t first = r.at;
  while (first < r.text.size() && IsSpace(r.text[first])) ++first;
  char c = first < r.text.size() ? r.text[first] : '\0';
  // An empty array goes the way of strings, where the "]" is found before an element is asked for.
  if (c == ']' || c == '"') return ReadElements(r, '"');
  if (c == '{') return ReadElements(r, '{');
  // A "+" is not accepted on the first number, though ReadNumber takes it on later ones: [+1] is
  // refused, [1, +2] reads.
  if (c == '-' || IsDigit(c)) return ReadElements(r, '0');
  if (c == '\'') return r.Refuse(kSingleQuoted);
  return r.Refuse(first == r.text.size() ? kOverLines : kNotRead);
}

bool ReadValue(ValueReading& r) {
  // A level takes at least three characters, as in {a=, so a line of 4095 nests fewer than 1400
  // deep.
  if (++r.depth > kDeepest) return r.Refuse();
  r.SkipSpace();
  bool read = false;
  switch (r.Next()) {
    case '"':
      read = ReadString(r);
      break;
    case '[':
      read = ReadArray(r);
      break;
    case '{':
      read = ReadInlineTable(r);
      break;
    case '\'':
      read = r.Refuse(kSingleQuoted);
      break;
    default:
      // A failed attempt leaves the place where it was, so the next one starts from the same
      // character. An empty value ends up refused here.
      read = ReadWord(r, "true") || ReadWord(r, "false") || ReadNumber(r) ||
             r.Refuse();
  }
  --r.depth;
  return read;
}

}  // namespace

bool IsTomlNumberValue(std::string_view value) {
  std::size_t at = value.starts_with('+') || value.starts_with('-') ? 1 : 0;
  return at < value.size() && IsDigit(value[at]);
}

int TomlNumberValue(std::string_view value) {
  const bool negative = value.starts_with('-');
  std::size_t at = value.starts_with('+') || negative ? 1 : 0;
  // strtol stops at the bounds of a long; the loader keeps its low 32 bits.
  constexpr std::uint64_t kLongMax = 0x7fffffffffffffffull;
  std::uint64_t magnitude = 0;
  for (; at < value.size() && IsDigit(value[at]); ++at) {
    const auto digit = static_cast<std::uint64_t>(value[at] - '0');
    // The test comes before the multiplication, so the sum cannot wrap. Once past the bound, the
    // magnitude sticks at 2^63 for the remaining digits.
    magnitude = magnitude > (kLongMax + 1 - digit) / 10
                    ? kLongMax + 1
                    : magnitude * 10 + digit;
  }
  std::uint64_t bits;
  if (negative) {
    bits = magnitude > kLongMax ? kLongMax + 1 : 0 - magnitude;
  } else {
    bits = magnitude > kLongMax ? kLongMax : magnitude;
  }
  // 4294967297 gives 1. A number above the range of a long gives -1, the low half of its upper
  // bound, and one below it gives 0.
  return static_cast<int>(static_cast<std::uint32_t>(bits));
}

std::string_view TomlValueView(std::string_view value, std::string& scratch) {
  if (value.empty() || value.front() != '"') return value;
  std::string_view inside = value.substr(1);
  std::size_t end = inside.find_first_of("\\\"");
  if (end == std::string_view::npos) return inside;
  // A quote found before a backslash closes a string without escapes, so no copy is needed.
  // Otherwise the result lives in scratch and changes with it.
  if (inside[end] == '"') return inside.substr(0, end);
  scratch = TomlValueText(value);
  return scratch;
}

std::string_view TomlValueProblem(std::string_view value) {
  ValueReading reading;
  reading.text = value;
  if (ReadValue(reading)) return {};
  return reading.problem;
}

bool IsTomlStringValue(std::string_view value) {
  return !value.empty() && value.front() == '"' && !value.starts_with("\"\"\"");
}

std::string TomlValueText(std::string_view value) {
  if (value.empty() || value.front() != '"') return std::string(value);
  std::string text;
  std::size_t at = 1;
  auto hexValue = [](char c) {
    // Holds for hex digits only, which the caller has checked: "f" gives 15.
    return c <= '9' ? c - '0' : UpperCaseChar(c) - 'A' + 10;
  };
  while (at < value.size() && value[at] != '"') {
    char c = value[at++];
    // A backslash that is the last character of the text has nothing to escape and is kept as it
    // stands.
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
          if (at + 1 < value.size() && IsHexDigit(value[at]) &&
              IsHexDigit(value[at + 1])) {
            // \x41 gives 4 * 16 + 1 = 65, the letter A.
            c = static_cast<char>(hexValue(value[at]) * 16 +
                                  hexValue(value[at + 1]));
            at += 2;
          } else {
            // Without two hex digits the x stands for itself and what follows is read as plain
            // text: \xZ1 gives xZ1.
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
