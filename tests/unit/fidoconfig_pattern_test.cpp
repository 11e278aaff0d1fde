/*
 * Tests three small readers of fidoconfig text one call at a time: pattern matching, address
 * parsing with its written form, and the comparison behind an if line. Each table pairs an input
 * with the result expected of Husky or hpt, odd ones included. Parsing and evaluating return an
 * optional, which is empty when the text holds no address or no comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "readers/fidoconfig/conditions.h"
#include "readers/fidoconfig/ftn_address.h"
#include "readers/fidoconfig/pattern.h"

namespace tarvelo {
namespace {

TEST(FidoConfigPatternTest, MatchesAsHuskyDoes) {
  struct Case {
    const char* text;
    const char* pattern;
    bool ignoreCase;
    bool matches;
  };
  // A pattern covers the whole text, so ru does not match ru.linux, and # takes one digit. The
  // long run of a lacks the final b and cannot match; a matcher that tried each split among the
  // stars would need a vast number of steps to find out.
  const Case cases[] = {
      {"ru.linux", "RU.*", true, true},
      {"ru.linux", "RU.*", false, false},
      {"ru.linux", "*.l?nux", true, true},
      {"ru.linux", "*nux*", true, true},
      {"ru.linux", "ru", true, false},
      {"", "*", true, true},
      {"464.talk", "###.*", true, true},
      {"46.talk", "###.*", true, false},
      {"b", "[abc]", true, true},
      {"B", "[abc]", true, false},  // a set takes no case
      {"d", "[!abc]", true, true},
      {"m", "[a-z]", false, true},
      {"]", "[]]", false, true},
      {"[x", "[x", false, true},  // no "]": the "[" stands for itself
      {"a*b", "a\\*b", false, true},
      {"axb", "a\\*b", false, false},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "*a*a*a*a*a*a*a*a*a*a*b", false,
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesConfigPattern(c.text, c.pattern, c.ignoreCase), c.matches)
        << c.text << " against " << c.pattern;
  }
}

TEST(FtnAddressTest, ReadsAndWritesAsHuskyDoes) {
  struct Case {
    const char* text;
    const char* written;  // "" when Husky finds no address
  };
  // Text behind the last number is ignored, point 0 is not written, and -1 comes out as 65535, its
  // value in 16 unsigned bits.
  const Case cases[] = {
      {"2:240/5", "2:240/5"},
      {" \t2:240/5.1@fidonet", "2:240/5.1"},
      {"2:240/5.0", "2:240/5"},
      {"2:240/5x", "2:240/5"},
      {"2:240/-1", "2:240/65535"},
      {"2:240", ""},
      {"240/5", ""},
      {"0:240/5", ""},
      {"2:32768/5", ""},
      {"99999999999999999999:1/1", ""},
      {"fidonet", ""},
  };
  for (const Case& c : cases) {
    std::optional<FtnAddress> address = ParseFtnAddress(c.text);
    EXPECT_EQ(address ? FtnAddressText(*address) : "", c.written) << c.text;
  }
}

TEST(FidoConfigConditionTest, AsHptsCodeReadsIt) {
  struct Case {
    const char* expression;
    bool holds;
  };
  // UNIX matches UN*, so =~ is false here, and "not" turns that into true.
  const Case cases[] = {
      {"UNIX == unix", true},
      {" UNIX==OS/2 ", false},
      {"UNIX != OS/2", true},
      {"not UNIX == unix", false},
      // A pattern's signs the other way round from the documentation.
      {"UNIX =~ UN*", false},
      {"UNIX =~ OS*", true},
      {"UNIX !~ un*", true},
      {"UNIX !~ OS*", false},
      {"not UNIX =~ UN*", true},
      // The sign is the first outside double quotes.
      {"\"a==b\" == \"a==b\"", true},
      {"\"a\\\"==\" == x", false},
  };
  for (const Case& c : cases) {
    std::optional<ConditionTruth> truth = EvaluateCondition(c.expression);
    // The value is read on the next line, so a missing one has to end the test here.
    ASSERT_TRUE(truth.has_value()) << c.expression;
    EXPECT_EQ(truth->holds, c.holds) << c.expression;
  }
  EXPECT_EQ(EvaluateCondition("a =~ b")->sign, "=~");
  // No sign at all, or one inside quotes only, gives no result instead of a false one.
  EXPECT_FALSE(EvaluateCondition("UNIX").has_value());
  EXPECT_FALSE(EvaluateCondition("\"a==b\"").has_value());
}

}  // namespace
}  // namespace tarvelo
