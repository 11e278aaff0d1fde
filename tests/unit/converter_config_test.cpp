/*
 * Reads configuration texts from memory through ReadConverterConfig and checks two results: the
 * settings and tables left in RunState, and the warnings it returns. Tests of the values go
 * through ReadConfig, which drops the warnings; tests of the warnings call the reader themselves
 * and compare the joined text. Much of what is pinned down comes from the way a line is searched:
 * a keyword may be found inside another keyword's value, and group keywords act on the group made
 * last, so the order of the lines matters. The last test stands apart and checks how RaiseCounter
 * behaves at its limit.
 */
#include "readers/converter_config/converter_config.h"

#include <gtest/gtest.h>

#include <string>

#include "model/run_error.h"

namespace tarvelo {
namespace {

// Starts from a fresh RunState on each call, so nothing carries over between two calls in one
// test. The returned warnings are ignored here; the name "tarvelo.cfg" matters to them and to
// filesNotAsWritten.
RunState ReadConfig(const std::string& text) {
  RunState run;
  LineSource in = LineSourceFromText(text);
  ReadConverterConfig(in, run, "tarvelo.cfg");
  return run;
}

// Fixes the starting values that other tests count from: excludeNext begins at 1 while the other
// counters begin at 0, and the group letter mode is on until a line turns it off.
TEST(ConverterConfigTest, EmptyFileChangesNothing) {
  RunState run = ReadConfig("");
  EXPECT_EQ(run.settings.areaListPath, "");
  EXPECT_EQ(run.settings.squishConfigPath, "");
  EXPECT_EQ(run.settings.controlFilePath, "");
  EXPECT_EQ(run.settings.mainAddress, "");
  EXPECT_TRUE(run.settings.groupLetterMode);
  EXPECT_EQ(run.excludeNext, 1);
  EXPECT_EQ(run.groupCount, 0);
  EXPECT_EQ(run.accessKeyCount, 0);
  EXPECT_EQ(run.accessLevelCount, 0);
}

// Keywords count in either case, and the later SQAVERWPATH replaces the earlier one. A ";" makes a
// comment just in the first column: behind a value it stays part of that value, and behind a blank
// the EXCLUDE is still read.
TEST(ConverterConfigTest, ReadsSettingsAndTables) {
  RunState run = ReadConfig(
      "; a comment SQAVERWPATH ignored\r\n"
      "SQAVERWPATH first\r\n"
      "sqaverwpath C:\\Second\\Areas.BBS\r\n"
      "SQUISHPATH D:\\SQ\\SQ.CFG ; remark\r\n"
      "MSGAREACTL D:\\MAX\\MSGAREA.CTL\r\n"
      "MAINADDRESS 2:240/1\r\n"
      " ; EXCLUDE X99\r\n"
      "EXCLUDE LONGNAME1234\r\n"
      "ACCESSKEY SYS AB\r\n"
      "ACCESSKEY SYS AB\r\n"
      "ACCESSLEVEL REG Privil\r\n");
  EXPECT_EQ(run.settings.areaListPath, "C:\\Second\\Areas.BBS");
  EXPECT_EQ(run.settings.squishConfigPath, "D:\\SQ\\SQ.CFG ; remark");
  EXPECT_EQ(run.settings.controlFilePath, "D:\\MAX\\MSGAREA.CTL");
  EXPECT_EQ(run.settings.mainAddress, "2:240/1");
  // A line that begins with a blank is no comment.
  EXPECT_EQ(run.excludeTable, (std::vector<std::string>{"X99", "LONGNAME"}));
  // One more than the two entries, as it starts at 1: it names the next place and is no count.
  // LONGNAME1234 above was kept as its first 8 characters.
  EXPECT_EQ(run.excludeNext, 3);
  // Equal entries are both kept; the table does not drop duplicates.
  EXPECT_EQ(run.accessKeyTable, (std::vector<std::string>{"SYS AB", "SYS AB"}));
  EXPECT_EQ(run.accessKeyCount, 2);
  EXPECT_EQ(run.accessLevelTable, (std::vector<std::string>{"REG Privil"}));
  EXPECT_EQ(run.accessLevelCount, 1);
}

TEST(ConverterConfigTest, PathsRunToTheLinesEndOtherValuesToThe79th) {
  // 5 + 70 + 1 = 76 characters, so with a keyword in front and a file name behind, each path line
  // runs well past column 79.
  const std::string dir = "/srv/" + std::string(70, 'd') + "/";
  RunState run =
      ReadConfig("SQAVERWPATH " + dir + "areas.bbs\r\n" + "SQUISHPATH " + dir +
                 "squish.cfg\r\n" + "MSGAREACTL  " + dir + "areas.toml  \r\n" +
                 "GROUPFLAG A\r\nGROUPDESC " + dir + "desc\r\n");
  EXPECT_EQ(run.settings.areaListPath, dir + "areas.bbs");
  EXPECT_EQ(run.settings.squishConfigPath, dir + "squish.cfg");
  EXPECT_EQ(run.settings.controlFilePath, dir + "areas.toml");
  ASSERT_EQ(run.groupCount, 1);
  // "GROUPDESC " takes the first 10 columns, which leaves 69 characters of the value up to the
  // 79th. The "/" at the end of dir and the "desc" behind it are lost.
  EXPECT_EQ(run.groupTable[0]->description, dir.substr(0, 79 - 10));
}

// One line can set several things. In "GROUPDESC Regional origin areas" the description keeps the
// whole value, and ORIGIN, found within it, takes "areas" as well.
TEST(ConverterConfigTest, KeywordsAreFoundInsideOtherValues) {
  RunState run = ReadConfig(
      "GROUPFLAG A\r\n"
      "GROUPDESC Regional origin areas\r\n"
      "GROUPFLAG B GROUPDESC News\r\n"
      "GROUPDESC Excluded areas\r\n");
  ASSERT_EQ(run.groupCount, 2);
  const GroupRecord& a = *run.groupTable[0];
  EXPECT_EQ(a.flag, "A");
  EXPECT_EQ(a.description, "Regional origin areas");
  EXPECT_EQ(a.origin, "areas");
  const GroupRecord& b = *run.groupTable[1];
  // The flag's value runs on over the next keyword, "B GROUPDESC News", and is cut to 5
  // characters. The same line also sets the description to "News", which the line below then
  // replaces.
  EXPECT_EQ(b.flag, "B GRO");
  EXPECT_EQ(b.description, "Excluded areas");
  // EXCLUDE is found in the first seven letters of "Excluded", and what follows them, "d areas",
  // becomes the entry.
  EXPECT_EQ(run.excludeTable, (std::vector<std::string>{"d areas"}));
}

// FIDOCONFIG is held to a stricter rule than the older keywords, as the word is likely inside a
// path or a description. Behind SQUISHPATH or GROUPDESC it stays part of the value; blanks in
// front of it do no harm.
TEST(ConverterConfigTest, FidoConfigIsTakenWhereNoKeywordStandsBeforeIt) {
  RunState run = ReadConfig(
      "SQUISHPATH /home/fidoconfig/squish.cfg\r\n"
      "GROUPFLAG F\r\nGROUPDESC FidoConfig users\r\n");
  EXPECT_EQ(run.settings.squishConfigPath, "/home/fidoconfig/squish.cfg");
  EXPECT_EQ(run.settings.fidoConfigPath, "");
  run = ReadConfig("  fidoconfig /etc/fido/config\r\n");
  EXPECT_EQ(run.settings.fidoConfigPath, "/etc/fido/config");
}

// The keywords newer than every file's lines own the lines they lead: the
// older ones are not read inside their values, and nothing is told.
TEST(ConverterConfigTest, TheNewestKeywordsOwnTheLinesTheyLead) {
  RunState run = ReadConfig(
      "GROUPFLAG F\r\n"
      "SKIPTAG ORIGIN.*\r\n"
      "DEFAULTDESC No origin, EXCLUDEd from the list\r\n"
      "KEEPNAMES /bbs/groupdesc/names.txt\r\n"
      "GROUPDESC Local DEFAULTDESC Lokal\r\n");  // another keyword before it
  EXPECT_EQ(run.groupTable[0]->origin, "");
  EXPECT_EQ(run.groupTable[0]->description, "Local DEFAULTDESC Lokal");
  EXPECT_TRUE(run.excludeTable.empty());
  // ASSERT and not EXPECT, since the next line reads element 0 and must not run on an empty table.
  ASSERT_EQ(run.skipTagTable.size(), 1u);
  EXPECT_EQ(run.skipTagTable[0].pattern, "ORIGIN.*");
  EXPECT_EQ(run.settings.defaultDescription,
            "No origin, EXCLUDEd from the list");
  EXPECT_EQ(run.settings.namesPath, "/bbs/groupdesc/names.txt");
  // A GROUPDESC read out of the KEEPNAMES path would be overwritten by the last line and not show
  // in the description. This check catches it, because a keyword read inside a value puts the file
  // on this list.
  EXPECT_TRUE(run.filesNotAsWritten.empty());
}

TEST(ConverterConfigTest, GroupAccessFillsAnEmptyDivisionAccess) {
  struct Case {
    const char* lines;
    const char* divisionAccess;
    const char* groupAccess;
  };
  // GROUPACCESS fills the division access while that is empty, and DIVISIONACCESS sets it whatever
  // it holds. So with "a" and then "b" the division keeps "a" and the group ends with "b". The
  // last case shows both fields cut from 24 characters to 20.
  const Case cases[] = {
      {"GROUPACCESS a\r\n", "a", "a"},
      {"GROUPACCESS a\r\nDIVISIONACCESS d\r\n", "d", "a"},
      {"DIVISIONACCESS d\r\nGROUPACCESS a\r\n", "d", "a"},
      {"GROUPACCESS a\r\nGROUPACCESS b\r\n", "a", "b"},
      {"", "", ""},
      {"GROUPACCESS 123456789012345678901234\r\n", "12345678901234567890",
       "12345678901234567890"},
  };
  for (const Case& c : cases) {
    RunState run = ReadConfig(std::string("GROUPFLAG A\r\n") + c.lines);
    ASSERT_EQ(run.groupCount, 1) << c.lines;
    EXPECT_EQ(run.groupTable[0]->divisionAccess, c.divisionAccess) << c.lines;
    EXPECT_EQ(run.groupTable[0]->groupAccess, c.groupAccess) << c.lines;
  }
}

// Lines in front of the first group are lost, not saved up for it. The empty GROUPFLAG starts no
// group, so HiBit still goes to the first A; the second "GROUPFLAG A" makes a new record although
// the flag is the same.
TEST(ConverterConfigTest, GroupKeywordsActOnTheLastGroupOnly) {
  RunState run = ReadConfig(
      "GROUPDESC before any group\r\n"
      "GROUPACCESS nobody\r\n"
      "GROUPFLAG A\r\n"
      "GROUPFLAG\r\n"  // empty value: no group
      "EXTRASTYLE HiBit\r\n"
      "GROUPFLAG A\r\n"
      "ORIGIN Second A\r\n");
  ASSERT_EQ(run.groupCount, 2);
  EXPECT_EQ(run.groupTable[0]->description, "");
  EXPECT_EQ(run.groupTable[0]->groupAccess, "");
  EXPECT_EQ(run.groupTable[0]->extraStyle, "HiBit");
  EXPECT_EQ(run.groupTable[0]->origin, "");
  EXPECT_EQ(run.groupTable[1]->flag, "A");
  EXPECT_EQ(run.groupTable[1]->origin, "Second A");
}

TEST(ConverterConfigTest, GroupLetterStaysOnOnlyForTrue) {
  struct Case {
    const char* lines;
    bool mode;
  };
  // An empty value leaves the mode on, and a value other than TRUE turns it off, even "TRUE ;
  // yes", whose remark belongs to the value. The last case shows that a later TRUE does not turn
  // it on again.
  const Case cases[] = {
      {"GROUPLETTER true\r\n", true},
      {"GROUPLETTER True\r\n", true},
      {"GROUPLETTER TRUE\r\n", true},
      {"GROUPLETTER\r\n", true},
      {"GROUPLETTER FALSE\r\n", false},
      {"GROUPLETTER NO\r\n", false},
      {"GROUPLETTER TRUE ; yes\r\n", false},
      {"GROUPLETTER FALSE\r\nGROUPLETTER TRUE\r\n", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadConfig(c.lines).settings.groupLetterMode, c.mode) << c.lines;
  }
}

TEST(ConverterConfigTest, TablesKeepEveryEntry) {
  std::string text;
  for (int i = 0; i < 60; ++i) {
    text += "EXCLUDE X" + std::to_string(i) + "\r\n";
    text += "ACCESSKEY K" + std::to_string(i) + " k\r\n";
    text += "ACCESSLEVEL L" + std::to_string(i) + " l\r\n";
  }
  // All with the same flag, so this also shows that groups are not merged by flag.
  for (int i = 0; i < 2100; ++i) text += "GROUPFLAG G\r\n";
  RunState run = ReadConfig(text);
  // Entries are numbered from 0, so index 49 holds X49 and index 50 holds K50, while excludeNext
  // stands one above the 60 entries.
  EXPECT_EQ(run.excludeNext, 61);
  EXPECT_EQ(run.excludeTable.size(), 60u);
  EXPECT_EQ(run.excludeTable[49], "X49");
  EXPECT_EQ(run.accessKeyCount, 60);
  EXPECT_EQ(run.accessKeyTable[50], "K50 k");
  EXPECT_EQ(run.accessLevelCount, 60);
  EXPECT_EQ(run.groupCount, 2100);
  EXPECT_EQ(run.groupTable.size(), 2100u);
}

// Puts a line feed behind each warning, so an empty list gives "" and one comparison covers text,
// number and order of the warnings.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(ConverterConfigTest, TellsWhatTheFileHoldsButDoesNotSet) {
  // Lines 1 and 2 give both paths; the case's lines are 3 and on.
  const std::string paths = "SQAVERWPATH areas.bbs\r\nSQUISHPATH sq.cfg\r\n";
  const std::string at3 = "Warning: tarvelo.cfg line 3: ";
  const std::string at4 = "Warning: tarvelo.cfg line 4: ";
  struct Case {
    std::string lines;
    std::string warnings;
  };
  // A slip is told of when the first word is close to a keyword, and the line is still searched
  // for others: "GROUPDESK Excluded ORIGIN Box" sets EXCLUDE and ORIGIN and draws three warnings,
  // the slip first. A keyword found without a value, such as ORIGIN at the end of "ZORIGIN", sets
  // nothing and stays silent. In the case with 300 characters the long line is 3, "x" is 4 and the
  // slip is 5.
  const Case cases[] = {
      {"SQUISHPAHT sq.cfg\r\n",
       at3 + "\"SQUISHPAHT\" is no keyword (SQUISHPATH?); the line sets "
             "nothing\n"},
      {"   SquishPaht sq.cfg\r\n",
       at3 + "\"SquishPaht\" is no keyword (SQUISHPATH?); the line sets "
             "nothing\n"},
      {"GROUPFLAG A\r\n\tGROUPFLGA B\r\n",
       at4 + "\"GROUPFLGA\" is no keyword (GROUPFLAG?); the line sets "
             "nothing\n"},
      // Remarks, text and keywords as they should stand stay silent; a tab
      // indents as a blank does.
      {"; SQUISHPAHT sq.cfg\r\n", ""},
      {"Where the other files are\r\n", ""},
      {"MSGAREACTL=D:\\OUT.CTL\r\n", ""},
      {"GROUPFLAG A\r\n\tGROUPACCESS\tTransient\r\n", ""},
      // A keyword that takes effect from inside a word.
      {"GROUPFLAG A\r\nGROUPDESC OriginNet\r\n",
       at4 + "ORIGIN is read inside \"OriginNet\"\n"},
      {"GROUPFLAG A\r\nGROUPDESC\tOriginNet\r\n",
       at4 + "ORIGIN is read inside \"OriginNet\"\n"},
      {"GROUPDESC Excluded areas\r\n",
       at3 + "EXCLUDE is read inside \"Excluded\"\n"},
      {"GROUPFLAG A\r\nGROUPDESCX Fido\r\n",
       at4 + "GROUPDESC is read inside \"GROUPDESCX\"\n"},
      // One inside the value of the line's first keyword, which need not
      // take effect itself.
      {"GROUPFLAG A\r\nGROUPDESC Regional origin areas\r\n",
       at4 + "ORIGIN is read inside the value of GROUPDESC\n"},
      {"ORIGIN Example Mailbox * Home of the Squishpath FAQ\r\n",
       at3 + "SQUISHPATH is read inside the value of ORIGIN\n"},
      {"GROUPFLAG B GROUPDESC News ORIGIN Box\r\n",
       at3 + "GROUPDESC is read inside the value of GROUPFLAG\n" + at3 +
           "ORIGIN is read inside the value of GROUPFLAG\n"},
      // A line that SKIPTAG leads is its own.
      {"SKIPTAG TEST.* ORIGIN.GER\r\nGROUPFLAG A\r\n", ""},
      {"GROUPFLAG A\r\nSKIPTAG TEST.* ORIGIN.GER\r\n", ""},
      // One behind a remark that the file has no comment mark for.
      {"# MAINADDRESS 1:114/40 was our old node number\r\n",
       at3 + "MAINADDRESS is read behind \"#\"\n"},
      {"rem\tSQUISHPATH old.cfg\r\n",
       at3 + "SQUISHPATH is read behind \"rem\"\n"},
      {" ; EXCLUDE X99\r\n", at3 + "EXCLUDE is read behind \";\"\n"},
      {"-- old: FIDOCONFIG /etc/fido/config\r\n",
       at3 + "FIDOCONFIG is read behind \"-- old:\"\n"},
      // One that sets nothing: an empty value, or no group yet.
      {"GROUPFLAG A\r\nGROUPDESC ZORIGIN\r\n", ""},
      {"GROUPDESC OriginNet\r\n", ""},
      {"# GROUPDESC Old\r\n# EXCLUDE\r\n", ""},
      // A mistyped first word on a line that still sets something: the
      // slip says what the line sets.
      {"GROUPFLAG A\r\nGROUPDESK Fido ORIGIN Box\r\n",
       at4 + "\"GROUPDESK\" is no keyword (GROUPDESC?); the line sets only "
             "ORIGIN\n"},
      {"GROUPFLAG A\r\nGROUPDESK Excluded ORIGIN Box\r\n",
       at4 +
           "\"GROUPDESK\" is no keyword (GROUPDESC?); the line sets only "
           "EXCLUDE and ORIGIN\n" +
           at4 + "EXCLUDE is read inside \"Excluded\"\n" + at4 +
           "ORIGIN is read inside the value of EXCLUDE\n"},
      // Lines are counted as they are read: LF and CR end a line too, and
      // a line longer than 255 characters is one line.
      {std::string(300, 'x') + "\nx\rSQUISHPAHT x\r\n",
       "Warning: tarvelo.cfg line 5: \"SQUISHPAHT\" is no keyword "
       "(SQUISHPATH?); the line sets nothing\n"},
      {"# MAINADDRESS 1:1/1\r\nGROUPFLGA A\r\n",
       at3 + "MAINADDRESS is read behind \"#\"\n" + at4 +
           "\"GROUPFLGA\" is no keyword (GROUPFLAG?); the line sets "
           "nothing\n"},
  };
  for (const Case& c : cases) {
    RunState run;
    LineSource in = LineSourceFromText(paths + c.lines);
    EXPECT_EQ(Joined(ReadConverterConfig(in, run, "tarvelo.cfg")), c.warnings)
        << c.lines;
    // Every one of these is about the file's own text: the file is named
    // once, however many lines are told of.
    const std::vector<std::string> named =
        c.warnings.empty() ? std::vector<std::string>{}
                           : std::vector<std::string>{"tarvelo.cfg"};
    EXPECT_EQ(run.filesNotAsWritten, named) << c.lines;
  }
}

TEST(ConverterConfigTest, ValuesAreTrimmedOfTabsAndTheIssuesLinesReadSo) {
  RunState run = ReadConfig(
      "GROUPFLAG A\r\n"
      "\tGROUPACCESS\tTransient\t\r\n"
      "GROUPFLGA B\r\n"
      "GROUPDESC AmigaNet\r\n"
      "# MAINADDRESS 1:114/40 was our old node number\r\n");
  // "GROUPFLGA B" is a slip, so there is still one group, and the GROUPDESC below it goes to A.
  ASSERT_EQ(run.groupCount, 1);
  EXPECT_EQ(run.groupTable[0]->groupAccess, "Transient");
  EXPECT_EQ(run.groupTable[0]->divisionAccess, "Transient");
  // The slip makes no group: the group before takes the lines below it.
  EXPECT_EQ(run.groupTable[0]->description, "AmigaNet");
  // "#" starts no comment here, so the line takes effect, with the rest of the remark as part of
  // the address.
  EXPECT_EQ(run.settings.mainAddress, "1:114/40 was our old node number");
}

TEST(ConverterConfigTest, SkipTagLinesAreKeptWithTheirNumbers) {
  RunState run = ReadConfig(
      "SKIPTAG FIDO.*\r\n"
      "EXCLUDE A01\r\n"
      "  skiptag\t*.Test?  \r\n"
      "GROUPFLAG A\r\n"
      "GROUPDESC Local SKIPTAG LOCAL.*\r\n"  // another keyword before it
      "SKIPTAG\r\n"
      "EXCLUDE B*\r\n");
  // Four lines hold the word, but two make entries: behind GROUPDESC it is part of the
  // description, and without a value it adds nothing.
  ASSERT_EQ(run.skipTagTable.size(), 2u);
  EXPECT_EQ(run.skipTagTable[0].pattern, "FIDO.*");
  EXPECT_EQ(run.skipTagTable[0].line, 1u);
  EXPECT_EQ(run.skipTagTable[1].pattern, "*.Test?");
  EXPECT_EQ(run.skipTagTable[1].line, 3u);
  EXPECT_EQ(run.excludeTable, (std::vector<std::string>{"A01", "B*"}));
  // Runs in step with excludeTable, giving the line of the file for each entry. Lines are counted
  // from 1 and include those of other keywords, hence 2 and 7.
  EXPECT_EQ(run.excludeLines, (std::vector<std::size_t>{2, 7}));
}

TEST(ConverterConfigTest, TellsOfEachInputReadFromStandardInput) {
  // These two warnings name no line, since they are about a path that is not there. A keyword
  // without a value counts as missing too.
  const std::string noList =
      "Warning: tarvelo.cfg: no SQAVERWPATH: the area list is read from "
      "standard input\n";
  const std::string noTosser =
      "Warning: tarvelo.cfg: no SQUISHPATH: the tosser's configuration is "
      "read from standard input\n";
  struct Case {
    const char* lines;
    std::string warnings;
  };
  const Case cases[] = {
      {"", noList + noTosser},
      {"SQUISHPATH sq.cfg\r\n", noList},
      {"SQAVERWPATH areas.bbs\r\nSQUISHPATH\r\n", noTosser},
      {"SQAVERWPATH areas.bbs\r\nSQUISHPATH sq.cfg\r\n", ""},
      // After the lines' own warnings.
      {"SQUISHPAHT sq.cfg\r\nSQAVERWPATH areas.bbs\r\n",
       "Warning: tarvelo.cfg line 1: \"SQUISHPAHT\" is no keyword "
       "(SQUISHPATH?); the line sets nothing\n" +
           noTosser},
  };
  for (const Case& c : cases) {
    RunState run;
    LineSource in = LineSourceFromText(c.lines);
    EXPECT_EQ(Joined(ReadConverterConfig(in, run, "tarvelo.cfg")), c.warnings)
        << c.lines;
    // A path left empty is no fault of the file's text.
    EXPECT_EQ(run.filesNotAsWritten.empty(),
              std::string_view(c.lines).find("PAHT") == std::string::npos)
        << c.lines;
  }
}

// Tried at 32767 and at the widest limit, as the limit is taken from the run. From limit - 1 one
// raise succeeds and reaches the limit; the next one must throw.
TEST(RaiseCounterTest, ACountBeyondTheLimitIsOutOfMemory) {
  for (Counter limit : {Counter{32767}, kWidestCounterLimit}) {
    RunState run;
    run.counterLimit = limit;
    Counter counter = limit - 1;
    RaiseCounter(run, counter);
    EXPECT_EQ(counter, limit);
    // Caught by hand because the error's kind and number are checked, which EXPECT_THROW alone
    // would not do. ADD_FAILURE does not end the test, so the counter is still looked at below.
    try {
      RaiseCounter(run, counter);
      ADD_FAILURE() << "no run-time error at " << limit;
    } catch (const RunError& error) {
      EXPECT_EQ(error.kind, RunError::Kind::kRuntimeError);
      EXPECT_EQ(error.number, 203);
    }
    // The failed raise must leave the counter at the limit and not one above it.
    EXPECT_EQ(counter, limit);
  }
}

}  // namespace
}  // namespace tarvelo
