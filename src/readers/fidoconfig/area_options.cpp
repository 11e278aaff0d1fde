/*
 * Walks the words behind an area's path or a defaults keyword and checks each against the option
 * rules. ReadAreaWords tells options from links, ReadOption looks up the rule and checks area type
 * and value, and ReadSpecialOption and ReadDescription store what the settings keep. They share
 * the index `at`, which each moves behind the words it has used. The first refusal ends the walk,
 * and what was stored before it stays in the settings.
 */
#include "readers/fidoconfig/area_options.h"

#include <algorithm>

#include "model/ascii_case.h"
#include "readers/fidoconfig/config_lines.h"
#include "readers/fidoconfig/option_rules.h"

namespace tarvelo {
namespace {

bool IsOneOf(std::string_view word,
             std::initializer_list<std::string_view> of) {
  return std::any_of(of.begin(), of.end(), [word](std::string_view choice) {
    return EqualIgnoringCase(word, choice);
  });
}

// True for an empty text and false for a signed number, so it is asked together with
// IsWholeCNumber.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// A link: an address or a mask of addresses, by Husky's test ("*:*/*").
bool IsLinkWord(std::string_view word) {
  if (!((word[0] >= '0' && word[0] <= '9') || word[0] == '*')) return false;
  std::size_t colon = word.find(':');
  return colon != std::string_view::npos &&
         word.find('/', colon + 1) != std::string_view::npos;
}

// Asked only directly behind a link. Elsewhere "-r" and "-w" go through ReadOption and speak of
// the area itself.
bool IsLinkOption(std::string_view word) {
  return word.size() > 1 && word[0] == '-' &&
         IsOneOf(word.substr(1), {"r", "w", "mn", "def"});
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Husky's reading of a description from words[at] on: one word, or from a
// word that begins with a double quote to the first that ends in one (or
// to the line's end), joined by single blanks, the outer quotes cut.
// `at` moves behind it; false when no word is left.
bool ReadDescription(const std::vector<std::string_view>& words,
                     std::size_t& at, const OptionContext& context,
                     AreaSettings& settings) {
  const std::size_t first = at;
  bool quoted = false;
  while (at < words.size()) {
    std::string_view word = words[at++];
    if (word[0] == '"' && !quoted) {
      quoted = true;
      // A quote standing alone opens the description; without this step the test below would take
      // it for the closing one as well.
      if (word.size() == 1) continue;
    }
    if (quoted && word.back() == '"') break;
    if (!quoted) break;
  }
  if (at == first) return false;
  // Words one blank apart are a piece of the line as they stand.
  bool piece = true;
  // Compares addresses, which works because the words are views into one line. The byte at `end`
  // is read only once the next word is known to start right behind it, so the read stays inside
  // the line. Two blanks or a tab between words end the piece.
  for (std::size_t i = first; i + 1 < at && piece; ++i) {
    const char* end = words[i].data() + words[i].size();
    piece = words[i + 1].data() == end + 1 && *end == ' ';
  }
  std::string_view joined;
  if (piece) {
    const char* start = words[first].data();
    joined = std::string_view(
        start, words[at - 1].data() + words[at - 1].size() - start);
  } else {
    // The settings will view this text, so the caller must keep it unchanged for as long as they
    // are used; the next joined description written to it replaces this one.
    std::string& text = *context.descriptionText;
    text.clear();
    for (std::size_t i = first; i < at; ++i) {
      if (i > first) text += ' ';
      text += words[i];
    }
    joined = text;
  }
  // The quotes go, or whatever stands first and last when none closes.
  if (quoted)
    joined = joined.size() >= 2 ? joined.substr(1, joined.size() - 2)
                                : std::string_view();
  // The words "My and echo" become My echo; without the closing quote the last letter goes
  // instead, leaving My ech.
  settings.description = joined;
  return true;
}

// Handles the options whose meaning is kept, told apart by their first letter, except "-pass",
// which is compared whole. Those without a single value come first, before a value is asked for. A
// letter with no branch of its own ends up in the one for "-b", so a new special option needs its
// own branch ahead of that.
std::optional<std::string> ReadSpecialOption(
    std::string_view name, const std::vector<std::string_view>& words,
    std::size_t& at, const OptionContext& context, AreaSettings& settings) {
  const char c = UpperCaseChar(name[0]);
  if (EqualIgnoringCase(name, "pass")) {
    settings.base = HuskyBase::kPassThrough;
    return std::nullopt;
  }
  if (c == 'D') {
    if (!ReadDescription(words, at, context, settings)) {
      return std::string("\"-d\" without a description");
    }
    return std::nullopt;
  }
  if (c == 'R' || c == 'W') {
    // The flag may come from the defaults the settings were copied from, so a "-r" there and a
    // "-w" on the area line also count as two.
    if (settings.readOrWriteOnly) {
      return std::string("\"-r\" or \"-w\" given twice");
    }
    settings.readOrWriteOnly = true;
    return std::nullopt;
  }
  if (c == 'B' && !settings.echoType) {
    return std::string("hpt takes \"-b\" on echo areas only");
  }
  if (at >= words.size())
    return "\"-" + std::string(name) + "\" lacks its value";
  // Taken whatever it looks like: "-g -b" gives the group "-b".
  std::string_view value = words[at++];
  if (c == 'G') {
    settings.group = value;
  } else if (c == 'A') {
    std::optional<FtnAddress> address = ParseFtnAddress(value);
    // The count itself stands for "not found", both for a text that is no address and for one
    // missing among the first `addressCount`. Searching only those keeps an Address line further
    // down from being accepted.
    std::size_t found = context.addressCount;
    if (address) {
      auto begin = context.addresses->begin();
      found = static_cast<std::size_t>(
          std::find(begin,
                    begin + static_cast<std::ptrdiff_t>(context.addressCount),
                    *address) -
          begin);
    }
    if (found == context.addressCount) {
      return "\"-a " + std::string(value) +
             "\": no Address line before it gives this address";
    }
    settings.aka = static_cast<int>(found);
  } else if (settings.base != HuskyBase::kPassThrough) {
    // -b: a pass-through area keeps no base, and Husky does not look at it.
    if (EqualIgnoringCase(value, "squish")) {
      settings.base = HuskyBase::kSquish;
    } else if (EqualIgnoringCase(value, "msg")) {
      settings.base = HuskyBase::kMsg;
    } else if (EqualIgnoringCase(value, "jam")) {
      settings.base = HuskyBase::kJam;
    } else {
      return "\"-b " + std::string(value) +
             "\": hpt knows the bases Squish, Msg and Jam";
    }
  }
  return std::nullopt;
}

// Reads the option words[at] (it begins with "-"); `at` moves behind it
// and its values.
std::optional<std::string> ReadOption(
    const std::vector<std::string_view>& words, std::size_t& at,
    const OptionContext& context, AreaSettings& settings) {
  std::string_view word = words[at++];
  std::string_view name = word.substr(1);
  const OptionRule* rule = RuleOf(name);
  if (!rule) return "hpt knows no area option " + Quoted(word);
  // The area type is checked before any value, so a misplaced option is refused for its type even
  // when its value is missing too.
  switch (rule->kind) {
    case OptionKind::kFileFlag:
      return "hpt takes " + Quoted(word) + " on file areas only";
    case OptionKind::kEchoFlag:
    case OptionKind::kEchoNumber:
    case OptionKind::kEchoDigits:
    case OptionKind::kScan:
    case OptionKind::kSeenBys:
      if (!settings.echoType) {
        return "hpt takes " + Quoted(word) + " on echo areas only";
      }
      break;
    default:
      break;
  }
  // These kinds are done here; the ones that go on below all take exactly one value.
  switch (rule->kind) {
    case OptionKind::kSpecial:
      return ReadSpecialOption(name, words, at, context, settings);
    case OptionKind::kFlag:
    case OptionKind::kEchoFlag:
    case OptionKind::kSeenBys:
      return std::nullopt;
    default:
      break;
  }
  if (at >= words.size()) return Quoted(word) + " lacks its value";
  std::string_view value = words[at++];
  bool good = true;
  // The value is only checked and then dropped, since the settings have no field for these
  // options. Kinds without a case here must be whole numbers.
  switch (rule->kind) {
    case OptionKind::kDigits:
    case OptionKind::kEchoDigits:
      good = AllDigits(value) && IsWholeCNumber(value);
      break;
    case OptionKind::kDupeCheck:
      good = IsOneOf(value, {"off", "move", "del"});
      break;
    case OptionKind::kScan:
      good = IsOneOf(value, {"never", "manual", "listed"});
      break;
    default:
      good = IsWholeCNumber(value);
      break;
  }
  if (good) return std::nullopt;
  return Quoted(std::string(word) + " " + std::string(value)) +
         ": hpt does not take this value";
}

}  // namespace

std::optional<std::string> ReadAreaWords(
    const std::vector<std::string_view>& words, std::size_t at, bool defaults,
    const OptionContext& context, AreaSettings& settings) {
  // Each branch moves `at` forward or returns, so the walk ends.
  while (at < words.size()) {
    std::string_view word = words[at];
    // Only defaults lines take the bare word here. On an area line ReadAreaLine has already read
    // it in the path's place, and further back it is refused as neither option nor link.
    if (defaults && EqualIgnoringCase(word, "passthrough")) {
      settings.base = HuskyBase::kPassThrough;
      ++at;
    } else if (word[0] == '-') {
      if (std::optional<std::string> refusal =
              ReadOption(words, at, context, settings)) {
        return refusal;
      }
    } else if (IsLinkWord(word)) {
      ++at;
      // Behind a mask, EchoAreaDefaults takes no link options.
      if (defaults && word.find('*') != std::string_view::npos) continue;
      while (at < words.size() && IsLinkOption(words[at])) ++at;
    } else {
      return Quoted(word) + " is neither an option nor a link";
    }
  }
  return std::nullopt;
}

}  // namespace tarvelo
