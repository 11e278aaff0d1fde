#include "readers/fidoconfig/hpt_keywords.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "readers/converter_config/keyword_slips.h"
#include "readers/fidoconfig/hpt_keyword_table.h"

namespace tarvelo {
namespace {

// The keywords of the lines that give or shape the areas, for the near
// miss a refused word may be, with their capitals as hpt's documentation
// writes them.
constexpr const char* kAreaKeywordsUpper[] = {
    "ECHOAREA", "ECHOAREADEFAULTS", "LOCALAREA", "NETMAILAREA",
    "NETAREA",  "BADAREA",          "DUPEAREA",
};
constexpr const char* kAreaKeywordsWritten[] = {
    "EchoArea", "EchoAreaDefaults", "LocalArea", "NetmailArea",
    "NetArea",  "BadArea",          "DupeArea",
};

char LowerCaseChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool IsInTable(std::string_view lower) {
  const std::span<const std::string_view> table = HptKeywordTable();
  return std::binary_search(table.begin(), table.end(), lower);
}

}  // namespace

bool IsHptKeyword(std::string_view word) {
  if (word.empty()) return true;
  std::string lower(word);
  for (char& c : lower) c = LowerCaseChar(c);
  if (IsInTable(lower)) return true;
  // fidoconf reads "areafix" or "filefix" in front of any keyword as the
  // robot's own setting of it.
  std::string_view text(lower);
  return text.size() > 7 &&
         (text.substr(0, 7) == "areafix" || text.substr(0, 7) == "filefix") &&
         IsInTable(text.substr(7));
}

std::string UnknownKeywordReason(std::string_view word) {
  std::string reason = "unknown keyword \"" + std::string(word) + "\"";
  if (const char* near = NearMissKeyword(word, kAreaKeywordsUpper)) {
    const auto at =
        static_cast<std::size_t>(std::find(std::begin(kAreaKeywordsUpper),
                                           std::end(kAreaKeywordsUpper), near) -
                                 std::begin(kAreaKeywordsUpper));
    reason += " (" + std::string(kAreaKeywordsWritten[at]) + "?)";
  }
  return reason;
}

}  // namespace tarvelo
