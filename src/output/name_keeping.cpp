#include "output/name_keeping.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <unordered_map>

#include "model/ascii_case.h"
#include "model/bounded_text.h"
#include "output/areas_toml_check.h"
#include "output/control_file_check.h"
#include "output/kept_name_index.h"
#include "platform/parallel.h"

namespace tarvelo {
namespace {

// Whether the line "<name> <tag>" reads back as this name and this tag.
bool ReadsBack(std::string_view name, std::string_view tag) {
  auto oneWord = [](std::string_view word) {
    for (char c : word) {
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return false;
    }
    return !word.empty();
  };
  return name.size() <= kNameMax && oneWord(name) && oneWord(tag);
}

void AppendLine(std::string& out, std::string_view name, std::string_view tag,
                std::string_view lineEnd) {
  out.append(name).append(" ").append(tag).append(lineEnd);
}

// A group word, or the beginning of a name, of at most kNameMax bytes as
// one number: the bytes, then the length.
std::uint64_t WordKey(std::string_view word) {
  std::uint64_t key = 0;
  for (char c : word) key = (key << 8) | static_cast<unsigned char>(c);
  return (key << 8) | word.size();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The numbers a name of five characters can hold, 0 to 99999.
constexpr std::size_t kNumbers = 100000;

// What the lines give a group that areas are to be numbered in: its
// highest number and, on the night the names file is made, every number a
// line holds.
struct GroupNumbers {
  std::string_view word;
  long highest = 0;
  std::vector<bool> held;

  bool Holds(long number) const {
    return static_cast<std::size_t>(number) < held.size() && held[number];
  }
  void Hold(long number) {
    if (static_cast<std::size_t>(number) < held.size()) held[number] = true;
  }
};

// The groups to number in, by WordKey.
using GroupsToNumber = std::unordered_map<std::uint64_t, GroupNumbers>;

// The name that the line at `at` gives: its first word.
std::string_view NameOfLine(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() &&
         (text[end] == ' ' || text[end] == '\t' || text[end] == '\r')) {
    ++end;
  }
  const std::size_t first = end;
  while (end < text.size() && text[end] != ' ' && text[end] != '\t' &&
         text[end] != '\r') {
    ++end;
  }
  return text.substr(first, end - first);
}

// Fills `groups` from the lines. A name belongs to every group whose word
// it begins with, digits alone behind it.
void GatherGroupNumbers(const KeptNameTable& names, GroupsToNumber& groups) {
  if (names.madeTonight) {
    for (auto& [key, group] : groups) group.held.assign(kNumbers, false);
  }
  for (const NameLineRecord& record : names.lines) {
    const std::string_view name = NameOfLine(names.text, record.at);
    for (std::size_t word = name.size();; --word) {
      if (auto found = groups.find(WordKey(name.substr(0, word)));
          found != groups.end()) {
        GroupNumbers& group = found->second;
        const long number = NumberInGroup(name, group.word);
        group.highest = std::max(group.highest, number);
        group.Hold(number);
      }
      if (word == 0 || !IsDigit(name[word - 1])) break;
    }
  }
}

// The name of number `number` in the group `word`, as the numbering writes
// it, into `place`; returns its length.
std::size_t WriteNumberedName(std::string_view word, long number,
                              bool leadingZero, char* place) {
  char numbered[kNameMax + 24];
  std::size_t length = word.copy(numbered, kNameMax);
  if (number < 10 && leadingZero) numbered[length++] = '0';
  char* end =
      std::to_chars(numbered + length, numbered + sizeof numbered, number).ptr;
  std::string_view name = BoundedView(
      std::string_view(numbered, static_cast<std::size_t>(end - numbered)),
      kNameMax);
  return name.copy(place, name.size());
}

}  // namespace

void NameAreasKeeping(const std::vector<AreaRecord*>& areas, bool leadingZero,
                      std::string_view lineEnd, KeptNameTable& names,
                      char* places) {
  const std::size_t threads = PhaseThreads(areas.size() * 64);
  const KeptNameIndex index = IndexKeptNames(names);
  // The name each area keeps goes to its place at once; the area goes on
  // bearing its group word until every area is named.
  std::vector<std::uint32_t> kept(areas.size(), kNoNameLine);
  std::vector<std::uint8_t> keptSize(areas.size());
  auto keep = [&](std::size_t i, const FoundName& found) {
    kept[i] = found.line;
    keptSize[i] = static_cast<std::uint8_t>(
        found.name.copy(places + i * kNameMax, kNameMax));
  };
  FindKeptNames(areas, names, index, keep);

  // A second area of one tag (the area list names it twice) takes the
  // tag's next name of the group, so that no two areas take one line.
  std::vector<bool> taken(names.lines.size());
  GroupsToNumber groups;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const AreaRecord& area = *areas[i];
    if (kept[i] != kNoNameLine && taken[kept[i]]) {
      keep(i, FindKeptName(index, names, area.tag, TagHash(area.tag), area.name,
                           &taken));
    }
    if (kept[i] != kNoNameLine) {
      taken[kept[i]] = true;
    } else if (!area.name.empty()) {
      groups.try_emplace(WordKey(area.name)).first->second.word = area.name;
    }
  }
  if (!groups.empty()) GatherGroupNumbers(names, groups);

