#include "readers/squish_config.h"

#include <gtest/gtest.h>

#include <string>

#include "model/run_error.h"
#include "support/tosser_texts.h"

namespace tarvelo {
namespace {

// A run whose area list declared `tags`, in this order, all not yet found.
RunState RunWithAreas(std::vector<std::string> tags) {
  RunState run;
  for (const std::string& tag : tags) {
    AreaRecord& area = AppendAreaRecord(run);
    area.tag = KeepText(run.areaTexts, tag);
    area.name = "A";
    area.path = "[!]";
  }
  return run;
}

void ReadTosser(RunState& run, const std::string& text,
                const std::map<std::string, std::string>& others = {}) {
  ReadTosserTexts(text, run, others);
}

struct Want {
  const char* path;
  const char* address;
};

void ExpectAreas(const RunState& run, const std::vector<Want>& want,
                 const char* label) {
  ASSERT_EQ(run.areaTable.size(), want.size()) << label;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(run.areaTable[i]->path, want[i].path)
        << label << ", area " << run.areaTable[i]->tag;
    if (std::string(want[i].path) != "[!]") {
      EXPECT_EQ(run.areaTable[i]->address, want[i].address)
          << label << ", area " << run.areaTable[i]->tag;
    }
  }
}

TEST(SquishConfigTest, ReadsTheWorkedExample) {
  RunState run =
      RunWithAreas({"FIDO.GER", "LOCAL", "TEST", "A", "FIDO.GERMAN"});
  ReadTosser(run,
             "Address 2:240/1\r\n"
             "EchoArea FIDO.GER C:\\MSG\\FIDOGER -$ -p2:240/5.0 2:240/7\r\n"
             "EchoArea FIDO.GERMAN D:\\MSG\\FGERMAN -$\r\n"
             "EchoArea LOCAL \\MSG\\LOCAL -$ 2:240/9\r\n"
             "EchoArea TEST C:\\MSG\\TEST -0\r\n"
             "EchoArea A C:\\MSG\\A -$\r\n"
             "echoarea local c:\\msg\\local2 -$\r\n"
             "EchoArea LOCAL C:\\MSG\\LOCAL2 -$ -P2:240/5\r\n");
  EXPECT_EQ(run.settings.mainAddress, "2:240/1");
  // Area A is found behind its keyword as a whole word.
  ExpectAreas(run,
              {{"C:\\MSG\\FIDOGER", "2:240/5"},
               {"C:\\MSG\\LOCAL2", "2:240/1"},
               {"[!]", ""},
               {"C:\\MSG\\A", "2:240/1"},
               {"D:\\MSG\\FGERMAN", "2:240/1"}},
              "worked example");
}

struct TosserCase {
  const char* label;
  std::vector<std::string> tags;
  std::string text;
  std::vector<Want> want;
  const char* mainAddress;
  // MAINADDRESS from the converter configuration.
  const char* configuredMainAddress = "";
};

TEST(SquishConfigTest, ReadsLinesAsTheTosserDoes) {
  const TosserCase cases[] = {
      {"a remark is cut off",
       {"X"},
       "ADDRESS 1:1/1\r\nEchoArea X C:\\MSG\\X -$ ; was -0\r\n",
       {{"C:\\MSG\\X", "1:1/1"}},
       "1:1/1"},
      {"a tag in a remark takes nothing",
       {"X", "Y"},
       "EchoArea Y C:\\Y ; X C:\\OTHER\r\n",
       {{"[!]", ""}, {"C:\\Y", ""}},
       ""},
      {"tabs are blanks",
       {"X"},
       "EchoArea\tX\tC:\\MSG\\X\t-p2:2/2\r\n",
       {{"C:\\MSG\\X", "2:2/2"}},
       ""},
      {"ADDRESS only as the first word",
       {"X"},
       "; the ADDRESS statement names 9:9/9\r\n"
       "EchoArea X C:\\ADDRESS\\X\r\n"
       "ADDRESSES 3:3/3\r\n"
       "  address 2:2/2 ; main\r\n"
       "ADDRESS 4:4/4\r\n",
       {{"C:\\ADDRESS\\X", "2:2/2"}},
       "2:2/2"},
      {"-0 inside a path is no pass-through",
       {"X"},
       "EchoArea X C:\\MSG\\AREA-01 -$\r\n",
       {{"C:\\MSG\\AREA-01", ""}},
       ""},
      {"-0 as a word of its own",
       {"X", "Y"},
       "EchoArea X C:\\MSG\\X -0\r\nEchoArea Y C:\\MSG\\Y -$ -0 -p1:1/1\r\n",
       {{"[!]", ""}, {"[!]", ""}},
       ""},
      {"words at the line's end",
       {"X", "Y", "Z"},
       "EchoArea X C:\\MSG\\X\r\nEchoArea Y\r\nEchoArea Z C:\\Z -p2:240/5\r\n",
       {{"C:\\MSG\\X", ""}, {"[!]", ""}, {"C:\\Z", "2:240/5"}},
       ""},
      {"backward scan reaching the start",
       {"X"},
       "EchoArea1:2 X C:\\X\r\n",
       {{"C:\\X", "7:7/7"}},
       "7:7/7",
       "7:7/7"},
      {"the main address of the whole file",
       {"X", "Y"},
       "EchoArea X C:\\X -$\r\nEchoArea Y C:\\Y -p3:3/3\r\nAddress 2:240/1\r\n",
       {{"C:\\X", "2:240/1"}, {"C:\\Y", "3:3/3"}},
       "2:240/1"},
      {"no main address anywhere",
       {"X"},
       "EchoArea X C:\\X -$\r\n",
       {{"C:\\X", ""}},
       ""},
      {"the last line wins, address included",
       {"X"},
       "EchoArea X C:\\ONE -p1:1/1\r\nEchoArea X C:\\TWO\r\nADDRESS 5:5/5\r\n",
       {{"C:\\TWO", "5:5/5"}},
       "5:5/5"},
      {"two areas with one tag: the first",
       {"X", "X"},
       "EchoArea X C:\\X\r\n",
       {{"C:\\X", ""}, {"[!]", ""}},
       ""},
      {"two tags on a line: table order decides",
       {"FIRST", "SECOND"},
       "EchoArea SECOND C:\\S FIRST C:\\F\r\n",
       {{"C:\\F", ""}, {"[!]", ""}},
       ""},
      {"a lower-case drive letter",
       {"X"},
       "EchoArea X c:\\x -p2:2/2\r\n",
       {{"c:\\x", "2:2/2"}},
       ""},
      {"only one drive colon is removed",
       {"X"},
       "ADDRESS 1:1/1\r\nEchoArea X C:\\MSG\\X D:\\Y -p2:240/5\r\n",
       {{"C:\\MSG\\X", "1:1/1"}},
       "1:1/1"},
      {"a point number is dropped",
       {"X"},
       "EchoArea X C:\\X -p2:240/5.1\r\n",
       {{"C:\\X", "2:240/5"}},
       ""},
      {"a blank or tab before the keyword",
       {"X"},
       " EchoArea X C:\\X\r\n\tEchoArea X C:\\X\r\n",
       {{"[!]", ""}},
       ""},
      {"EchoAreas is an area line",
       {"X"},
       "EchoAreas X C:\\X\r\n",
       {{"C:\\X", ""}},
       ""},
      {"exact case of the tag",
       {"X"},
       "EchoArea x C:\\X\r\n",
       {{"[!]", ""}},
       ""},
      {"long tags that differ only at their end",
       {"FIDONET.GERMAN.REGIONAL.TALK.ONE", "FIDONET.GERMAN.REGIONAL.TALK.TWO",
        "FIDONET.GERMAN.REGIONAL.T", "FIDONET.GERMAN.REGIO"},
       "EchoArea FIDONET.GERMAN.REGIONAL.TALK.TWO C:\\TWO\r\n"
       "EchoArea FIDONET.GERMAN.REGIONAL.TALK.THREE C:\\THREE\r\n"
       "EchoArea FIDONET.GERMAN.REGIO C:\\REGIO\r\n",
       {{"[!]", ""}, {"C:\\TWO", ""}, {"[!]", ""}, {"C:\\REGIO", ""}},
       ""},
  };
  for (const TosserCase& c : cases) {
    RunState run = RunWithAreas(c.tags);
    run.settings.mainAddress = c.configuredMainAddress;
    ReadTosser(run, c.text);
    ExpectAreas(run, c.want, c.label);
    EXPECT_EQ(run.settings.mainAddress, c.mainAddress) << c.label;
  }
}

TEST(SquishConfigTest, TheConfiguredMainAddressHasPriority) {
  RunState run = RunWithAreas({"X"});
  run.settings.mainAddress = "2:240/100";
  ReadTosser(run, "ADDRESS 1:1/1\r\nEchoArea X C:\\X\r\n");
  EXPECT_EQ(run.settings.mainAddress, "2:240/100");
  EXPECT_EQ(run.areaTable[0]->address, "2:240/100");
}

TEST(SquishConfigTest, WithoutAreasOnlyTheAddressIsRead) {
  RunState run;
  ReadTosser(run, "EchoArea X C:\\X\r\nAddress 2:240/1 ; remark\r\n");
  EXPECT_EQ(run.settings.mainAddress, "2:240/1");
}

TEST(SquishConfigTest, ReadsAnIncludedFileInPlaceOfItsLine) {
  RunState run = RunWithAreas({"X", "Y", "Z"});
  std::vector<std::string> reads;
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
  ExpectAreas(run,
              {{"C:\\X2", "1:1/2"}, {"C:\\Y3", "2:2/2"}, {"C:\\Z2", "2:2/2"}},
              "includes");
}

TEST(SquishConfigTest, PassesOverLinesThatAreNoInclude) {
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
  EXPECT_EQ(reads, std::vector<std::string>{""});
  ExpectAreas(run, {{"C:\\X", ""}}, "no include");
}

TEST(SquishConfigTest, AnIncludeOfAFileBeingReadEndsTheRun) {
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
    EXPECT_EQ(error.subject, "a.cfg");
  }
  EXPECT_EQ(reads, (std::vector<std::string>{"", "a.cfg", "b.cfg"}));
}

