// The values of a previous areas.toml, read as the fork's loader reads them
// or refused as it refuses them; and where TOML and the loader agree, read
// as a TOML parser reads them.

#include "readers/last_night/toml_values.h"

#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <optional>
#include <string>

#include "readers/last_night/areas_toml.h"
#include "readers/last_night/kept_settings.h"

namespace tarvelo {
namespace {

TEST(TomlValueProblemTest, TheLoadersFormsAreReadAndOthersRefused) {
  constexpr std::string_view kRead;
  constexpr std::string_view kNotRead = "a value the BBS does not read";
  constexpr std::string_view kSingle =
      "a string in single quotes, which the BBS does not read";
  constexpr std::string_view kTriple =
      "a string in three double quotes, which the BBS reads as an empty one";
  constexpr std::string_view kOverLines =
      "a value that goes on over the next lines, which the BBS does not read";
  struct Case {
    std::string value;
    std::string_view problem;
    // The string the loader reads; for the forms TOML reads alike, toml++
    // must read the same.
    std::string text;
    bool sameInToml;
  } cases[] = {
      // Strings in double quotes, with the loader's escapes.
      {"\"FidoNet\"", kRead, "FidoNet", true},
      {"\"\"", kRead, "", true},
      {"\"C:\\\\MSG \\\"x\\\"\\t\\n\"", kRead, "C:\\MSG \"x\"\t\n", true},
      {"\"\\x41\\x7a\"", kRead, "Az", false},  // TOML has no \x
      {"\"\\u00e9\"", kRead, "u00e9", false},  // the loader reads no \u
      {"\"\\q\"", kRead, "q", false},          // nor refuses an escape
      {"\"Gr\x81\xe1\x65\"", kRead, "Gr\x81\xe1\x65", false},  // CP437
      {"\"unclosed", kRead, "unclosed", false},
      {"\"a\" and more", kRead, "a", false},  // the rest is passed over
      {"'FidoNet'", kSingle, "", false},
      {"'''FidoNet'''", kSingle, "", false},
      {"\"\"\"FidoNet\"\"\"", kTriple, "", false},
      // Numbers as strtol reads them, true and false.
      {"0", kRead, "", true},
      {"-17", kRead, "", true},
      {"+7", kRead, "", true},
      {"3.14", kRead, "", false},
      {"1979-05-27", kRead, "", false},
      {"1_000", kRead, "", false},
      {"0x1F", kRead, "", false},
      {"inf", kNotRead, "", false},
      {".5", kNotRead, "", false},
      {"true", kRead, "", true},
      {"false", kRead, "", true},
      {"True", kNotRead, "", false},
      {"truex", kNotRead, "", false},
      {"FidoNet", kNotRead, "", false},
      {"", kNotRead, "", false},
      // Arrays of one kind, told by the first element, on one line.
      {"[\"Squish\", \"Echo\", \"Pub\"]", kRead, "", true},
      {"[]", kRead, "", true},
      {"[1, -2, 3,]", kRead, "", true},
      {"[{a = 1}, {b = \"x\", c = [2]}]", kRead, "", true},
      {"[\"a\" \"b\"]", kRead, "", false},
      {"[true]", kNotRead, "", false},
      {"[1.5, 2]", kNotRead, "", false},
      {"[\"a\", 1]", kNotRead, "", false},
      {"[[1], [2]]", kNotRead, "", false},
      {"['a']", kSingle, "", false},
      {"[", kOverLines, "", false},
      {"[ ", kOverLines, "", false},
      // Inline tables of bare keys.
      {"{a = 1, b-c_2 = \"x\", d = {e = true}}", kRead, "", true},
      {"{}", kRead, "", true},
      {"{\"a\" = 1}", kNotRead, "", false},
      {"{a.b = 1}", kNotRead, "", false},
      {"{a = 'x'}", kSingle, "", false},
      {std::string(3000, '{'), kNotRead, "", false},  // deeper than a line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TomlValueProblem(c.value), c.problem) << c.value;
    if (!c.problem.empty() || c.value.empty() || c.value[0] != '"') continue;
    EXPECT_TRUE(IsTomlStringValue(c.value)) << c.value;
    EXPECT_EQ(TomlValueText(c.value), c.text) << c.value;
    if (!c.sameInToml) continue;
    toml::table table = toml::parse("v = " + c.value);
    EXPECT_EQ(table["v"].value_or(std::string("<none>")), c.text) << c.value;
  }
  // Every form read as TOML reads it parses as TOML.
  for (const Case& c : cases) {
    if (!c.sameInToml) continue;
    EXPECT_NO_THROW(toml::parse("v = " + c.value)) << c.value;
  }
}

// A kept value as the loader reads it, for a key that takes a number or a
// string: a value of the other kind is not the loader's.
TEST(ReadFixedValueTest, ReadsWhatTheLoaderReadsForTheKeysKind) {
  struct Case {
    std::string value;
    bool number;
    std::optional<std::string> read;
  } cases[] = {
      {"100", true, "100"},
      {"+30", true, "30"},
      {"-7 # days", true, "-7"},
      {"3.14", true, "3"},
      {"1_000", true, "1"},
      // strtol stops at the bounds of a long; the loader keeps an int of it.
      {"4294967396", true, "100"},
      {"99999999999999999999", true, "-1"},
      {"\"100\"", true, std::nullopt},
      {"true", true, std::nullopt},
      {"\"FIDO\\x41\\u00e9\"", false, "FIDOAu00e9"},
      {"\"open", false, "open"},
      {"5", false, std::nullopt},
      {"[\"a\"]", false, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadFixedValue(c.value, c.number), c.read) << c.value;
  }
}

// The merge refuses a file the loader refuses, naming the line and why;
// comments behind values are no part of them.
TEST(ReadKeptAreasTomlTest, RefusesWhatTheLoaderRefuses) {
  struct Case {
    std::string text;
    std::size_t badLine;
    std::string problem;
  } cases[] = {
      {"[[division]]\nkey = \"Haus\" # the sysop's\nlevel = 0 # none\n", 0, ""},
      {"[[area]]\ntag = \"A#B\"  # a hash in a string\n", 0, ""},
      {"[[division]]\nname = 'FidoNet'\nkey = 'FidoNet'\n", 2,
       "a string in single quotes, which the BBS does not read"},
      {"[[area]]\ntag = \"X\"\nstyle = [\"Squish\",\n  \"Echo\"]\n", 4,
       "not a table header, key = value, comment or blank line"},
      {"[[division]]\nkey = 5\n", 2,
       "the BBS reads key only as a string in double quotes"},
      {"[[area]]\nname = \"A01\"\ndivision = []\ntag = true\n", 3,
       "the BBS reads division only as a string in double quotes"},
      {"[[area]]\ntag = \"T\"\npath = 1\n[[area]]\nname = 2\n", 3,
       "the BBS reads path only as a string in double quotes"},
      {"[other]\nkey = 5\ntag = 1\n", 0, ""},  // not the loader's tables
      {"x = \"" + std::string(4089, 'y') + "\"\n", 0, ""},
      {"x = \"" + std::string(4090, 'y') + "\"\n", 1,
       "a line longer than the 4095 characters the BBS reads"},
  };
  for (const Case& c : cases) {
    KeptTables kept = ReadKeptAreasToml(c.text, {});
    EXPECT_EQ(kept.badLine, c.badLine) << c.text.substr(0, 80);
    EXPECT_EQ(kept.badProblem, c.problem) << c.text.substr(0, 80);
  }
}

}  // namespace
}  // namespace tarvelo
