#include "readers/fidoconfig/pattern.h"

#include <cstddef>

#include "model/ascii_case.h"

namespace tarvelo {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Where the set that opens at `at` (its "[") closes, or kNone when nothing
// closes it: its first character (behind a "!") is never the closing one.
std::size_t SetEnd(std::string_view pattern, std::size_t at) {
  std::size_t end = at + 1;
  if (end < pattern.size() && pattern[end] == '!') ++end;
  for (;;) {
    if (end >= pattern.size()) return kNone;
    if (pattern[end] == '\\') ++end;
    ++end;
    if (end >= pattern.size()) return kNone;
    if (pattern[end] == ']') return end;
  }
}

// Whether `c` is in the set [first, close) of `pattern` (behind its "[" and
// its "!"). Characters compare as the tosser's compiler compares them, as
// signed bytes.
bool InSet(std::string_view pattern, std::size_t first, std::size_t close,
           char c) {
  auto value = [](char x) { return static_cast<signed char>(x); };
  bool found = false;
  std::size_t at = first;
  while (at < close) {
    char low = pattern[at++];
    if (low == '\\' && at < close) low = pattern[at++];
    if (at + 1 < close && pattern[at] == '-' && pattern[at + 1] != ']') {
      ++at;
      if (pattern[at] == '\\' && at + 1 < close) ++at;
      char high = pattern[at++];
      if (value(c) >= value(low) && value(c) <= value(high)) found = true;
    } else if (c == low) {
      found = true;
    }
  }
  return found;
}

// Whether the one-character element of `pattern` at `at` matches `c`;
// `next` is set to the element behind it.
bool MatchesElement(std::string_view pattern, std::size_t at, char c,
                    bool ignoreCase, std::size_t& next) {
  char p = pattern[at];
  next = at + 1;
  switch (p) {
    case '?':
      return true;
    case '#':
      return c >= '0' && c <= '9';
    case '\\':
      if (at + 1 < pattern.size()) {
        next = at + 2;
        return c == pattern[at + 1];
      }
      return c == p;
    case '[': {
      std::size_t close = SetEnd(pattern, at);
      if (close == kNone) break;
      next = close + 1;
      std::size_t first = at + 1;
      bool invert = pattern[first] == '!';
      if (invert) ++first;
      return InSet(pattern, first, close, c) != invert;
    }
    default:
      break;
  }
  return ignoreCase ? UpperCaseChar(c) == UpperCaseChar(p) : c == p;
}

}  // namespace

bool MatchesConfigPattern(std::string_view text, std::string_view pattern,
                          bool ignoreCase) {
  // Every element but "*" takes exactly one character, so going back to
  // the last "*" alone finds every match the tosser's recursive matcher
  // finds, in time that does not grow with the number of stars.
  std::size_t t = 0;
  std::size_t p = 0;
  std::size_t starPattern = kNone;
  std::size_t starText = 0;
  for (;;) {
    if (p < pattern.size() && pattern[p] == '*') {
      starPattern = ++p;
      starText = t;
      continue;
    }
    if (p < pattern.size()) {
      std::size_t next;
      if (t < text.size() &&
          MatchesElement(pattern, p, text[t], ignoreCase, next)) {
        ++t;
        p = next;
        continue;
      }
    } else if (t == text.size()) {
      return true;
    }
    if (starPattern == kNone || starText >= text.size()) return false;
    t = ++starText;
    p = starPattern;
  }
}

}  // namespace tarvelo
