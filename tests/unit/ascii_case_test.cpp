#include "model/ascii_case.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvelo {
namespace {

TEST(UpperCaseTextTest, ChangesOnlyAtoZ) {
  EXPECT_EQ(UpperCaseText("abc xyz ABC 09 {`}"), "ABC XYZ ABC 09 {`}");
  EXPECT_EQ(UpperCaseText("\xe4\x84\xff\t"), "\xe4\x84\xff\t");
  std::string all(255, 'q');
  EXPECT_EQ(UpperCaseText(all), std::string(255, 'Q'));
}

TEST(EqualIgnoringCaseTest, PassesOverTheCaseOfAtoZAlone) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  const Case cases[] = {
      {"FidoNet", "FIDONET", true},
      {"fidonet", "FidoNet", true},
      {"", "", true},
      {"Fido", "FidoNet", false},
      {"\xe4", "\xc4", false},  // a-umlaut in Latin-1 is no letter here
      {"[", "{", false},        // 32 apart, but no letters
      {"@", "`", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EqualIgnoringCase(c.a, c.b), c.equal) << c.a << " " << c.b;
  }
  EXPECT_TRUE(EndsWithIgnoringCase("/bbs/areas.TOML", ".toml"));
  EXPECT_FALSE(EndsWithIgnoringCase("toml", ".toml"));
  EXPECT_FALSE(EndsWithIgnoringCase("areas.tom", ".toml"));
}

}  // namespace
}  // namespace tarvelo
