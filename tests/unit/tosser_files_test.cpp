// The walk over the tosser's files: Include lines read in place, the area
// file that AreasBBS names read last, each by its own line rules.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/run_error.h"
#include "readers/tosser/squish_config.h"
#include "support/tosser_areas.h"
#include "support/tosser_texts.h"

namespace tarvelo {
namespace {

// A tag's last line in the walk wins, so the paths tell the order of reading. Y is set to C:\Y1,
// then to C:\Y2 inside one.cfg, then to C:\Y3 behind the include; an include put off to the end
// would leave C:\Y2. Z gets C:\Z1 from two.cfg and then C:\Z2, since one.cfg goes on where it
// stopped.
TEST(TosserFilesTest, ReadsAnIncludedFileInPlaceOfItsLine) {
  RunState run = RunWithAreas({"X", "Y", "Z"});
  std::vector<std::string> reads;
  // The Include line in the configuration is written as loosely as it may be: blanks before it,
  // lower case, a tab before the name, and further words and a remark behind the name, which are
  // passed over.
  ReadSquishConfig("",
                   TosserFilesFromTexts(
                       {{"",
                         "EchoArea X C:\\X1\r\n"
                         "EchoArea Y C:\\Y1\r\n"
                         "  include\tone.cfg ignored words ; remark\r\n"
                         "EchoArea Y C:\\Y3\r\n"
                         "Address 9:9/9\r\n"},
                        {"one.cfg",
                         "EchoArea X C:\\X2 -p1:1/2\r\nEchoArea Y C:\\Y2\r\n"
                         "INCLUDE two.cfg\r\nEchoArea Z C:\\Z2\r\n"},
                        {"two.cfg", "Address 2:2/2\r\nEchoArea Z C:\\Z1\r\n"}},
                       &reads),
                   run);
  EXPECT_EQ(reads, (std::vector<std::string>{"", "one.cfg", "two.cfg"}));
  // The first ADDRESS line of the walk is the included one.
  EXPECT_EQ(run.settings.mainAddress, "2:2/2");
  // X keeps the 1:1/2 of its own -p flag. Y and Z have no such flag and take the main address,
  // also where their line stands in another file than the Address line.
  ExpectAreas(run,
              {{"C:\\X2", "1:1/2"}, {"C:\\Y3", "2:2/2"}, {"C:\\Z2", "2:2/2"}},
              "includes");
}

// The lines fail for different reasons: one names no file, one begins with a longer word, one is a
// remark, and the last has its Include behind the words of an EchoArea line.
TEST(TosserFilesTest, PassesOverLinesThatAreNoInclude) {
  RunState run = RunWithAreas({"X"});
  std::vector<std::string> reads;
  ReadSquishConfig("",
                   TosserFilesFromTexts({{"",
                                          "Include\r\n"
                                          "Includes other.cfg\r\n"
                                          "; Include other.cfg\r\n"
                                          "EchoArea X C:\\X Include other\r\n"},
                                         {"other.cfg", "EchoArea X C:\\O\r\n"}},
                                        &reads),
                   run);
  // This check carries the proof. Had one of the first lines read other.cfg, its C:\O would be
  // replaced by the EchoArea line at the end, and the areas would look the same.
  EXPECT_EQ(reads, std::vector<std::string>{""});
  ExpectAreas(run, {{"C:\\X", ""}}, "no include");
}

// The loop runs over two files: a.cfg still waits for b.cfg to end when b.cfg names it again. A
// check of a file against itself alone would not find this.
TEST(TosserFilesTest, AnIncludeOfAFileBeingReadEndsTheRun) {
  RunState run = RunWithAreas({"X"});
  std::vector<std::string> reads;
  try {
    ReadSquishConfig("",
                     TosserFilesFromTexts({{"", "Include a.cfg\r\n"},
                                           {"a.cfg", "Include b.cfg\r\n"},
                                           {"b.cfg", "Include a.cfg\r\n"}},
                                          &reads),
                     run);
    ADD_FAILURE() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.kind, RunError::Kind::kIncludedWhileRead);
    // The error gives the file asked for again and the line that asks for it, counted from 1, not
    // the configuration's line that began the chain.
    EXPECT_EQ(error.subject, "a.cfg");
    EXPECT_EQ(error.includedFrom, "b.cfg");
    EXPECT_EQ(error.includeLine, 1u);
  }
  // a.cfg stands here once, so the second request is refused before its text is fetched.
  EXPECT_EQ(reads, (std::vector<std::string>{"", "a.cfg", "b.cfg"}));
}

// Files that include the next one, each under a name of its own: 64 levels
// below the configuration are read, the 65th ends the run before it is.
TEST(TosserFilesTest, IncludesNestUpTo64FilesDeep) {
  for (int depth : {64, 65}) {
    std::map<std::string, std::string> texts{{"", "Include f1.cfg\r\n"}};
    for (int level = 1; level <= depth; ++level) {
      // Each file holds nothing but an Include of the next. Only the last holds the EchoArea line,
      // so X gets its path only if the whole chain has been read.
      texts["f" + std::to_string(level) + ".cfg"] =
          level == depth ? std::string("EchoArea X C:\\DEEP\r\n")
                         : "Include f" + std::to_string(level + 1) + ".cfg\r\n";
    }
    RunState run = RunWithAreas({"X"});
    std::vector<std::string> reads;
    if (depth == 64) {
      ReadSquishConfig("", TosserFilesFromTexts(texts, &reads), run);
      // The configuration does not count as a level: its own read and those of f1.cfg to f64.cfg
      // make 65.
      EXPECT_EQ(reads.size(), 65u);
      ExpectAreas(run, {{"C:\\DEEP", ""}}, "64 deep");
      continue;
    }
    try {
      ReadSquishConfig("", TosserFilesFromTexts(texts, &reads), run);
      ADD_FAILURE() << "no error at " << depth;
    } catch (const RunError& error) {
      EXPECT_EQ(error.kind, RunError::Kind::kIncludedTooDeeply);
      EXPECT_EQ(error.subject, "f65.cfg");
      EXPECT_EQ(error.includedFrom, "f64.cfg");
    }
    EXPECT_EQ(reads.size(), 65u) << "f65.cfg is not read";
  }
}

// Only a file still being read may not be included. By the second Include a.cfg has ended, so it
// is read again and its lines count again: the path goes from C:\A to C:\MID and back to C:\A. If
// files already known were passed over, it would stay C:\MID.
TEST(TosserFilesTest, AFileIncludedTwiceInTurnIsReadTwice) {
  RunState run = RunWithAreas({"X"});
  std::vector<std::string> reads;
  ReadSquishConfig("",
                   TosserFilesFromTexts({{"",
                                          "Include a.cfg\r\n"
                                          "EchoArea X C:\\MID\r\n"
                                          "Include a.cfg\r\n"},
                                         {"a.cfg", "EchoArea X C:\\A\r\n"}},
                                        &reads),
                   run);
  EXPECT_EQ(reads, (std::vector<std::string>{"", "a.cfg", "a.cfg"}));
  ExpectAreas(run, {{"C:\\A", ""}}, "twice");
}

// The failure names the line that named the file: the innermost, counted
// with every kind of line end.
TEST(TosserFilesTest, AMissingFileIsAFileErrorOfTheLineThatNamesIt) {
  struct Case {
    std::map<std::string, std::string> texts;
    const char* includedFrom;
    std::size_t includeLine;
  };
  const Case cases[] = {
      {{{"squish.cfg", "EchoArea X C:\\X\r\n\rInclude gone.cfg\r\n"}},
       "squish.cfg",
       3},
      {{{"squish.cfg", "Include a.cfg\n"},
        {"a.cfg", "; areas\r\nEchoArea X C:\\X\nInclude gone.cfg\n"}},
       "a.cfg",
       3},
      {{{"squish.cfg", "AreasBBS gone.bbs\r\nInclude a.cfg\r\n"},
        {"a.cfg", "EchoArea X C:\\X\r\n"}},
       "squish.cfg",
       1},
  };
  for (const Case& c : cases) {
    RunState run = RunWithAreas({"X"});
    try {
      // The configuration has a name here, unlike in the other tests, so that includedFrom can
      // tell it from the files it includes.
      ReadSquishConfig("squish.cfg", TosserFilesFromTexts(c.texts), run);
      ADD_FAILURE() << "no error from " << c.includedFrom;
    } catch (const RunError& error) {
      EXPECT_EQ(error.kind, RunError::Kind::kFileError);
      EXPECT_EQ(error.number, 2);
      EXPECT_EQ(error.includedFrom, c.includedFrom);
      EXPECT_EQ(error.includeLine, c.includeLine) << c.includedFrom;
    }
  }
}

// The areas the tosser keeps that the area list has no line for: which
// lines keep one, in the order of the walk, one tag in any case once.
TEST(TosserFilesTest, TellsTheAreasTheAreaListLacks) {
  struct Case {
    const char* label;
    std::string configuration;
    std::string areaFile;
    std::vector<std::string> unlisted;
  };
  // The area list holds X alone. A tag is kept only by a line with both path and tag that is not
  // pass-through, whether marked by -0 or by #. In the last case New.One comes first and fixes the
  // spelling, more.cfg adds NEW.THREE at its Include line, and the later NEW.ONE and new.one add
  // nothing.
  const Case cases[] = {
      {"every tag listed, in any case",
       "EchoArea x C:\\X\r\n",
       "/p/x X\r\n",
       {}},
      {"an EchoArea line and an area file's line",
       "EchoArea NEW.ONE C:\\N\r\nEchoArea X C:\\X\r\n",
       "Origin!\r\n$/p/t NEW.TWO 1:1/1\r\n",
       {"NEW.ONE", "NEW.TWO"}},
      {"pass-through lines keep none",
       "EchoArea PASS.ONE C:\\P -0\r\n",
       "Origin!\r\n#/p/t PASS.TWO\r\n/p/u PASS.THREE 1:1/1 -0\r\n",
       {}},
      {"a line without path or tag names none",
       "EchoArea NEW.ONE\r\n",
       "Origin!\r\n$/p/x\r\n",
       {}},
      {"a tag once, as its first line writes it; included files in place",
       "EchoArea New.One C:\\N\r\nInclude more.cfg\r\nEchoArea NEW.ONE "
       "C:\\M\r\n",
       "Origin!\r\n/p/n new.one\r\n",
       {"New.One", "NEW.THREE"}},
  };
  for (const Case& c : cases) {
    RunState run = RunWithAreas({"X"});
    // The AreasBBS line stands before each configuration, but its file is read last, so its tags
    // come behind those of the configuration. more.cfg is there for each case and matters only
    // where a line includes it.
    std::map<std::string, std::string> texts = {
        {"", "AreasBBS areas.bbs\r\n" + c.configuration},
        {"areas.bbs", c.areaFile},
        {"more.cfg", "EchoArea NEW.THREE C:\\T\r\n"}};
    const std::vector<std::string_view> unlisted =
        ReadSquishConfig("", TosserFilesFromTexts(texts), run);
    EXPECT_EQ(std::vector<std::string>(unlisted.begin(), unlisted.end()),
              c.unlisted)
        << c.label;
  }
}

// Each case starts from the same configuration, with X at C:\X and Y at C:\Y. A path that is still
// C:\X or C:\Y therefore means that no line of the area file took that area.
TEST(TosserFilesTest, ReadsTheAreaFileLastAsTheTosserDoes) {
  constexpr MessageBase kSquish = MessageBase::kSquish;
  constexpr MessageBase kMsg = MessageBase::kMsg;
  struct Case {
    const char* label;
    std::string areaFile;
    std::vector<Want> want;  // for X, Y
    // The flags of X's EchoArea line in the configuration.
    const char* xFlags = "";
  };
  // A word is a pass-through flag if it begins with -0 or /0: /0x is one, 1:1/1-0 is not. Of
  // several -p flags the last with a full address counts, so -p3:3/3 gives way to -P2:2/2.1, while
  // /p.5 and a bare -p change nothing. Base flags in the node list override the $ before the path,
  // and the last one wins: -f -$m100 gives Squish. Without a flag or a $, the base from the
  // configuration stays.
  const Case cases[] = {
      {"the fork's shipped layout",
       "No-name BBS * Anytown, Anystate! Joe SysOp\r\n"
       "$/var/max/spool/msgbase/fido_sysop\tX\t\t1:249/303\r\n",
       {{"/var/max/spool/msgbase/fido_sysop", "5:5/5", kSquish},
        {"C:\\Y", "5:5/5"}}},
      {"blank lines and remarks before the origin line",
       "\r\n ; remark\r\nBBS! origin\r\n/p/x X\r\n",
       {{"/p/x", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"a first line without \"!\" is an area line",
       "/p/x X\r\n",
       {{"/p/x", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"modifiers as words of their own",
       "Origin!\r\n$ $/p/x X 1:1/1\r\n",
       {{"/p/x", "5:5/5", kSquish}, {"C:\\Y", "5:5/5"}}},
      {"a pass-through area on the path",
       "Origin!\r\n$#/p/x X\r\n",
       {{"C:\\X", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"a pass-through mark of its own",
       "Origin!\r\n# $/p/x X\r\n",
       {{"C:\\X", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"-0 and /0 in the node list",
       "Origin!\r\n/p/x X -0\r\n/p/y Y 1:1/1-0 /0x\r\n",
       {{"C:\\X", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"a word that only holds -0 is no flag",
       "Origin!\r\n/p/y Y 1:1/1-0\r\n",
       {{"C:\\X", "5:5/5"}, {"/p/y", "5:5/5"}}},
      {"no tag",
       "Origin!\r\n$/p/x\r\n$ #\r\n",
       {{"C:\\X", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"the tag in any case",
       "Origin!\r\n/p/x x\r\n",
       {{"/p/x", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"the last -p with an address, its point of zeros taken off",
       "Origin!\r\n/p/x X -p -p3:3/3 -P2:2/2.1 /p.5 -p\r\n"
       "/p/y Y /P2:2/2.0@fidonet\r\n",
       {{"/p/x", "2:2/2.1"}, {"/p/y", "2:2/2@fidonet"}}},
      {"the last line wins",
       "Origin!\r\n/p/a X -p1:1/1\r\n/p/b X\r\n",
       {{"/p/b", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"a remark and tabs",
       "Origin!\r\n/p/x\tX ; Y\r\n",
       {{"/p/x", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"the node list's base flags after the $",
       "Origin!\r\n$/p/x X -f\r\n/p/y Y -f -$m100\r\n",
       {{"/p/x", "5:5/5", kMsg}, {"/p/y", "5:5/5", kSquish}}},
      {"a line without $ keeps the configuration's base",
       "Origin!\r\n/p/x X\r\n",
       {{"/p/x", "5:5/5", kSquish}, {"C:\\Y", "5:5/5"}},
       "-$"},
      {"-f makes it *.MSG again",
       "Origin!\r\n/p/x X 1:1/1 -F\r\n",
       {{"/p/x", "5:5/5", kMsg}, {"C:\\Y", "5:5/5"}},
       "-$"},
  };
  for (const Case& c : cases) {
    // The last AreasBBS line decides: old.bbs has no text here, and the wanted values come from
    // areas.bbs. The Address line gives 5:5/5 to areas without a -p address of their own.
    RunState run = RunWithAreas({"X", "Y"});
    // The area file is read after the whole configuration, whatever stands
    // behind its AreasBBS line.
    ReadTosser(run,
               "AreasBBS old.bbs\r\nAreasBBS areas.bbs\r\nAddress 5:5/5\r\n"
               "EchoArea X C:\\X " +
                   std::string(c.xFlags) + "\r\nEchoArea Y C:\\Y\r\n",
               {{"areas.bbs", c.areaFile}});
    ExpectAreas(run, c.want, c.label);
  }
}

TEST(TosserFilesTest, TellsWhyAnAreaHasNoBase) {
  constexpr MissingBase kPassThrough = MissingBase::kPassThrough;
  constexpr MissingBase kEarlier = MissingBase::kTagOfEarlierArea;
  // The lower-case a repeats the tag of A, since tags are compared in any case. D and E get no
  // line at all, so they show what an area looks like when the tosser does not know it.
  RunState run = RunWithAreas({"A", "B", "C", "D", "a", "E", "F"});
  // A and F are pass-through here, but only F gets a path later, from /p/f in the area file. B is
  // marked by #, and C by /0, which also leaves its -p1:1/1 without effect. G is not in the area
  // list and adds no area to the run.
  ReadTosser(run,
             "AreasBBS areas.bbs\r\nEchoArea A C:\\A -0\r\n"
             "EchoArea F C:\\F -0\r\n",
             {{"areas.bbs",
               "Origin!\r\n#/p/b B\r\n/p/c c -p1:1/1 /0\r\n"
               "/p/f F\r\n/p/g G\r\n"}});
  // A pass-through line, whichever file it stands in, is a reason while
  // no line takes the area; a later line that takes it leaves none.
  ExpectAreas(run,
              {{"[!]", "", MessageBase::kMsg, kPassThrough},
               {"[!]", "", MessageBase::kMsg, kPassThrough},
               {"[!]", "", MessageBase::kMsg, kPassThrough},
               {"[!]"},
               {"[!]", "", MessageBase::kMsg, kEarlier},
               {"[!]"},
               {"/p/f"}},
              "reasons");
}

}  // namespace
}  // namespace tarvelo