  // The night the names file is made from the replaced file, which shows
  // none of the areas it leaves out (by EXCLUDE, for want of a message
  // base): such an area stood between the shown ones around it, and takes
  // the first number between theirs that no line holds. For each area, the
  // number of the next one of its group that keeps its name, or -1.
  const bool madeTonight = names.madeTonight;
  auto keptNumber = [&](std::size_t i, std::string_view word) {
    return NumberInGroup({places + i * kNameMax, keptSize[i]}, word);
  };
  std::vector<long> nextKept;
  if (madeTonight && !groups.empty()) {
    nextKept.assign(areas.size(), -1);
    for (std::size_t i = areas.size(); i-- > 1;) {
      const std::string_view word = areas[i - 1]->name;
      if (word != areas[i]->name) continue;
      nextKept[i - 1] =
          kept[i] != kNoNameLine ? keptNumber(i, word) : nextKept[i];
    }
  }
  std::string_view group;
  long previous = 0;  // of the last area of the group numbered or kept
  for (std::size_t i = 0; i < areas.size() && !groups.empty(); ++i) {
    AreaRecord& area = *areas[i];
    const std::string_view word = area.name;
    if (word.empty()) continue;
    if (word != group) previous = 0;
    group = word;
    if (kept[i] != kNoNameLine) {
      if (madeTonight) previous = keptNumber(i, word);
      continue;
    }
    GroupNumbers& numbers = groups.at(WordKey(word));
    long number = 0;
    if (madeTonight) {
      for (long n = previous + 1; n < nextKept[i] && number == 0; ++n) {
        if (!numbers.Holds(n)) number = n;
      }
    }
    if (number == 0) number = ++numbers.highest;
    if (madeTonight) {
      numbers.Hold(number);
      previous = number;
    }
    char* place = places + i * kNameMax;
    area.name = std::string_view(
        place, WriteNumberedName(word, number, leadingZero, place));
    if (ReadsBack(area.name, area.tag)) {
      AppendLine(names.newLines, area.name, area.tag, lineEnd);
    }
  }

  ForEachRange(areas.size(), threads, [&](std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) {
      if (kept[i] == kNoNameLine) continue;
      areas[i]->name = std::string_view(places + i * kNameMax, keptSize[i]);
    }
  });
}

std::string ReplacedFileNamesText(
    const RunState& run, WrittenForm form, std::string_view lineEnd,
    const std::function<void(const LastNightNameVisit&)>& visitReplaced) {
  const bool withLetters = run.settings.groupLetterMode;
  // Each division name of the run, upper-cased, with the letter of its
  // division (the first group of the letter gives it), or -1 where two
  // letters share it.
  std::unordered_map<std::string, int> letterOf;
  if (!withLetters) {
    std::array<bool, 256> seen{};
    for (const auto& group : run.groupTable) {
      if (group->flag.empty()) continue;
      const auto letter = static_cast<unsigned char>(group->flag[0]);
      if (seen[letter]) continue;
      seen[letter] = true;
      const std::string_view division = form == WrittenForm::kControlFile
                                            ? ControlFileDivisionName(*group)
                                            : AreasTomlDivisionKey(*group);
      auto [entry, added] = letterOf.try_emplace(UpperCaseText(division),
                                                 static_cast<int>(letter));
      if (!added) entry->second = -1;
    }
  }
  std::string text;
  std::string name;
  visitReplaced([&](std::string_view division, std::string_view written,
                    std::string_view tag) {
    if (withLetters) {
      name.assign(written);
    } else {
      auto entry = letterOf.find(UpperCaseText(division));
      if (entry == letterOf.end() || entry->second < 0) return;
      name.assign(1, static_cast<char>(entry->second)).append(written);
    }
    if (ReadsBack(name, tag)) AppendLine(text, name, tag, lineEnd);
  });
  return text;
}

}  // namespace tarvelo
