#include "readers/keyword.h"

namespace tarvelo {
namespace {

constexpr std::size_t kKeywordLineMax = 80;
// A value is trimmed of tabs as of blanks: "GROUPACCESS<TAB>Transient" means
// the access Transient, not one that begins with a tab.
constexpr const char* kValueWhites = " \t";

}  // namespace

bool IsKeywordText(std::string_view text, std::string_view upperKeyword) {
  return EqualIgnoringCase(text, upperKeyword);
}

std::size_t FindKeyword(std::string_view keyword, std::string_view line) {
  keyword = keyword.substr(0, kKeywordLineMax);
  return UpperCaseText(line.substr(0, kKeywordLineMax)).find(keyword);
}

std::string ExtractKeywordValue(std::string_view keyword, std::string_view line,
                                ValueEnd end) {
  keyword = keyword.substr(0, kKeywordLineMax);
  std::string_view head = line.substr(0, kKeywordLineMax);
  std::size_t found = FindKeyword(keyword, line);
  if (found == std::string::npos) return {};
  // Positions count from 1; a value stops at the line's 79th character.
  std::size_t start = found + 1 + keyword.size();
  if (start >= kKeywordLineMax || start > head.size()) return {};
  std::string_view value =
      end == ValueEnd::kLineEnd
          ? line.substr(start - 1)
          : head.substr(start - 1, kKeywordLineMax - start);
  std::size_t first = value.find_first_not_of(kValueWhites);
  if (first == std::string_view::npos) return {};
  // A value that runs to the line's end must still begin by the 79th
  // character, as every other value does.
  if (start - 1 + first >= kKeywordLineMax - 1) return {};
  std::size_t last = value.find_last_not_of(kValueWhites);
  return std::string(value.substr(first, last - first + 1));
}

}  // namespace tarvelo