TEST(SquishConfigTest, AFileIncludedTwiceInTurnIsReadTwice) {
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

TEST(SquishConfigTest, AMissingIncludedFileIsAFileError) {
  RunState run = RunWithAreas({"X"});
  try {
    ReadTosser(run, "EchoArea X C:\\X\r\nInclude gone.cfg\r\n");
    ADD_FAILURE() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.kind, RunError::Kind::kFileError);
    EXPECT_EQ(error.number, 2);
  }
}

TEST(SquishConfigTest, ReadsTheAreaFileLastAsTheTosserDoes) {
  struct Case {
    const char* label;
    std::string areaFile;
    std::vector<Want> want;  // for X, Y
  };
  const Case cases[] = {
      {"the fork's shipped layout",
       "No-name BBS * Anytown, Anystate! Joe SysOp\r\n"
       "$/var/max/spool/msgbase/fido_sysop\tX\t\t1:249/303\r\n",
       {{"/var/max/spool/msgbase/fido_sysop", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"blank lines and remarks before the origin line",
       "\r\n ; remark\r\nBBS! origin\r\n/p/x X\r\n",
       {{"/p/x", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"a first line without \"!\" is an area line",
       "/p/x X\r\n",
       {{"/p/x", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"modifiers as words of their own",
       "Origin!\r\n$ $/p/x X 1:1/1\r\n",
       {{"/p/x", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"a pass-through area on the path",
       "Origin!\r\n$#/p/x X\r\n",
       {{"C:\\X", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"a pass-through mark of its own",
       "Origin!\r\n# $/p/x X\r\n",
       {{"C:\\X", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"-0 as a word",
       "Origin!\r\n/p/x X -0\r\n/p/y Y 1:1/1-0\r\n",
       {{"C:\\X", "5:5/5"}, {"/p/y", "5:5/5"}}},
      {"no tag",
       "Origin!\r\n$/p/x\r\n$ #\r\n",
       {{"C:\\X", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"the tag byte for byte",
       "Origin!\r\n/p/x x\r\n",
       {{"C:\\X", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"the first -p with an address",
       "Origin!\r\n/p/x X -p -p.5 -P2:2/2.1 -p3:3/3\r\n",
       {{"/p/x", "2:2/2"}, {"C:\\Y", "5:5/5"}}},
      {"the last line wins",
       "Origin!\r\n/p/a X -p1:1/1\r\n/p/b X\r\n",
       {{"/p/b", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
      {"a remark and tabs",
       "Origin!\r\n/p/x\tX ; Y\r\n",
       {{"/p/x", "5:5/5"}, {"C:\\Y", "5:5/5"}}},
  };
  for (const Case& c : cases) {
    RunState run = RunWithAreas({"X", "Y"});
    // The area file is read after the whole configuration, whatever stands
    // behind its AreasBBS line.
    ReadTosser(run,
               "AreasBBS old.bbs\r\nAreasBBS areas.bbs\r\nAddress 5:5/5\r\n"
               "EchoArea X C:\\X\r\nEchoArea Y C:\\Y\r\n",
               {{"areas.bbs", c.areaFile}});
    ExpectAreas(run, c.want, c.label);
  }
}

}  // namespace
}  // namespace tarvelo
