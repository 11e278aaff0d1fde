#include "readers/fidoconfig/hpt_keywords.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "readers/fidoconfig/hpt_keyword_table.h"

namespace tarvelo {
namespace {

// The look-up is a binary search.
TEST(HptKeywordsTest, TheTableIsSorted) {
  const std::span<const std::string_view> table = HptKeywordTable();
  EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));
  EXPECT_EQ(std::adjacent_find(table.begin(), table.end()), table.end());
}

TEST(HptKeywordsTest, KnownWords) {
  struct Case {
    const char* word;
    bool known;
  };
  const Case cases[] = {
      // The first and the last of the table, in any case.
      {"AccessGrp", true},
      {"writeonly", true},
      {"ECHOAREA", true},
      {"Inbound", true},
      {"robotNames", true},
      {"", true},  // a line its variables leave empty
      // The robot's own settings of a keyword.
      {"areafixFromName", true},
      {"FileFixPwd", true},
      {"areafix", true},
      {"areafixWibble", false},
      {"areafi", false},
      // Read by hpt for Windows only.
      {"setConsoleTitle", false},
      // The preprocessor's words without what makes them its lines.
      {"if", false},
      {"commentChar", false},
      {"EchoAraa", false},
      {"Echo", false},
      {"EchoArea2", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsHptKeyword(c.word), c.known) << c.word;
  }
}

TEST(HptKeywordsTest, ReasonNamesTheAreaKeywordOfASlip) {
  struct Case {
    const char* word;
    const char* reason;
  };
  const Case cases[] = {
      {"EchoAraa", "unknown keyword \"EchoAraa\" (EchoArea?)"},
      {"ehcoarea", "unknown keyword \"ehcoarea\" (EchoArea?)"},
      {"EchoAreaDefault",
       "unknown keyword \"EchoAreaDefault\" "
       "(EchoAreaDefaults?)"},
      {"LoaclAreas", "unknown keyword \"LoaclAreas\" (LocalArea?)"},
      // Three slips, or far from every area keyword.
      {"EchAraaa", "unknown keyword \"EchAraaa\""},
      {"Wibble", "unknown keyword \"Wibble\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnknownKeywordReason(c.word), c.reason) << c.word;
  }
}

}  // namespace
}  // namespace tarvelo
