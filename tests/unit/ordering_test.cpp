/*
 * Checks the order of areas and groups, the numbers areas get within their group, and what becomes
 * of an area without a group. An area's name starts out as its group's name, and NumberAreas turns
 * it into that word with a number behind it. Tests whose areas are not yet in order call SortAreas
 * first. NumberAreas also returns a mismatch when the areas name more or fewer groups than the
 * group table holds.
 */
#include "output/ordering.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "output/written_file.h"

namespace tarvelo {
namespace {

// Tags T0, T1 and so on record each area's place in the list given, so a test can still tell equal
// names apart after sorting.
RunState RunWithAreaNames(const std::vector<std::string>& names,
                          const std::vector<std::string>& flags) {
  RunState run;
  for (std::size_t i = 0; i < names.size(); ++i) {
    AreaRecord& area = AppendAreaRecord(run);
    area.name = KeepText(run.areaTexts, names[i]);
    area.tag = KeepText(run.areaTexts, "T" + std::to_string(i));
  }
  for (const std::string& flag : flags) AppendGroupRecord(run, flag);
  return run;
}

// For tests where only the number of groups matters: all get the flag G, which need not match an
// area's name, since NumberAreas compares counts and not the words.
RunState RunWithAreaNames(const std::vector<std::string>& names,
                          Counter groups) {
  return RunWithAreaNames(
      names, std::vector<std::string>(static_cast<std::size_t>(groups), "G"));
}

std::vector<std::string> Tags(const RunState& run) {
  std::vector<std::string> tags;
  for (const auto& area : run.areaTable) tags.emplace_back(area->tag);
  return tags;
}

std::vector<std::string> Names(const RunState& run) {
  std::vector<std::string> names;
  for (const auto& area : run.areaTable) names.emplace_back(area->name);
  return names;
}

TEST(SortAreasTest, OrdersByUnsignedBytesShorterFirstAndStably) {
  // The byte \xe4 is 228 and sorts behind a (97); compared as a signed char it would come first.
  // The length 2 keeps the NUL in the name, which makes it longer than A and puts it behind both
  // of them.
  RunState run = RunWithAreaNames(
      {"a", "B", "AB", "A", "B", "\xe4", "A", std::string("A\0", 2), "Z"}, 0);
  SortAreas(run);
  EXPECT_EQ(Names(run),
            (std::vector<std::string>{"A", "A", std::string("A\0", 2), "AB",
                                      "B", "B", "Z", "a", "\xe4"}));
  // Equal names keep the order of the area list.
  EXPECT_EQ(Tags(run), (std::vector<std::string>{"T3", "T6", "T7", "T2", "T1",
                                                 "T4", "T8", "T0", "T5"}));
}

TEST(SortGroupsTest, OrdersByFlagAndKeepsDuplicatesInFileOrder) {
  RunState run;
  for (const char* flag : {"B", "A", "b", "A", "AB"}) {
    AppendGroupRecord(run, flag).description = flag;
  }
  // Index 3 is the second A only while the table is in file order, so this must come before
  // SortGroups. The new text tells the two A groups apart.
  run.groupTable[3]->description = "second A";
  SortGroups(run);
  std::vector<std::string> order;
  for (const auto& group : run.groupTable) order.push_back(group->description);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "second A", "AB", "B", "b"}));
}

TEST(NumberAreasTest, NumbersWithinEachGroup) {
  struct Case {
    std::string group;
    bool groupLetterMode;
    int areas;
    std::vector<std::string> names;  // first names, then the last one
  };
  // Names are cut to five characters: ABCD with 01 to 09 gives ABCD0 nine times, and with 10 gives
  // ABCD1, while ABCDE leaves no room for a digit. Without group letter mode the leading zero is
  // dropped.
  const Case cases[] = {
      {"A", true, 3, {"A01", "A02", "A03"}},
      {"A", false, 3, {"A1", "A2", "A3"}},
      {"B",
       true,
       11,
       {"B01", "B02", "B03", "B04", "B05", "B06", "B07", "B08", "B09", "B10",
        "B11"}},
      {"AB", true, 2, {"AB01", "AB02"}},
      {"ABCD",
       true,
       10,
       {"ABCD0", "ABCD0", "ABCD0", "ABCD0", "ABCD0", "ABCD0", "ABCD0", "ABCD0",
        "ABCD0", "ABCD1"}},
      {"ABCDE", true, 2, {"ABCDE", "ABCDE"}},
  };
  for (const Case& c : cases) {
    // One group record for one distinct name, so the counts agree and no mismatch comes back.
    RunState run =
        RunWithAreaNames(std::vector<std::string>(c.areas, c.group), 1);
    run.settings.groupLetterMode = c.groupLetterMode;
    EXPECT_FALSE(NumberAreas(run)) << c.group;
    EXPECT_EQ(Names(run), c.names) << c.group;
  }
}

