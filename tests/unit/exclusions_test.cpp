#include "output/exclusions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvelo {
namespace {

TEST(MatchesTagPatternTest, StarForAnyRunQuestionMarkForOneAnyCase) {
  struct Case {
    const char* tag;
    const char* pattern;
    bool matches;
  };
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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesTagPattern(c.tag, c.pattern), c.matches)
        << c.tag << " ~ " << c.pattern;
  }
}

TEST(FindUnmatchedExclusionsTest,
     HoldsOnlyTheOpenEntriesToTheAreasInLineOrder) {
  RunState run;
  AreaRecord& talk = AppendAreaRecord(run);
  talk.name = "F01";
  talk.tag = "FIDO.TALK";
  AreaRecord& nameless = AppendAreaRecord(run);
  nameless.tag = "R50.SYSOP";
  AppendExclude(run, "F01", 2);
  AppendExclude(run, "PYTHON", 6);
  AppendSkipTag(run, "r50.*", 4);
  AppendSkipTag(run, "F21", 3);
  AppendSkipTag(run, "FIDO.?", 8);

  auto told = [](const std::vector<UnmatchedExclusion>& unmatched) {
    std::string text;
    for (const UnmatchedExclusion& u : unmatched) {
      text += std::string(u.keyword) + " " + std::string(u.value) + "@" +
              std::to_string(u.line) + " ";
    }
    return text;
  };
  // An area without a name is still one a tag can match.
  EXPECT_EQ(told(FindUnmatchedExclusions(run, {})),
            "SKIPTAG F21@3 EXCLUDE PYTHON@6 SKIPTAG FIDO.?@8 ");
  // An entry known to match is not held to the areas again.
  EXPECT_EQ(
      told(FindUnmatchedExclusions(run, {false, true, false, false, false})),
      "SKIPTAG F21@3 SKIPTAG FIDO.?@8 ");
  RunState none;
  EXPECT_TRUE(FindUnmatchedExclusions(none, {}).empty());
}

}  // namespace
}  // namespace tarvelo
