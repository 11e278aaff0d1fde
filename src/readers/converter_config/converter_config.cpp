#include "readers/converter_config/converter_config.h"

#include <array>
#include <string>
#include <string_view>

#include "model/bounded_text.h"
#include "readers/converter_config/keyword_slips.h"
#include "readers/keyword.h"

namespace tarvelo {
namespace {

// The group that the group keywords act on: the one the last GROUPFLAG line
// created. Before the first GROUPFLAG there is none, and they do nothing.
GroupRecord& CurrentGroup(RunState& run) { return *run.groupTable.back(); }

struct KeywordRule {
  const char* keyword;
  // Called with the keyword's value when it is not empty (and, for a group
  // keyword, when there is a current group).
  void (*apply)(RunState& run, std::string_view value);
  ValueEnd end = ValueEnd::kColumn79;
  // Acts on the current group, and before the first GROUPFLAG on nothing.
  bool actsOnGroup = false;
  // Taken only where no other keyword stands before it on the line.
  bool leadsLine = false;
};

// In the order in which every line is tested: a GROUPFLAG creates its group
// before the group keywords of the same line act on it.
constexpr KeywordRule kKeywordRules[] = {
    {"EXCLUDE",
     [](RunState& run, std::string_view value) { AppendExclude(run, value); }},
    {"SQAVERWPATH",
     [](RunState& run, std::string_view value) {
       StoreBounded(run.settings.areaListPath, value, kPathMax);
     },
     ValueEnd::kLineEnd},
    {"SQUISHPATH",
     [](RunState& run, std::string_view value) {
       StoreBounded(run.settings.squishConfigPath, value, kPathMax);
     },
     ValueEnd::kLineEnd},
    // A newer keyword than the others, so it takes no value from inside
    // theirs: "SQUISHPATH /home/fidoconfig/squish.cfg" sets no FIDOCONFIG.
    {"FIDOCONFIG",
     [](RunState& run, std::string_view value) {
       StoreBounded(run.settings.fidoConfigPath, value, kPathMax);
     },
     ValueEnd::kLineEnd, false, true},
    {"MSGAREACTL",
     [](RunState& run, std::string_view value) {
       StoreBounded(run.settings.controlFilePath, value, kPathMax);
     },
     ValueEnd::kLineEnd},
    // New as FIDOCONFIG is: "MSGAREACTL /bbs/keepnames/msgarea.ctl" sets no
    // names file.
    {"KEEPNAMES",
     [](RunState& run, std::string_view value) {
       StoreBounded(run.settings.namesPath, value, kPathMax);
     },
     ValueEnd::kLineEnd, false, true},
    {"MAINADDRESS",
     [](RunState& run, std::string_view value) {
       StoreBounded(run.settings.mainAddress, value, kMainAddressMax);
     }},
    {"GROUPLETTER",
     [](RunState& run, std::string_view value) {
       // Once off, the mode stays off: a later TRUE does not restore it.
       if (UpperCaseText(value) != "TRUE") run.settings.groupLetterMode = false;
     }},
    {"ACCESSKEY", [](RunState& run,
                     std::string_view value) { AppendAccessKey(run, value); }},
    {"ACCESSLEVEL",
     [](RunState& run, std::string_view value) {
       AppendAccessLevel(run, value);
     }},
    {"GROUPFLAG",
     [](RunState& run, std::string_view value) {
       AppendGroupRecord(run, value);
     }},
    {"DIVISIONACCESS",
     [](RunState& run, std::string_view value) {
       StoreBounded(CurrentGroup(run).divisionAccess, value, kAccessTextMax);
     },
     ValueEnd::kColumn79, true},
    {"GROUPACCESS",
     [](RunState& run, std::string_view value) {
       GroupRecord& group = CurrentGroup(run);
       StoreBounded(group.groupAccess, value, kAccessTextMax);
       // The division takes the group's access until it has its own.
       if (group.divisionAccess.empty()) {
         StoreBounded(group.divisionAccess, value, kAccessTextMax);
       }
     },
     ValueEnd::kColumn79, true},
    {"GROUPDESC",
     [](RunState& run, std::string_view value) {
       StoreBounded(CurrentGroup(run).description, value, kGroupTextMax);
     },
     ValueEnd::kColumn79, true},
    {"ORIGIN",
     [](RunState& run, std::string_view value) {
       StoreBounded(CurrentGroup(run).origin, value, kGroupTextMax);
     },
     ValueEnd::kColumn79, true},
    {"EXTRASTYLE",
     [](RunState& run, std::string_view value) {
       StoreBounded(CurrentGroup(run).extraStyle, value, kExtraStyleMax);
     },
     ValueEnd::kColumn79, true},
};

constexpr std::size_t kKeywords = std::size(kKeywordRules);

constexpr std::array<const char*, kKeywords> KeywordNames() {
  std::array<const char*, kKeywords> names{};
  for (std::size_t k = 0; k < kKeywords; ++k) {
    names[k] = kKeywordRules[k].keyword;
  }
  return names;
}

// How one line was read: where each keyword stands in it (npos where it
// does not) and which took effect.
struct LineReading {
  std::array<std::size_t, kKeywords> at;
  std::array<bool, kKeywords> took{};
};

// Whether keyword `k` stands before every other keyword on the line.
bool StandsFirst(const LineReading& reading, std::size_t k) {
  for (std::size_t other = 0; other < kKeywords; ++other) {
    if (other != k && reading.at[other] < reading.at[k]) return false;
  }
  return true;
}

// The keywords that took effect on the line, in table order, as a sysop
// reads a list: "EXCLUDE, ORIGIN and EXTRASTYLE".
std::string KeywordList(const LineReading& reading) {
  std::string list;
  std::size_t left = 0;
  for (bool took : reading.took) left += took ? 1 : 0;
  for (std::size_t k = 0; k < kKeywords; ++k) {
    if (!reading.took[k]) continue;
    list += kKeywordRules[k].keyword;
    --left;
    if (left > 1) list += ", ";
    if (left == 1) list += " and ";
  }
  return list;
}

// The warnings of one line: a first word that is a typing slip or two from
// a keyword (unless a keyword stands in it: then that keyword is read), and
// every keyword that takes effect from inside a longer word. Each
// "Warning: <configName> line <number>: ...".
void TellWhatTheLineMeant(std::string_view configName, std::size_t number,
                          std::string_view line, const LineReading& reading,
                          std::vector<std::string>& warnings) {
  const std::string head = "Warning: " + std::string(configName) + " line " +
                           std::to_string(number) + ": ";
  const std::string_view word = FirstWord(line);
  if (!word.empty()) {
    const std::size_t first =
        static_cast<std::size_t>(word.data() - line.data());
    bool holdsKeyword = false;
    for (std::size_t at : reading.at) {
      if (at != std::string_view::npos && at >= first &&
          at < first + word.size()) {
        holdsKeyword = true;
      }
    }
    static constexpr std::array<const char*, kKeywords> kNames = KeywordNames();
    const char* meant = holdsKeyword ? nullptr : NearMissKeyword(word, kNames);
    if (meant) {
      const std::string sets = KeywordList(reading);
      warnings.push_back(head + "\"" + std::string(word) +
                         "\" is no keyword (" + meant + "?); the line sets " +
                         (sets.empty() ? "nothing" : "only " + sets));
    }
  }
  for (std::size_t k = 0; k < kKeywords; ++k) {
    const std::string_view keyword = kKeywordRules[k].keyword;
    if (!reading.took[k] ||
        !StandsInsideWord(line, reading.at[k], keyword.size())) {
      continue;
    }
    warnings.push_back(head + std::string(keyword) + " is read inside \"" +
                       std::string(WordAround(line, reading.at[k])) + "\"");
  }
}

// The inputs whose path, left empty, has them read from standard input.
struct InputPath {
  const char* keyword;
  std::string RunSettings::*path;
  const char* file;
};

constexpr InputPath kInputPaths[] = {
    {"SQAVERWPATH", &RunSettings::areaListPath, "area list"},
    {"SQUISHPATH", &RunSettings::squishConfigPath, "tosser's configuration"},
};

void TellInputsFromStandardInput(std::string_view configName,
                                 const RunSettings& settings,
                                 std::vector<std::string>& warnings) {
  // A fidoconfig names the areas instead: neither file is read.
  if (!settings.fidoConfigPath.empty()) return;
  for (const InputPath& input : kInputPaths) {
    if (!(settings.*input.path).empty()) continue;
    warnings.push_back("Warning: " + std::string(configName) + ": no " +
                       input.keyword + ": the " + input.file +
                       " is read from standard input");
  }
}

}  // namespace

std::vector<std::string> ReadConverterConfig(LineSource& in, RunState& run,
                                             std::string_view configName) {
  std::vector<std::string> warnings;
  std::size_t number = 0;
  while (!AtEndOfInput(in)) {
    ReadInputLine(in, run.lineBuffer);
    ++number;
    const std::string& line = run.lineBuffer;
    if (!line.empty() && line[0] == ';') continue;
    LineReading reading;
    for (std::size_t k = 0; k < kKeywords; ++k) {
      reading.at[k] = FindKeyword(kKeywordRules[k].keyword, line);
    }
    for (std::size_t k = 0; k < kKeywords; ++k) {
      const KeywordRule& rule = kKeywordRules[k];
      if (reading.at[k] == std::string_view::npos) continue;
      if (rule.leadsLine && !StandsFirst(reading, k)) continue;
      std::string value = ExtractKeywordValue(rule.keyword, line, rule.end);
      if (value.empty() || (rule.actsOnGroup && run.groupTable.empty())) {
        continue;
      }
      rule.apply(run, value);
      reading.took[k] = true;
    }
    TellWhatTheLineMeant(configName, number, line, reading, warnings);
  }
  TellInputsFromStandardInput(configName, run.settings, warnings);
  return warnings;
}

}  // namespace tarvelo
