/*
 * Builds small runs of groups, areas and exclusions, lets DecideWrittenFile sort the areas into
 * written and skipped ones, and compares the outcome as a single line of text. A table of cases
 * drives the first test, and Decided flattens the result so that a case can state divisions, skip
 * reasons and counts in one string. The second test adds tables kept from an earlier areas.toml.
 * Groups and areas must be appended in the sorted order the cases give, since nothing here sorts
 * them.
 */
#include "output/written_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace tarvelo {
namespace {

// An area as the decision sees it: sorted and numbered.
struct AreaSpec {
  std::string name;
  std::string path = "/msg/x";
  // The default goes with a usable path: such areas are still written, so this value alone does
  // not make an area skipped. Cases that want a missing base set the path to kNone.
  MissingBase missing = MissingBase::kNotDeclared;
};

struct DecisionCase {
  const char* what;
  std::vector<std::string> flags;  // in GroupTable order, sorted by flag
  std::vector<AreaSpec> areas;     // in AreaTable order, sorted by name
  std::vector<std::string> excludes;
  // Each division as "<group flag>:<area names>", then each skipped area as
  // "-<name>:<reason>", then each letter without group as "!<letter><n>",
  // then each exclusion that matches no area as "?<KEYWORD> <value>@<line>".
  std::string decided;
  // SKIPTAG values; the areas' tags are their names in small letters.
  std::vector<std::string> skipTags = {};
};

std::string Decided(const WrittenFile& file) {
  std::string text;
  // A division is a half-open range of indexes into file.areas, so firstArea 0 and endArea 2 print
  // two names: "A:A01,A02 ".
  for (const WrittenDivision& division : file.divisions) {
    text += division.group->flag + ":";
    for (std::size_t a = division.firstArea; a < division.endArea; ++a) {
      text += std::string(file.areas[a]->name) +
              (a + 1 < division.endArea ? "," : " ");
    }
  }
  for (const SkippedArea& skipped : file.skipped) {
    text += "-" + std::string(skipped.area->name) + ":";
    switch (skipped.reason) {
      case SkipReason::kLetterWithoutGroup:
        text += "letter ";
        break;
      case SkipReason::kExcluded:
        // The exclude text serves both keywords, so the word in front is what tells an EXCLUDE
        // entry from a SKIPTAG one.
        text += "EXCLUDE " + std::string(skipped.exclude) + " ";
        break;
      case SkipReason::kSkippedByTag:
        text += "SKIPTAG " + std::string(skipped.exclude) + " ";
        break;
      case SkipReason::kMissingBase:
        text += "missing ";
        break;
      case SkipReason::kSysopsOwnArea:
        // ownArea is followed for this reason alone; the other reasons print without touching it.
        text += "own " + skipped.ownArea->name + " ";
        break;
    }
  }
  for (const LetterWithoutGroup& letter : file.lettersWithoutGroup) {
    text += "!" + std::string(1, letter.letter) + std::to_string(letter.areas) +
            " ";
  }
  for (const UnmatchedExclusion& exclusion : file.unmatchedExclusions) {
    text += "?" + std::string(exclusion.keyword) + " " +
            std::string(exclusion.value) + "@" +
            std::to_string(exclusion.line) + " ";
  }
  // Pieces end in a space, and the last one is dropped here. The check matters because pop_back on
  // an empty string is undefined.
  if (!text.empty()) text.pop_back();
  return text;
}

TEST(DecideWrittenFileTest, FindsEachLettersGroupByItsFlag) {
  const std::string kNone = kAreaNotFound;
  // Expected strings also fix which reason wins: letter, then EXCLUDE, then SKIPTAG, then the
  // missing base. C01 without a group stays "letter" although C* matches it, and C* is then not
  // reported as unmatched. With flags AB and AX, A01 and AC01 both land in AB, as only the first
  // character counts. The literal "\xe4" is split from "01" because a hex escape would otherwise
  // take in the digits.
  const DecisionCase cases[] = {
      {"every letter its group",
       {"A", "B"},
       {{"A01"}, {"A02"}, {"B01"}},
       {},
       "A:A01,A02 B:B01"},
      {"a letter without group between two configured ones",
       {"F", "L"},
       {{"F01"}, {"G01"}, {"G02"}, {"L01"}},
       {},
       "F:F01 L:L01 -G01:letter -G02:letter !G2"},
      {"a group set up before its first area",
       {"A", "F", "L"},
       {{"F01"}, {"L01"}},
       {},
       "F:F01 L:L01"},
      {"two groups of one first character: the first in flag order",
       {"AB", "AX"},
       {{"A01"}, {"AB01"}, {"AC01"}},
       {},
       "AB:A01,AB01,AC01"},
      {"more letters than groups",
       {"A"},
       {{"A01"}, {"B01"}},
       {},
       "A:A01 -B01:letter !B1"},
      {"no groups at all",
       {},
       {{"A01"}, {"B01"}, {"B02"}},
       {},
       "-A01:letter -B01:letter -B02:letter !A1 !B2"},
      {"a letter above 127",
       {"\xe4x"},
       {{"\xe4"
         "01"}},
       {},
       "\xe4x:\xe4"
       "01"},
      {"a division opens at its first written area",
       {"A", "B"},
       {{"A01", kNone}, {"A02"}, {"B01", kNone}},
       {},
       "A:A02 -A01:missing -B01:missing"},
      {"a letter without group comes first, EXCLUDE and the base after",
       {"A"},
       {{"C01", kNone}},
       {"C*"},
       "-C01:letter !C1"},
      {"the first EXCLUDE entry that rules the area out",
       {"B"},
       {{"B01"}, {"B02"}},
       {"X*", "B01", "B0*"},
       "-B01:EXCLUDE B01 -B02:EXCLUDE B0* ?EXCLUDE X*@1"},
      {"the letter's entry before the name's when it stands first",
       {"B"},
       {{"B01"}},
       {"B*", "B01"},
       "-B01:EXCLUDE B*"},
      {"EXCLUDE before the missing base",
       {"A"},
       {{"A01", kNone}},
       {"A01"},
       "-A01:EXCLUDE A01"},
      {"an area without a name is in no run",
       {"A"},
       {{"", kNone, MissingBase::kNoGroup}, {"A01"}},
       {"*"},
       "A:A01 -:missing ?EXCLUDE *@1"},
      {"only areas without a name",
       {},
       {{"", kNone, MissingBase::kNoGroup}},
       {},
       "-:missing"},
      {"SKIPTAG by the tag in any case, after EXCLUDE, before the base",
       {"A", "B"},
       {{"A01"}, {"A02", kNone}, {"B01"}},
       {"A01"},
       "-A01:EXCLUDE A01 -A02:SKIPTAG A0? -B01:SKIPTAG B*",
       {"A0?", "B*"}},
      {"a letter without group before SKIPTAG, whose entry matches it",
       {"A"},
       {{"A01"}, {"C01"}},
       {},
       "A:A01 -C01:letter !C1",
       {"c0*"}},
      {"exclusions that match no area, each taken alone",
       {"A"},
       {{"A01"}, {"A02"}},
       {"A*", "A01", "PYTHON"},
       "-A01:EXCLUDE A* -A02:EXCLUDE A* ?EXCLUDE PYTHON@3 ?SKIPTAG python@5",
       {"A02", "python"}},
  };
  for (const DecisionCase& c : cases) {
    // A fresh run for each case keeps groups, areas and exclusions from leaking into the next one.
    RunState run;
    for (const std::string& flag : c.flags) AppendGroupRecord(run, flag);
    for (const AreaSpec& spec : c.areas) {
      AreaRecord& area = AppendAreaRecord(run);
      area.name = spec.name;
      // The tag differs from the name in case, so the entry A0? has to match a02 without regard to
      // case.
      std::string tag = spec.name;
      for (char& ch : tag) ch = static_cast<char>(std::tolower(ch));
      // The lowered tag is a local that dies with this pass of the loop, so the record takes what
      // KeepText returns for run.areaTexts.
      area.tag = KeepText(run.areaTexts, tag);
      area.path = spec.path;
      area.missing = spec.missing;
    }
    // The configuration's lines: the EXCLUDE values, then the SKIPTAG ones.
    std::size_t line = 0;
    for (const std::string& value : c.excludes) {
      AppendExclude(run, value, ++line);
    }
    for (const std::string& value : c.skipTags) {
      AppendSkipTag(run, value, ++line);
    }
    const WrittenFile file = DecideWrittenFile(run);
    EXPECT_EQ(Decided(file), c.decided) << c.what;
    // Every area is written or skipped, once.
    EXPECT_EQ(file.areas.size() + file.skipped.size(), c.areas.size())
        << c.what;
  }
}

// The sysop's own area of a tag (in any case) in the previous areas.toml
// takes the place of the area the run would write; an area that is skipped
// anyway keeps its own reason.
TEST(DecideWrittenFileTest, GivesWayToTheSysopsOwnAreaOfItsTag) {
  RunState run;
  AppendGroupRecord(run, "A");
  // A01 meets only an own area, A02 is also excluded, A03 also lacks its base, and A04 has no
  // rival and is written.
  for (const char* name : {"A01", "A02", "A03", "A04"}) {
    AreaRecord& area = AppendAreaRecord(run);
    area.name = name;
    area.tag = name;
    area.path = std::string_view(name) == "A03" ? kAreaNotFound : "p";
  }
  AppendExclude(run, "A02");
  KeptTables kept;
  for (const char* tag : {"a01", "A02", "A03"}) {
    // The size is read before the push_back below, so it is the index of the entry about to be
    // added. Swapping the two lines would make the map point one past it.
    kept.ownAreaByTag.emplace(TagHash(tag), kept.areas.size());
    // The H prefix makes the own area's name differ from its tag, so "own Ha01" proves that the
    // kept entry was found, not the run's area. The tag a01 also differs in case from the run's
    // A01.
    kept.areas.push_back({tag, "", "p", std::string("H") + tag});
  }
  const WrittenFile file = DecideWrittenFile(run, &kept);
  // Division A opens at A04, since the three areas before it are skipped, and A02 and A03 keep
  // their own reasons despite having kept entries.
  EXPECT_EQ(Decided(file), "A:A04 -A01:own Ha01 -A02:EXCLUDE A02 -A03:missing");
}

}  // namespace
}  // namespace tarvelo
