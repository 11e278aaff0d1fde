#ifndef TARVELO_READERS_FIDOCONFIG_AREA_OPTIONS_H_
#define TARVELO_READERS_FIDOCONFIG_AREA_OPTIONS_H_

// The options of a fidoconfig's area lines (EchoArea and the other area
// keywords, EchoAreaDefaults, AreaGroupDefaults), as Husky reads them: what
// they say of an area that the BBS needs (its base, group, description and
// aka), and whether Husky takes them at all. Options are read in any case;
// every other option Husky knows is passed over, and so are the links and
// their options (-r, -w, -mn, -def behind a link), which this program does
// not check against the Link sections.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/fidoconfig/ftn_address.h"

namespace tarvelo {

// The kind of message base Husky keeps an area in.
enum class HuskyBase : std::uint8_t {
  kUnset,  // none given: Husky makes it a Squish base
  kMsg,
  kSquish,
  kJam,
  kPassThrough,  // none at all: the mail is passed on
};

// What an area's line and its defaults say of it. The texts view the line
// they come from, or the text `descriptionText` of the reading below.
struct AreaSettings {
  HuskyBase base = HuskyBase::kUnset;
  // Husky takes the options of echo areas only on an area of that type; an
  // area of an AreaGroup that has no defaults loses it.
  bool echoType = true;
  // Husky takes -r or -w once: a second one is refused.
  bool readOrWriteOnly = false;
  std::optional<std::string_view> group;        // -g
  std::optional<std::string_view> description;  // -d
  int aka = -1;  // the -a address: its place among the Address lines
};

// What the options are read against.
struct OptionContext {
  // The Address lines read so far, the first `addressCount` of
  // `addresses` (-a names one of them).
  const std::vector<FtnAddress>* addresses = nullptr;
  std::size_t addressCount = 0;
  // Where a description that is no piece of its line is put together.
  std::string* descriptionText = nullptr;
};

// Reads `words` from `at` on, behind an area line's path or an
// EchoAreaDefaults keyword, into `settings`: options ("-b", "-g", ...),
// links (an address, or a mask with "*"), and the options of a link behind
// it. With `defaults` (an EchoAreaDefaults or AreaGroupDefaults line) a
// "passthrough" word makes the areas pass-through, and a mask takes no link
// options. Returns why Husky refuses the words: an option it does not know,
// one that it takes on file areas only, a missing or wrong value ("-b" not
// Squish, Msg or Jam; "-p" not a number; "-a" no Address of the set-up), a
// second "-r" or "-w", or a word that is neither option nor link.
std::optional<std::string> ReadAreaWords(
    const std::vector<std::string_view>& words, std::size_t at, bool defaults,
    const OptionContext& context, AreaSettings& settings);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_AREA_OPTIONS_H_
