#include "readers/tosser/squish_config.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tosser_areas.h"
#include "support/tosser_texts.h"

namespace tarvelo {
namespace {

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

}  // namespace
}  // namespace tarvelo
