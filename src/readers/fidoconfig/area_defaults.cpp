/*
 * Reads the configuration lines that give areas their default settings, and answers later what
 * held at an earlier point of the configuration. ReadAreaDefaultsLine keeps each line's text, then
 * appends to the addresses, the echo defaults or the area groups; it returns nullopt when the line
 * is taken, else the reason it is refused. The group changes are numbered by one rising version.
 * SnapshotAreaDefaults records how far the three have grown, and GroupSettingsFor takes such a
 * version and passes over whatever was added after it.
 */
#include "readers/fidoconfig/area_defaults.h"

#include <algorithm>

#include "model/ascii_case.h"
#include "readers/fidoconfig/config_lines.h"
#include "readers/fidoconfig/pattern.h"

namespace tarvelo {
namespace {

// Only the first three letters count, in any case: "off" and "OFFSET" both pass.
bool BeginsWithOff(std::string_view text) {
  return text.size() >= 3 && EqualIgnoringCase(text.substr(0, 3), "OFF");
}

// The text behind the keyword, its blanks and tabs skipped: Husky's rest of
// the line.
std::string_view RestOfLine(std::string_view line, std::string_view keyword) {
  std::string_view rest = line.substr(keyword.size());
  // On a line with nothing but blanks left the search gives npos; the min turns that into the
  // whole length, so the rest becomes empty.
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
  return rest;
}

AreaGroup* FindGroup(AreaGroups& groups, std::string_view name) {
  auto found = std::find_if(groups.groups.begin(), groups.groups.end(),
                            [name](const AreaGroup& group) {
                              return EqualIgnoringCase(group.name, name);
                            });
  return found == groups.groups.end() ? nullptr : &*found;
}

std::optional<std::string> ReadAddressLine(
    AreaDefaults& defaults, const std::vector<std::string_view>& words) {
  if (words.size() < 2) return std::string("the Address line gives no address");
  std::optional<FtnAddress> address = ParseFtnAddress(words[1]);
  if (!address) {
    return "\"" + std::string(words[1]) + "\" is no address hpt takes";
  }
  defaults.addresses.push_back(*address);
  return std::nullopt;
}

// Each call adds a text of its own for the reader to use, and fixes the number of addresses known
// at this line. The text kept by ReadAreaDefaultsLine is still viewed after this growth, so
// `texts` must be a container that leaves its elements in place.
OptionContext ContextOf(AreaDefaults& defaults) {
  defaults.texts.emplace_back();
  return {&defaults.addresses, defaults.addresses.size(),
          &defaults.texts.back()};
}

std::optional<std::string> ReadEchoAreaDefaultsLine(
    AreaDefaults& defaults, const std::vector<std::string_view>& words,
    std::string_view rest) {
  // Every EchoAreaDefaults line starts afresh, and from then on an area
  // without -b is a *.MSG area.
  AreaSettings settings;
  settings.base = HuskyBase::kMsg;
  if (!rest.empty() && !BeginsWithOff(rest)) {
    if (std::optional<std::string> refusal =
            ReadAreaWords(words, 1, true, ContextOf(defaults), settings)) {
      // Nothing has been pushed yet, so after a refused line the earlier defaults stay in force.
      return refusal;
    }
  }
  defaults.echoDefaults.push_back(settings);
  return std::nullopt;
}

std::optional<std::string> ReadAreaGroupLine(AreaDefaults& defaults,
                                             std::string_view rest,
                                             bool groupDefaults) {
  const char* keyword = groupDefaults ? "AreaGroupDefaults" : "AreaGroup";
  if (rest.empty())
    return std::string("the ") + keyword + " line names no group";
  // The name ends at the first blank, or at the first tab when there is no
  // blank.
  std::size_t end = rest.find(' ');
  // A tab ends the name only on a line without a blank: in "A<tab>B C" the name is "A<tab>B" and
  // the values are "C".
  if (end == std::string_view::npos) end = rest.find('\t');
  std::string_view values =
      end == std::string_view::npos ? std::string_view() : rest.substr(end);
  values.remove_prefix(
      std::min(values.find_first_not_of(" \t"), values.size()));
  if (values.empty()) {
    return std::string("the ") + keyword + " line gives no " +
           (groupDefaults ? "options" : "patterns");
  }
  std::string_view name = rest.substr(0, end);
  AreaGroups& groups = defaults.groups;
  AreaGroup* group = FindGroup(groups, name);
  if (!groupDefaults) {
    // Raised before it is stored, so that a snapshot taken earlier holds a smaller number and does
    // not see this pattern list.
    ++groups.version;
    if (!group) {
      groups.groups.push_back({std::string(name), groups.version, {}, {}});
      group = &groups.groups.back();
    }
    group->patterns.emplace_back(groups.version, std::string(values));
    return std::nullopt;
  }
  if (!group) {
    return "no AreaGroup line before it makes the group \"" +
           std::string(name) + "\"";
  }
  // The group's areas start from the EchoAreaDefaults of this place.
  AreaSettings settings = defaults.echoDefaults.back();
  // With OFF the group gets the echo defaults just copied, unchanged.
  if (!BeginsWithOff(values)) {
    std::vector<std::string_view> words;
    SplitConfigWords(values, words);
    // Husky says what it does not take here, and refuses nothing.
    (void)ReadAreaWords(words, 0, true, ContextOf(defaults), settings);
  }
  ++groups.version;
  group->defaults.emplace_back(groups.version, settings);
  return std::nullopt;
}

}  // namespace

// The first group in order of creation with a matching pattern decides, even when a later one
// matches too. Nullopt means that no group matched.
std::optional<AreaSettings> GroupSettingsFor(const AreaGroups& groups,
                                             std::string_view tag,
                                             std::uint32_t version) {
  for (const AreaGroup& group : groups.groups) {
    // Groups are appended with rising versions, so all behind this one are too new as well.
    if (group.created > version) break;
    bool matches = false;
    for (const auto& [added, list] : group.patterns) {
      if (added > version || matches) break;
      std::string_view rest = list;
      while (!rest.empty() && !matches) {
        std::size_t start = rest.find_first_not_of(" \t,");
        if (start == std::string_view::npos) break;
        std::size_t end = rest.find_first_of(" \t,", start);
        // For the last pattern `end` is npos, and substr cuts the oversized count at the end of
        // the text.
        matches =
            MatchesConfigPattern(tag, rest.substr(start, end - start), true);
        rest = end == std::string_view::npos ? std::string_view()
                                             : rest.substr(end);
      }
    }
    if (!matches) continue;
    const AreaSettings* settings = nullptr;
    // The newest defaults not past `version` win: with entries added at 3 and 7, version 5 gets
    // those of 3.
    for (const auto& [added, own] : group.defaults) {
      if (added > version) break;
      settings = &own;
    }
    if (settings) return *settings;
    // The tag belongs to a group that had no defaults yet at this version; this differs from
    // nullopt, where it belongs to none.
    AreaSettings none;
    none.echoType = false;
    return none;
  }
  return std::nullopt;
}

bool IsAreaDefaultsKeyword(std::string_view word) {
  return EqualIgnoringCase(word, "ECHOAREADEFAULTS") ||
         EqualIgnoringCase(word, "AREAGROUP") ||
         EqualIgnoringCase(word, "AREAGROUPDEFAULTS") ||
         EqualIgnoringCase(word, "ADDRESS");
}

std::optional<std::string> ReadAreaDefaultsLine(AreaDefaults& defaults,
                                                std::string_view line) {
  // The settings view the line: it is kept.
  defaults.texts.emplace_back(line);
  std::string_view kept = defaults.texts.back();
  std::vector<std::string_view> words;
  SplitConfigWords(kept, words);
  // The line must hold a word and begin with it: RestOfLine cuts the keyword's length off the
  // front of the line.
  std::string_view keyword = words[0];
  std::string_view rest = RestOfLine(kept, keyword);
  if (EqualIgnoringCase(keyword, "ADDRESS")) {
    return ReadAddressLine(defaults, words);
  }
  if (EqualIgnoringCase(keyword, "ECHOAREADEFAULTS")) {
    return ReadEchoAreaDefaultsLine(defaults, words, rest);
  }
  // Any keyword not handled above is read as AreaGroup, so callers should pass only lines whose
  // first word IsAreaDefaultsKeyword accepts.
  return ReadAreaGroupLine(defaults, rest,
                           EqualIgnoringCase(keyword, "AREAGROUPDEFAULTS"));
}

std::uint32_t SnapshotAreaDefaults(AreaDefaults& defaults) {
  // `echoDefaults` is the index of the newest entry, so the list must never be empty here; the
  // other two are a version and a count.
  AreaDefaults::Snapshot now{defaults.echoDefaults.size() - 1,
                             defaults.groups.version,
                             defaults.addresses.size()};
  std::vector<AreaDefaults::Snapshot>& snapshots = defaults.snapshots;
  // Comparing with the last snapshot is enough, as the three numbers only grow. Areas with no
  // defaults line between them thus share one index.
  if (snapshots.empty() || snapshots.back().echoDefaults != now.echoDefaults ||
      snapshots.back().groups != now.groups ||
      snapshots.back().addresses != now.addresses) {
    snapshots.push_back(now);
  }
  return static_cast<std::uint32_t>(snapshots.size() - 1);
}

}  // namespace tarvelo
