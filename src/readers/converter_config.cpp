#include "readers/converter_config.h"

#include <string>
#include <string_view>

#include "model/bounded_text.h"
#include "readers/keyword.h"

namespace tarvelo {
namespace {

// The group that the group keywords act on: the one the last GROUPFLAG line
// created. Before the first GROUPFLAG there is none, and they do nothing.
GroupRecord* CurrentGroup(RunState& run) {
  return run.groupTable.empty() ? nullptr : run.groupTable.back().get();
}

struct KeywordRule {
  const char* keyword;
  // Called with the keyword's value when it is not empty.
  void (*apply)(RunState& run, std::string_view value);
  ValueEnd end = ValueEnd::kColumn79;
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
     ValueEnd::kLineEnd, true},
    {"MSGAREACTL",
     [](RunState& run, std::string_view value) {
       StoreBounded(run.settings.controlFilePath, value, kPathMax);
     },
     ValueEnd::kLineEnd},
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
       if (GroupRecord* group = CurrentGroup(run)) {
         StoreBounded(group->divisionAccess, value, kAccessTextMax);
       }
     }},
    {"GROUPACCESS",
     [](RunState& run, std::string_view value) {
       if (GroupRecord* group = CurrentGroup(run)) {
         StoreBounded(group->groupAccess, value, kAccessTextMax);
         // The division takes the group's access until it has its own.
         if (group->divisionAccess.empty()) {
           StoreBounded(group->divisionAccess, value, kAccessTextMax);
         }
       }
     }},
    {"GROUPDESC",
     [](RunState& run, std::string_view value) {
       if (GroupRecord* group = CurrentGroup(run)) {
         StoreBounded(group->description, value, kGroupTextMax);
       }
     }},
    {"ORIGIN",
     [](RunState& run, std::string_view value) {
       if (GroupRecord* group = CurrentGroup(run)) {
         StoreBounded(group->origin, value, kGroupTextMax);
       }
     }},
    {"EXTRASTYLE",
     [](RunState& run, std::string_view value) {
       if (GroupRecord* group = CurrentGroup(run)) {
         StoreBounded(group->extraStyle, value, kExtraStyleMax);
       }
     }},
};

// Where `keyword` stands on `line`, as ExtractKeywordValue finds it (npos
// when it does not).
std::size_t KeywordPlace(std::string_view keyword, std::string_view line) {
  return UpperCaseText(line.substr(0, 80)).find(keyword);
}

bool StandsFirst(const KeywordRule& rule, std::string_view line) {
  std::size_t place = KeywordPlace(rule.keyword, line);
  for (const KeywordRule& other : kKeywordRules) {
    if (&other != &rule && KeywordPlace(other.keyword, line) < place) {
      return false;
    }
  }
  return true;
}

}  // namespace

void ReadConverterConfig(LineSource& in, RunState& run) {
  while (!AtEndOfInput(in)) {
    ReadInputLine(in, run.lineBuffer);
    if (!run.lineBuffer.empty() && run.lineBuffer[0] == ';') continue;
    for (const KeywordRule& rule : kKeywordRules) {
      std::string value =
          ExtractKeywordValue(rule.keyword, run.lineBuffer, rule.end);
      if (value.empty()) continue;
      if (rule.leadsLine && !StandsFirst(rule, run.lineBuffer)) continue;
      rule.apply(run, value);
    }
  }
}

}  // namespace tarvelo
