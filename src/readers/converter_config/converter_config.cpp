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
  // keyword, when there is a current group), and the number of its line.
  void (*apply)(RunState& run, std::string_view value, std::size_t line);
  ValueEnd end = ValueEnd::kColumn79;
  // Acts on the current group, and before the first GROUPFLAG on nothing.
  bool actsOnGroup = false;
  // Taken only where no other keyword stands before it on the line.
  bool leadsLine = false;
  // Where it leads its line, the line is its alone: no other keyword is read
  // inside its value. Only keywords that no file held before they came
  // have it, so that no earlier reading changes.
  bool ownsLine = false;
};

// In the order in which every line is tested: a GROUPFLAG creates its group
// before the group keywords of the same line act on it.
constexpr KeywordRule kKeywordRules[] = {
    {"EXCLUDE", [](RunState& run, std::string_view value,
                   std::size_t line) { AppendExclude(run, value, line); }},
    // Newer than the others, as FIDOCONFIG is. Its value runs to the line's
    // end: a tag cut short would match other areas.
    {"SKIPTAG",
     [](RunState& run, std::string_view value, std::size_t line) {
       AppendSkipTag(run, value, line);
     },
     ValueEnd::kLineEnd, false, true, true},
    {"SQAVERWPATH",
     [](RunState& run, std::string_view value, std::size_t) {
       StoreBounded(run.settings.areaListPath, value, kPathMax);
     },
     ValueEnd::kLineEnd},
    {"SQUISHPATH",
     [](RunState& run, std::string_view value, std::size_t) {
       StoreBounded(run.settings.squishConfigPath, value, kPathMax);
     },
     ValueEnd::kLineEnd},
    // A newer keyword than the others, so it takes no value from inside
    // theirs: "SQUISHPATH /home/fidoconfig/squish.cfg" sets no FIDOCONFIG.
    {"FIDOCONFIG",
     [](RunState& run, std::string_view value, std::size_t) {
       StoreBounded(run.settings.fidoConfigPath, value, kPathMax);
     },
     ValueEnd::kLineEnd, false, true},
    {"MSGAREACTL",
     [](RunState& run, std::string_view value, std::size_t) {
       StoreBounded(run.settings.controlFilePath, value, kPathMax);
     },
     ValueEnd::kLineEnd},
    // New as FIDOCONFIG is: "MSGAREACTL /bbs/keepnames/msgarea.ctl" sets no
    // names file.
    {"KEEPNAMES",
     [](RunState& run, std::string_view value, std::size_t) {
       StoreBounded(run.settings.namesPath, value, kPathMax);
     },
     ValueEnd::kLineEnd, false, true, true},
    {"MAINADDRESS",
     [](RunState& run, std::string_view value, std::size_t) {
       StoreBounded(run.settings.mainAddress, value, kMainAddressMax);
     }},
    {"GROUPLETTER",
     [](RunState& run, std::string_view value, std::size_t) {
       // Once off, the mode stays off: a later TRUE does not restore it.
       if (UpperCaseText(value) != "TRUE") run.settings.groupLetterMode = false;
     }},
    {"ACCESSKEY", [](RunState& run, std::string_view value,
                     std::size_t) { AppendAccessKey(run, value); }},
    {"ACCESSLEVEL", [](RunState& run, std::string_view value,
                       std::size_t) { AppendAccessLevel(run, value); }},
    {"GROUPFLAG", [](RunState& run, std::string_view value,
                     std::size_t) { AppendGroupRecord(run, value); }},
    {"DIVISIONACCESS",
     [](RunState& run, std::string_view value, std::size_t) {
       StoreBounded(CurrentGroup(run).divisionAccess, value, kAccessTextMax);
     },
     ValueEnd::kColumn79, true},
    {"GROUPACCESS",
     [](RunState& run, std::string_view value, std::size_t) {
       GroupRecord& group = CurrentGroup(run);
       StoreBounded(group.groupAccess, value, kAccessTextMax);
       // The division takes the group's access until it has its own.
       if (group.divisionAccess.empty()) {
         StoreBounded(group.divisionAccess, value, kAccessTextMax);
       }
     },
     ValueEnd::kColumn79, true},
    {"GROUPDESC",
     [](RunState& run, std::string_view value, std::size_t) {
       StoreBounded(CurrentGroup(run).description, value, kGroupTextMax);
     },
     ValueEnd::kColumn79, true},
    {"ORIGIN",
     [](RunState& run, std::string_view value, std::size_t) {
       StoreBounded(CurrentGroup(run).origin, value, kGroupTextMax);
     },
     ValueEnd::kColumn79, true},
    {"EXTRASTYLE",
     [](RunState& run, std::string_view value, std::size_t) {
       StoreBounded(CurrentGroup(run).extraStyle, value, kExtraStyleMax);
     },
     ValueEnd::kColumn79, true},
    // Newer, like FIDOCONFIG; a text to the line's end, as an area list's
    // description is not cut at the 79th character either.
    {"DEFAULTDESC",
     [](RunState& run, std::string_view value, std::size_t) {
       StoreBounded(run.settings.defaultDescription, value, kAreaTextMax);
     },
     ValueEnd::kLineEnd, false, true, true},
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
  // Whether a line's own text reads otherwise than the sysop wrote it.
  bool notAsWritten = false;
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
    // "DEFAULTDESC No origin given" sets no group's origin.
    for (std::size_t k = 0; k < kKeywords; ++k) {
      if (!kKeywordRules[k].ownsLine ||
          reading.at[k] == std::string_view::npos || !StandsFirst(reading, k)) {
        continue;
      }
      for (std::size_t other = 0; other < kKeywords; ++other) {
        if (other != k) reading.at[other] = std::string_view::npos;
      }
      break;
    }
    for (std::size_t k = 0; k < kKeywords; ++k) {
      const KeywordRule& rule = kKeywordRules[k];
      if (reading.at[k] == std::string_view::npos) continue;
      if (rule.leadsLine && !StandsFirst(reading, k)) continue;
      std::string value = ExtractKeywordValue(rule.keyword, line, rule.end);
      if (value.empty() || (rule.actsOnGroup && run.groupTable.empty())) {
        continue;
      }
      rule.apply(run, value, number);
      reading.took[k] = true;
    }
    static constexpr std::array<const char*, kKeywords> kNames = KeywordNames();
    if (TellWhatTheLineMeant(configName, number, line,
                             {kNames, reading.at, reading.took}, warnings)) {
      notAsWritten = true;
    }
  }
  if (notAsWritten) run.filesNotAsWritten.emplace_back(configName);
  TellInputsFromStandardInput(configName, run.settings, warnings);
  return warnings;
}

}  // namespace tarvelo
