#ifndef TARVELO_READERS_FIDOCONFIG_AREA_LINE_H_
#define TARVELO_READERS_FIDOCONFIG_AREA_LINE_H_

// A fidoconfig's area lines as Husky reads them:
//
//   EchoArea <tag> <path | passthrough> [options] [links [link options]]
//
// and LocalArea, NetmailArea (or NetArea), BadArea and DupeArea lines of
// the same form, which are no echo areas: the BBS gets none of them, but
// Husky refuses them as it refuses an EchoArea line, and a LocalArea's tag
// is taken as an echo area's is. EchoArea, BadArea and DupeArea lines start
// from the EchoAreaDefaults in force (or their AreaGroup's defaults), the
// others from nothing. The path is the word behind the tag when it holds
// the tosser's folder separator; a pass-through area needs none.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/fidoconfig/area_defaults.h"

namespace tarvelo {

enum class AreaKeyword : std::uint8_t { kEcho, kLocal, kNetmail, kBad, kDupe };

// The area keyword `word` is, in any case, or nothing.
std::optional<AreaKeyword> AreaKeywordOf(std::string_view word);

// What the lines read in place have left for an area line at its place.
struct AreaLineState {
  const AreaSettings* echoDefaults = nullptr;
  const AreaGroups* groups = nullptr;
  std::uint32_t groupsVersion = 0;
  const std::vector<FtnAddress>* addresses = nullptr;
  std::size_t addressCount = 0;
  char pathDelimiter = '/';
};

// The state of `defaults` at snapshot `snapshot` (SnapshotAreaDefaults).
AreaLineState AreaLineStateAt(const AreaDefaults& defaults,
                              std::uint32_t snapshot, char pathDelimiter);

// One area line as read: its texts view the line's words, the state's
// texts, or the description text given to ReadAreaLine.
struct AreaLine {
  std::string_view tag;   // its quotes cut, as Husky keeps a quoted tag
  std::string_view path;  // empty when the line gives none
  AreaSettings settings;  // a base of kUnset has become kSquish
  std::optional<std::string> refusal;
};

// Reads the area line `words` (words[0] is its keyword, `keyword`).
// Husky refuses an EchoArea or NetmailArea line before the first Address,
// an area line without a tag, a path that holds no folder separator where
// the area is not pass-through, and the words ReadAreaWords refuses.
void ReadAreaLine(const std::vector<std::string_view>& words,
                  AreaKeyword keyword, const AreaLineState& state,
                  std::string& descriptionText, AreaLine& line);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_AREA_LINE_H_
