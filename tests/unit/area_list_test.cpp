/*
 * Feeds short area list texts to the reader and compares the records that land in the run. A run
 * is first given its access keys and levels, then the text is read, and the tests look at
 * `areaCount` and `areaTable`, or ask LookUpAreaAccess directly. The tables of cases fix how the
 * columns of a line are cut, which access entry a flag picks, and what happens to lines that are
 * no area lines. No tosser configuration is read here, so no area has a path of its own.
 */
#include "readers/area_list/area_list.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvelo {
namespace {

// A run whose configuration gave these access entries.
RunState RunWithAccess(std::vector<std::string> keys,
                       std::vector<std::string> levels) {
  RunState run;
  // The order of the entries is kept on purpose: where several match one flag, the later one wins.
  for (const std::string& key : keys) AppendAccessKey(run, key);
  for (const std::string& level : levels) AppendAccessLevel(run, level);
  return run;
}

// The records view the list's text: the run keeps a copy of it.
void ReadLines(RunState& run, const std::string& text) {
  ReadAreaList(KeepText(run.areaTexts, text), run);
}

TEST(AreaListTest, ReadsTheWorkedExample) {
  RunState run = RunWithAccess({"SYS AB", "REG C"}, {"REG Privil"});
  ReadLines(run,
            "ECHOAREA   GER.TALK  A \"Allgemeine Diskussion\"\r\n"
            "echoarea NET.SYSOPS A ^SYS \"Nur fuer Sysops\"\r\n"
            "ECHOAREA LOCAL.REG B ^REG \"\"\r\n");
  // With no tosser file read, no area has been given a path, so all three must come out with the
  // path "[!]".
  MarkAreasNotFound(run);
  // The loop below indexes the table up to 2, so a wrong count has to end the test here.
  ASSERT_EQ(run.areaCount, 3);
  struct Want {
    const char *tag, *name, *access, *description;
  };
  // A key yields a slash and the rest of its entry, so "SYS AB" gives "/AB"; a level yields the
  // rest alone. REG stands in both lists and the level wins, hence "Privil" and not "/C". The
  // empty quotes of LOCAL.REG give the default description.
  const Want want[] = {
      {"GER.TALK", "A", "", "Allgemeine Diskussion"},
      {"NET.SYSOPS", "A", "/AB", "Nur fuer Sysops"},
      {"LOCAL.REG", "B", "Privil", "Keine Beschreibung verfuegbar"},
  };
  for (int i = 0; i < 3; ++i) {
    const AreaRecord& area = *run.areaTable[i];
    EXPECT_EQ(area.tag, want[i].tag) << i;
    EXPECT_EQ(area.name, want[i].name) << i;
    EXPECT_EQ(area.access, want[i].access) << i;
    EXPECT_EQ(area.description, want[i].description) << i;
    EXPECT_EQ(area.path, "[!]") << i;
  }
}

struct LineCase {
  const char* label;
  std::string line;
  // Expected record; tag nullptr: the line is passed over.
  const char* tag = nullptr;
  const char* name = nullptr;
  const char* access = nullptr;
  const char* description = nullptr;
};

TEST(AreaListTest, ScansTheColumnsOfOneLine) {
  const char* kNone = "Keine Beschreibung verfuegbar";
  // The keyword is eight letters, and what follows it is cut into words without asking for a
  // blank. In "ECHOAREAS X A" the "S" is therefore the tag and "X" the group word, and since "A"
  // is then neither a caret nor a quote, the description falls back to the default. The default
  // also replaces a single blank inside quotes, while two blanks or a tab are kept as they stand.
  const LineCase cases[] = {
      // Whites in front of the keyword are passed over, as the manager
      // passes them over.
      {"leading blank", " ECHOAREA X A \"d\"", "X", "A", "", "d"},
      {"leading blanks and tabs", " \t \tEchoArea X A\t\"d\"", "X", "A", "",
       "d"},
      {"column 9 of the keyword starts the tag", "\tECHOAREAS X A \"d\"", "S",
       "X", "", "Keine Beschreibung verfuegbar"},
      {"comment", "; ECHOAREA X A \"d\"", nullptr},
      {"indented comment", "\t; ECHOAREA X A \"d\"", nullptr},
      {"only whites", " \t ", nullptr},
      {"empty line", "", nullptr},
      {"short line", "ECHOARE", nullptr},
      {"any case", "EchoArea Mixed.Tag grp \"Desc\"", "Mixed.Tag", "grp", "",
       "Desc"},
      {"column 9 starts the tag", "ECHOAREAS X A \"d\"", "S", "X", "",
       "Keine Beschreibung verfuegbar"},
      {"group word cut to 5", "ECHOAREA T Gruppe2 \"d\"", "T", "Grupp", "",
       "d"},
      // Whites are blanks and tabs, any number of them.
      {"tab before the tag", "ECHOAREA\tT A \"d\"", "T", "A", "", "d"},
      {"the manager's own line", "EchoArea FIDO.TECH   F\t\"Technik\"\t",
       "FIDO.TECH", "F", "", "Technik"},
      {"the manager's line without description", "EchoArea FIDO.RANDOM F\t",
       "FIDO.RANDOM", "F", "", kNone},
      {"the manager's flags behind the quote",
       "EchoArea T F\t\"d\"\t-l5 2:240/1", "T", "F", "", "d"},
      {"two blanks before the quote", "ECHOAREA T A  \"d\"", "T", "A", "", "d"},
      {"caret behind two blanks", "ECHOAREA T A  ^SYS \"d\"", "T", "A", "/AB",
       "d"},
      {"two blanks behind the flag", "ECHOAREA T A ^SYS  \"d\"", "T", "A",
       "/AB", "d"},
      {"tab behind the flag is its blank", "ECHOAREA T A ^SYS\t\"d\"", "T", "A",
       "/AB", "d"},
      {"no quote: no description", "ECHOAREA X A xy", "X", "A", "", kNone},
      {"single quotes are no quotes", "ECHOAREA X A 'x'", "X", "A", "", kNone},
      {"a tab inside quotes is kept", "ECHOAREA T A \"\t\"", "T", "A", "",
       "\t"},
      {"one blank inside quotes", "ECHOAREA T A \" \"", "T", "A", "", kNone},
      {"two blanks inside quotes", "ECHOAREA T A \"  \"", "T", "A", "", "  "},
      {"blanks kept at the ends", "ECHOAREA T A \" d \"", "T", "A", "", " d "},
      {"remark behind the quote", "ECHOAREA T A \"d\" remark \"x\"", "T", "A",
       "", "d"},
      {"flag case counts", "ECHOAREA T A ^sys \"d\"", "T", "A", "", "d"},
      {"flag without blank matches prefixes", "ECHOAREA T A ^SYS\"d\"", "T",
       "A", "/X Q", "d"},
      {"flag word alone", "ECHOAREA T A ^BARE\"d\"", "T", "A", "/", "d"},
      {"no tag", "ECHOAREA     ", nullptr},
      {"no group word", "ECHOAREA TAG   ", nullptr},
      {"no description", "ECHOAREA T A", "T", "A", "", kNone},
      {"unclosed description", "ECHOAREA T A \"runs to the end", "T", "A", "",
       "runs to the end"},
      {"access part to the end", "ECHOAREA T A ^SYS", "T", "A", "/X Q", kNone},
      // An empty flag text names no entry, though every entry begins with it.
      {"caret at the end", "ECHOAREA T A ^", "T", "A", "", kNone},
      {"only an opening quote", "ECHOAREA T A \"", "T", "A", "", kNone},
  };
  for (const LineCase& c : cases) {
    // The flag text includes the blank that ends it. "^SYS " matches "SYS AB" alone and gives
    // "/AB"; "^SYS" run straight into the quote is three characters long, matches "SYSX Q" too,
    // and the later entry gives "/X Q". BARE has nothing behind the flag, which leaves the slash
    // by itself.
    RunState run = RunWithAccess({"SYS AB", "SYSX Q", "BARE"}, {});
    ReadLines(run, c.line);
    // Rows without a tag leave the other expected fields null as well, so they must be done with
    // before any field is compared.
    if (!c.tag) {
      EXPECT_EQ(run.areaCount, 0) << c.label;
      continue;
    }
    ASSERT_EQ(run.areaCount, 1) << c.label;
    const AreaRecord& area = *run.areaTable[0];
    EXPECT_EQ(area.tag, c.tag) << c.label;
    EXPECT_EQ(area.name, c.name) << c.label;
    EXPECT_EQ(area.access, c.access) << c.label;
    EXPECT_EQ(area.description, c.description) << c.label;
  }
}

TEST(AreaListTest, LooksUpKeysThenLevelsLaterEntryWinning) {
  struct Case {
    std::vector<std::string> keys, levels;
    const char* flag;
    const char* access;
  };
  // Blanks left in front of the rest are dropped, so "SYS   AB" gives "/AB". Levels are looked at
  // after keys: a matching level replaces the key's result even with an empty text, as in the
  // fourth row, and a level that does not match leaves "/A" standing.
  const Case cases[] = {
      {{"SYS   AB"}, {}, "SYS ", "/AB"},
      {{"SYS A", "SYS B"}, {}, "SYS ", "/B"},
      {{"SYS A"}, {"SYS Lvl"}, "SYS ", "Lvl"},
      {{"SYS A"}, {"SYS"}, "SYS", ""},
      {{"SYS A"}, {"OTHER Lvl"}, "SYS ", "/A"},
      {{"SYS"}, {}, "SYS ", ""},  // the entry is shorter than the flag text
      {{}, {}, "SYS ", ""},
      {{"SYS A", "BARE"}, {"PRIV Privil"}, "", ""},  // no flag text at all
  };
  for (const Case& c : cases) {
    RunState run = RunWithAccess(c.keys, c.levels);
    EXPECT_EQ(LookUpAreaAccess(run, c.flag), c.access) << c.flag;
  }
}

TEST(AreaListTest, KeepsEveryLineOfAFullLengthAndDuplicates) {
  RunState run;
  // The text before the description is 14 characters, so 14 + 240 + 1 for the closing quote makes
  // 255.
  std::string full = "ECHOAREA T A \"" + std::string(240, 'd') + "\"";
  ASSERT_EQ(full.size(), 255u);
  // One text mixes a CR LF end, an LF end and a last line without any end; the repeated tag still
  // gets a record per line.
  ReadLines(run, full + "\r\nECHOAREA T A \"x\"\nECHOAREA T A \"x\"");
  ASSERT_EQ(run.areaCount, 3);
  EXPECT_EQ(run.areaTable[0]->description, std::string(240, 'd'));
  EXPECT_EQ(run.areaTable[2]->tag, "T");
}

TEST(AreaListTest, NoAreaLinesLeaveTheTableEmpty) {
  RunState run;
  ReadLines(run, "; nothing\r\n\r\nAREA X\r\n");
  // Marking runs over an empty table here and must not add an entry to it.
  MarkAreasNotFound(run);
  EXPECT_EQ(run.areaCount, 0);
  EXPECT_TRUE(run.areaTable.empty());
}

}  // namespace
}  // namespace tarvelo
