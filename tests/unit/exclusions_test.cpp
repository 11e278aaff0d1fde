/*
 * Tests how areas are left out by name or tag: the pattern match itself, the search that holds
 * SKIPTAG patterns to a table of areas, and the report of entries that took nothing. The search
 * returns the areas with the pattern that took each, and a flag per pattern. The report accepts
 * such flags, so that entries already settled need not be tried again.
 */
#include "output/exclusions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/parallel.h"

namespace tarvelo {
namespace {

TEST(MatchesTagPatternTest, StarForAnyRunQuestionMarkForOneAnyCase) {
  struct Case {
    const char* tag;
    const char* pattern;
    bool matches;
  };
  // The pattern has to cover the whole tag. ABCD against A*BC*CD fails because BC and CD would
  // have to share the one C; ABCCD has a C for each.
  const Case cases[] = {
      {"FIDO.GER", "FIDO.GER", true},
      {"fido.ger", "FIDO.GER", true},
      {"FIDO.GER", "fido.*", true},
      {"FIDO.", "FIDO.*", true},  // a run of none
      {"FIDO", "FIDO.*", false},
      {"FIDO.GER", "*.GER", true},
      {"GER.FIDO.GER", "*.GER", true},
      {"FIDO.GERMAN", "*.GER", false},
      {"FIDO.GER", "FIDO.GE?", true},
      {"FIDO.GE", "FIDO.GE?", false},
      {"FIDO.GERX", "FIDO.GE?", false},
      {"R50.SYSOP", "*.*", true},
      {"ABC", "*", true},
      {"", "*", true},
      {"", "?", false},
      {"AXBXC", "A*B*C", true},
      {"AXBXBC", "A*BC", true},  // the star's run found past a false start
      {"AXBXB", "A*BC", false},
      {"PYTHON", "F21", false},
      {"\xe4RGER", "\xc4RGER", false},  // case is a to z alone
      {"A*B", "a*b", true},
      // The pieces between the stars: in order, and none over another.
      {"ABC", "AB*BC", false},
      {"ABBC", "AB*BC", true},
      {"AA", "A*A", true},
      {"A", "A*A", false},
      {"XY", "*X*Y*", true},
      {"YX", "*X*Y*", false},
      {"AXBYC", "*X*Y*", true},
      {"ABCD", "A*BC*CD", false},
      {"ABCCD", "A*BC*CD", true},
      {"AB", "A**B", true},
      {"", "**", true},
      {"", "*?*", false},
      {"Q", "*?*", true},
      {"NETA.ECHO.AREA0999999", "*.ECHO.AREA0999999", true},
      {"NETA.ECHO.AREA0099999", "*.ECHO.AREA0999999", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesTagPattern(c.tag, ReadTagPattern(c.pattern)), c.matches)
        << c.tag << " ~ " << c.pattern;
  }
}

TEST(FindTagSkipsTest, EveryPatternHeldToEveryTagOnAnyNumberOfThreads) {
  RunState run;
  for (int i = 0; i < 3000; ++i) {
    AreaRecord& area = AppendAreaRecord(run);
    // Tag number and table index are the same, so an expected index such as 199 stands for
    // NET.AREA199.
    area.tag = KeepText(run.areaTexts, "NET.AREA" + std::to_string(i));
  }
  // Takes NET.AREA100 to NET.AREA199, which is 100 areas; with NET.AREA2999 from the third pattern
  // the total is 101.
  AppendSkipTag(run, "net.area1??", 1);
  AppendSkipTag(run, "*.AREA15?", 2);  // only areas the first one takes
  AppendSkipTag(run, "*.AREA2999", 3);
  AppendSkipTag(run, "NOSUCH.*", 4);
  const std::vector<TagPattern> patterns = ReadTagPatterns(run.skipTagTable);
  for (std::size_t threads : {1u, 4u}) {
    SetPhaseThreadsForTesting(1, threads);
    const TagSkips skips = FindTagSkips(run.areaTable, patterns);
    // Ends the test on a wrong size, because the lines below index up to 100.
    ASSERT_EQ(skips.areas.size(), 101u) << threads;
    EXPECT_EQ(skips.areas[0].at, 100u) << threads;
    EXPECT_EQ(skips.areas[0].pattern, 0u) << threads;
    EXPECT_EQ(skips.areas[99].at, 199u) << threads;
    EXPECT_EQ(skips.areas[100].at, 2999u) << threads;
    EXPECT_EQ(skips.areas[100].pattern, 2u) << threads;
    // The second pattern counts as matched although its areas, 150 to 159, are credited to the
    // first.
    EXPECT_EQ(skips.matched, (std::vector<bool>{true, true, true, false}))
        << threads;
  }
  // The thread setting is not an argument of FindTagSkips but state outside the call, so it is set
  // once more when the loop is done.
  SetPhaseThreadsForTesting(0, 0);
}

TEST(FindUnmatchedExclusionsTest, HoldsTheOpenEntriesToTheAreasInLineOrder) {
  RunState run;
  AreaRecord& talk = AppendAreaRecord(run);
  talk.name = "F01";
  AreaRecord& nameless = AppendAreaRecord(run);
  nameless.tag = "R50.SYSOP";
  AppendExclude(run, "F01", 2);
  AppendExclude(run, "PYTHON", 6);
  AppendExclude(run, "F*", 7);
  AppendSkipTag(run, "r50.*", 4);
  AppendSkipTag(run, "F21", 3);

  // Flattens the result to "KEYWORD value@line " per entry, so one comparison covers content and
  // order.
  auto told = [](const std::vector<UnmatchedExclusion>& unmatched) {
    std::string text;
    for (const UnmatchedExclusion& u : unmatched) {
      text += std::string(u.keyword) + " " + std::string(u.value) + "@" +
              std::to_string(u.line) + " ";
    }
    return text;
  };
  EXPECT_EQ(told(FindUnmatchedExclusions(run, {}, {true, false})),
            "SKIPTAG F21@3 EXCLUDE PYTHON@6 ");
  // An entry known to match is not held to the areas again.
  EXPECT_EQ(
      told(FindUnmatchedExclusions(run, {false, true, false}, {true, false})),
      "SKIPTAG F21@3 ");
  RunState none;
  EXPECT_TRUE(FindUnmatchedExclusions(none, {}, {}).empty());
}

}  // namespace
}  // namespace tarvelo
