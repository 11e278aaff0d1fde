/*
 * Reads the flag words of an area line into an AreaFlags, changing only what a flag names, so that
 * the last flag for the base or the address wins.
 */
#include "readers/tosser/area_flags.h"

namespace tarvelo {

std::optional<OriginAddress> OriginAddressOf(std::string_view text) {
  if (text.empty() || text[0] == '.' || text[0] == '@') return std::nullopt;
  std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return OriginAddress{text, {}};
  std::size_t domain = text.find('@', dot);
  if (domain == std::string_view::npos) domain = text.size();
  std::string_view point = text.substr(dot, domain - dot);
  // A point of zeros is cut out: "1:2/3.0@net" gives "1:2/3" and "@net", while "1:2/3.4@net" stays
  // whole.
  if (point.find_first_not_of(".0") != std::string_view::npos) {
    return OriginAddress{text, {}};
  }
  return OriginAddress{text.substr(0, dot), text.substr(domain)};
}

void ReadAreaFlags(const std::vector<TosserWord>& words, std::size_t from,
                   AreaFlags& flags) {
  for (std::size_t w = from; w < words.size(); ++w) {
    std::string_view word = words[w].text;
    if (word.size() < 2 || (word[0] != '-' && word[0] != '/')) continue;
    // Only the second character picks the flag; the rest of the word matters to "p" alone.
    switch (word[1]) {
      case '0':
        flags.passThrough = true;
        break;
      case '$':
        flags.base = MessageBase::kSquish;
        break;
      case 'f':
      case 'F':
        flags.base = MessageBase::kMsg;
        break;
      case 'p':
      case 'P':
        // A "-p" without a usable address leaves an earlier one standing.
        if (std::optional<OriginAddress> address =
                OriginAddressOf(word.substr(2))) {
          flags.address = address;
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace tarvelo
