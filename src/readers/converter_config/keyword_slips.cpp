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

constexpr const char* kWhites = " \t";

constexpr std::size_t kNowhere = std::string_view::npos;

// The keywords that took effect on the line, in table order, as a sysop
// reads a list: "EXCLUDE, ORIGIN and EXTRASTYLE".
std::string KeywordList(const LineKeywords& keywords) {
  std::string list;
  std::size_t left = 0;
  for (bool took : keywords.took) left += took ? 1 : 0;
  for (std::size_t k = 0; k < keywords.names.size(); ++k) {
    if (!keywords.took[k]) continue;
    list += keywords.names[k];
    --left;
    if (left > 1) list += ", ";
    if (left == 1) list += " and ";
  }
  return list;
}

// The keyword of the line that stands before all others, or kNowhere when
// the line holds none.
std::size_t FirstKeyword(const LineKeywords& keywords) {
  std::size_t first = kNowhere;
  for (std::size_t k = 0; k < keywords.names.size(); ++k) {
    if (keywords.at[k] == kNowhere) continue;
    if (first == kNowhere || keywords.at[k] < keywords.at[first]) first = k;
  }
  return first;
}

// The mistyped keyword that the line's first word is, or nullptr: a word
// that holds a keyword is read as that keyword, and is no slip.
const char* SlipOfFirstWord(std::string_view line,
                            const LineKeywords& keywords) {
  const std::string_view word = FirstWord(line);
  if (word.empty()) return nullptr;
  const std::size_t first = static_cast<std::size_t>(word.data() - line.data());
  for (std::size_t at : keywords.at) {
    if (at != kNowhere && at >= first && at < first + word.size()) {
      return nullptr;
    }
  }
  return NearMissKeyword(word, keywords.names);
}

std::string_view TrimmedOfWhites(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhites);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhites) - first + 1);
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
  std::size_t first = line.find_last_of(kWhites, at);
  first = first == std::string_view::npos ? 0 : first + 1;
  std::size_t end = line.find_first_of(kWhites, at);
  if (end == std::string_view::npos) end = line.size();
  return line.substr(first, end - first);
}

std::string_view FirstWord(std::string_view line) {
  const std::size_t first = line.find_first_not_of(kWhites);
  if (first == std::string_view::npos) return {};
  return WordAround(line, first);
}

bool TellWhatTheLineMeant(std::string_view configName, std::size_t number,
                          std::string_view line, const LineKeywords& keywords,
                          std::vector<std::string>& warnings) {
  const std::size_t told = warnings.size();
  const std::string head = "Warning: " + std::string(configName) + " line " +
                           std::to_string(number) + ": ";
  const char* slip = SlipOfFirstWord(line, keywords);
  if (slip) {
    const std::string sets = KeywordList(keywords);
    warnings.push_back(head + "\"" + std::string(FirstWord(line)) +
                       "\" is no keyword (" + slip + "?); the line sets " +
                       (sets.empty() ? "nothing" : "only " + sets));
  }
  const std::size_t first = FirstKeyword(keywords);
  for (std::size_t k = 0; k < keywords.names.size(); ++k) {
    if (!keywords.took[k]) continue;
    const std::string_view name = keywords.names[k];
    const std::size_t at = keywords.at[k];
    if (StandsInsideWord(line, at, name.size())) {
      warnings.push_back(head + std::string(name) + " is read inside \"" +
                         std::string(WordAround(line, at)) + "\"");
    } else if (k != first) {
      // Every value runs to the line's end (or its 79th character, the
      // last a keyword that takes effect can stand before): the first
      // keyword's value holds every other keyword of the line.
      warnings.push_back(head + std::string(name) +
                         " is read inside the value of " +
                         keywords.names[first]);
    } else if (const std::string_view before =
                   TrimmedOfWhites(line.substr(0, at));
               !before.empty() && !slip) {
      warnings.push_back(head + std::string(name) + " is read behind \"" +
                         std::string(before) + "\"");
    }
  }
  return warnings.size() > told;
}

}  // namespace tarvelo
