#ifndef TARVELO_MODEL_ASCII_CASE_H_
#define TARVELO_MODEL_ASCII_CASE_H_

// Case means the letters a to z alone. The sysop's files are read byte for
// byte, and where this program, the BBS and its fork pass over case (the
// keywords, style words, division keys, area names, the ".toml" of a path),
// they pass over it for these letters and no others: every byte above 127
// stays as it is. Every comparison that ignores case goes through here.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvelo {

inline char UpperCaseChar(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// A copy of `text` with a to z turned into A to Z.
inline std::string UpperCaseText(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperCaseChar(c);
  return upper;
}

// Whether `a` and `b` differ at most in the case of their letters a to z.
inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperCaseChar(a[i]) != UpperCaseChar(b[i])) return false;
  }
  return true;
}

// Whether `text` ends in `end`, ignoring case as EqualIgnoringCase does.
inline bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         EqualIgnoringCase(text.substr(text.size() - end.size()), end);
}

}  // namespace tarvelo

#endif  // TARVELO_MODEL_ASCII_CASE_H_
