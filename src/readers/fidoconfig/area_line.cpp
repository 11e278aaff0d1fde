/*
 * Turns one area line, already split into words, into its tag, path and settings, or into the
 * reason it is refused. AreaKeywordOf picks out the area lines, AreaLineStateAt gives the defaults
 * and addresses that stood at a line's place, and ReadAreaLine starts from those, reads tag and
 * path itself and hands the words behind them to ReadAreaWords. The defaults are only read here;
 * results go to the caller's line and description text.
 */
#include "readers/fidoconfig/area_line.h"

#include "model/ascii_case.h"
#include "readers/fidoconfig/config_lines.h"

namespace tarvelo {
namespace {

// Whether Husky takes `word` for a path: it holds the separator before any
// white space.
bool IsPathWord(std::string_view word, char delimiter) {
  for (char c : word) {
    if (c == delimiter) return true;
    if (IsConfigSpace(c)) return false;
  }
  return false;
}

std::string KeywordName(AreaKeyword keyword) {
  switch (keyword) {
    case AreaKeyword::kEcho:
      return "EchoArea";
    case AreaKeyword::kLocal:
      return "LocalArea";
    case AreaKeyword::kNetmail:
      return "NetmailArea";
    case AreaKeyword::kBad:
      return "BadArea";
    case AreaKeyword::kDupe:
      break;
  }
  return "DupeArea";
}

}  // namespace

std::optional<AreaKeyword> AreaKeywordOf(std::string_view word) {
  // Most lines of a fidoconfig are EchoArea lines.
  if (word.size() == 8 && EqualIgnoringCase(word, "ECHOAREA")) {
    return AreaKeyword::kEcho;
  }
  if (EqualIgnoringCase(word, "LOCALAREA")) return AreaKeyword::kLocal;
  if (EqualIgnoringCase(word, "NETMAILAREA") ||
      EqualIgnoringCase(word, "NETAREA")) {
    return AreaKeyword::kNetmail;
  }
  if (EqualIgnoringCase(word, "BADAREA")) return AreaKeyword::kBad;
  if (EqualIgnoringCase(word, "DUPEAREA")) return AreaKeyword::kDupe;
  return std::nullopt;
}

// The result points into `defaults`, which must outlive it, and `snapshot` is not checked against
// the number of snapshots. The groups version and the address count go along with the pointers
// because both lists may have grown since: with three addresses now and a count of 2, the third
// does not exist for this line.
AreaLineState AreaLineStateAt(const AreaDefaults& defaults,
                              std::uint32_t snapshot, char pathDelimiter) {
  const AreaDefaults::Snapshot& at = defaults.snapshots[snapshot];
  return {&defaults.echoDefaults[at.echoDefaults],
          &defaults.groups,
          at.groups,
          &defaults.addresses,
          at.addresses,
          pathDelimiter};
}

void ReadAreaLine(const std::vector<std::string_view>& words,
                  AreaKeyword keyword, const AreaLineState& state,
                  std::string& descriptionText, AreaLine& line) {
  // Clears what an earlier read left, since a refusal returns early and leaves the remaining
  // fields untouched.
  line = AreaLine();
  const bool needsAddress =
      keyword == AreaKeyword::kEcho || keyword == AreaKeyword::kNetmail;
  if (needsAddress && state.addressCount == 0) {
    line.refusal =
        "the main address must come before any area: no Address "
        "line before this one";
    return;
  }
  if (words.size() < 2) {
    line.refusal = "the " + KeywordName(keyword) + " line names no area";
    return;
  }
  const bool takesDefaults = keyword == AreaKeyword::kEcho ||
                             keyword == AreaKeyword::kBad ||
                             keyword == AreaKeyword::kDupe;
  AreaSettings& settings = line.settings;
  std::string_view tag = words[1];
  if (takesDefaults) {
    settings = *state.echoDefaults;
    // An AreaGroup's defaults take the place of EchoAreaDefaults.
    if (std::optional<AreaSettings> group =
            GroupSettingsFor(*state.groups, tag, state.groupsVersion)) {
      settings = *group;
    }
  }
  // The quotes go only now, because the groups above are asked for the tag as the line writes it.
  // A lone quote is shorter than two characters and stays.
  if (tag.size() > 1 && tag.front() == '"' && tag.back() == '"') {
    tag = tag.substr(1, tag.size() - 2);
  }
  line.tag = tag;
  // The defaults' description comes back at the end, when the line gives
  // none of its own.
  settings.description.reset();
  if (settings.base == HuskyBase::kUnset) settings.base = HuskyBase::kSquish;

  // The first word left for the options. It passes words[2] only when that is the path or
  // "passthrough"; where the defaults already make the area pass-through, another word stays to be
  // read as an option, so "EchoArea TAG -g X" is taken there and refused elsewhere.
  std::size_t at = 2;
  if (words.size() > 2) {
    std::string_view word = words[2];
    if (EqualIgnoringCase(word, "PASSTHROUGH")) {
      settings.base = HuskyBase::kPassThrough;
      ++at;
    } else if (IsPathWord(word, state.pathDelimiter)) {
      line.path = word;
      ++at;
    } else if (settings.base != HuskyBase::kPassThrough) {
      line.refusal = "\"" + std::string(word) +
                     "\" is no path: hpt wants one with \"" +
                     std::string(1, state.pathDelimiter) + "\" behind the tag";
      return;
    }
  } else if (settings.base != HuskyBase::kPassThrough) {
    line.refusal = "no path behind the tag " + std::string(tag);
    return;
  }
  OptionContext context{state.addresses, state.addressCount, &descriptionText};
  line.refusal = ReadAreaWords(words, at, false, context, settings);
  if (!settings.description)
    settings.description = state.echoDefaults->description;
}

}  // namespace tarvelo
