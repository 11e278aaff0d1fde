#include "readers/converter_config/keyword_slips.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/ascii_case.h"

namespace tarvelo {
namespace {

bool IsLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= '0' && c <= '9');
}

}  // namespace

std::size_t TypingSlips(std::string_view word, std::string_view keyword,
                        std::size_t most) {
  const std::size_t n = word.size();
  const std::size_t m = keyword.size();
  if ((n > m ? n - m : m - n) > most) return most + 1;
  // slips[i][j]: the slips between the first i bytes of the word and the
  // first j of the keyword; three rows are all the swap needs.
  std::vector<std::size_t> before(m + 1), previous(m + 1), current(m + 1);
  for (std::size_t j = 0; j <= m; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t changed =
          previous[j - 1] + (word[i - 1] == keyword[j - 1] ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, changed});
      if (i > 1 && j > 1 && word[i - 1] == keyword[j - 2] &&
          word[i - 2] == keyword[j - 1]) {
        current[j] = std::min(current[j], before[j - 2] + 1);
      }
    }
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return std::min(previous[m], most + 1);
}

const char* NearMissKeyword(std::string_view word,
                            std::span<const char* const> keywords) {
  constexpr std::size_t kMostSlips = 2;
  const std::string upper = UpperCaseText(word);
  const char* nearest = nullptr;
  std::size_t fewest = kMostSlips + 1;
  for (const char* keyword : keywords) {
    if (upper == keyword) return nullptr;
  }
  for (const char* keyword : keywords) {
    const std::string_view text(keyword);
    if (text.size() < kNearMissKeywordMin) continue;
    const std::size_t slips = TypingSlips(upper, text, kMostSlips);
    if (slips < fewest) {
      fewest = slips;
      nearest = keyword;
    }
  }
  return nearest;
}

bool StandsInsideWord(std::string_view line, std::size_t at,
                      std::size_t length) {
  return (at > 0 && IsLetterOrDigit(line[at - 1])) ||
         (at + length < line.size() && IsLetterOrDigit(line[at + length]));
}

std::string_view WordAround(std::string_view line, std::size_t at) {
  std::size_t first = line.rfind(' ', at);
  first = first == std::string_view::npos ? 0 : first + 1;
  std::size_t end = line.find(' ', at);
  if (end == std::string_view::npos) end = line.size();
  return line.substr(first, end - first);
}

std::string_view FirstWord(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return WordAround(line, first);
}

}  // namespace tarvelo