TEST(NumberAreasTest, CountsToAThousandInOneGroup) {
  RunState run = RunWithAreaNames(std::vector<std::string>(1000, "A"), 1);
  NumberAreas(run);
  // Index n holds number n + 1. The zero pads to two digits only, so the width grows at index 99,
  // and A1000 just fills the five characters.
  EXPECT_EQ(run.areaTable[8]->name, "A09");
  EXPECT_EQ(run.areaTable[9]->name, "A10");
  EXPECT_EQ(run.areaTable[98]->name, "A99");
  EXPECT_EQ(run.areaTable[99]->name, "A100");
  EXPECT_EQ(run.areaTable[999]->name, "A1000");
}

TEST(NumberAreasTest, RestartsForEveryGroupName) {
  RunState run = RunWithAreaNames({"AB", "AB", "AC", "B"}, 3);
  EXPECT_FALSE(NumberAreas(run));
  EXPECT_EQ(Names(run),
            (std::vector<std::string>{"AB01", "AB02", "AC01", "B01"}));
}

TEST(NumberAreasTest, AnAreaOfNoGroupKeepsItsEmptyNameAndIsSkipped) {
  RunState run = RunWithAreaNames({"B", "", "A", ""}, 0);
  // Two flags agree with the names A and B; the empty name is not counted as a third group.
  AppendGroupRecord(run, "A");
  AppendGroupRecord(run, "B");
  // All four areas get the same path, so it is the empty name that sets T1 and T3 apart from the
  // two that are written.
  for (AreaRecord* area : run.areaTable) area->path = "/msg";
  SortAreas(run);
  EXPECT_FALSE(NumberAreas(run));
  EXPECT_EQ(Names(run), (std::vector<std::string>{"", "", "A01", "B01"}));
  // It takes no division: A's areas stay A's.
  WrittenFile written = DecideWrittenFile(run);
  // ASSERT and not EXPECT, as the lines below index into the list.
  ASSERT_EQ(written.skipped.size(), 2u);
  EXPECT_EQ(written.skipped[0].area->tag, "T1");
  EXPECT_EQ(written.skipped[1].area->tag, "T3");
  EXPECT_EQ(written.skipped[0].reason, SkipReason::kMissingBase);
  ASSERT_EQ(written.divisions.size(), 2u);
  EXPECT_EQ(written.divisions[0].group->flag, "A");
  EXPECT_EQ(written.areas[0]->tag, "T2");
  EXPECT_EQ(written.divisions[1].group->flag, "B");
}

// Inside this test Names is a list type and hides the function Names above.
TEST(NumberAreasTest, GivesBothSidesWhenTheGroupCountsDiffer) {
  using Names = std::vector<std::string>;
  struct Case {
    Names names;
    Names flags;
    bool differ;
    // Sorted: the distinct group names, and every flag.
    Names areaGroupNames;
    Names groupFlags;
  };
  // Distinct area names are weighed against all flags: L, A, F, L makes three against two flags,
  // and A makes one against A, B, A, which counts as three. Where the counts agree, both expected
  // lists stay empty and are not compared.
  const Case cases[] = {
      {{"A"}, {}, true, {"A"}, {}},
      {{}, {"A"}, true, {}, {"A"}},
      {{}, {}, false, {}, {}},
      {{"A", "A", "B"}, {"B", "A"}, false, {}, {}},
      {{"L", "A", "F", "L"}, {"L", "F"}, true, {"A", "F", "L"}, {"F", "L"}},
      // A flag given twice counts twice, and stands twice.
      {{"A"}, {"A", "B", "A"}, true, {"A"}, {"A", "A", "B"}},
      // Whole names count: AB and AC are two, though one letter.
      {{"AC", "AB"}, {"A"}, true, {"AB", "AC"}, {"A"}},
  };
  for (const Case& c : cases) {
    RunState run = RunWithAreaNames(c.names, c.flags);
    SortGroups(run);
    SortAreas(run);
    std::optional<GroupCountMismatch> mismatch = NumberAreas(run);
    ASSERT_EQ(mismatch.has_value(), c.differ)
        << c.names.size() << " areas, " << c.flags.size() << " groups";
    // Agreeing counts give an empty optional, which must not be dereferenced below.
    if (!mismatch) continue;
    EXPECT_EQ(mismatch->areaGroupNames, c.areaGroupNames) << c.names.size();
    EXPECT_EQ(mismatch->groupFlags, c.groupFlags) << c.flags.size();
  }
}

}  // namespace
}  // namespace tarvelo
