/*
 * Feeds tosser configuration texts to the reader and checks which path, address, message base and
 * reason for a missing base each area ends up with. An area's result can depend on the whole text:
 * a later line replaces the path and address of an earlier one, and an area without an address of
 * its own gets the main address even if that is declared last. Most cases are table rows run
 * through one helper, which sets the configured main address before reading because it takes
 * priority over the one in the text.
 */
#include "readers/tosser/squish_config.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tosser_areas.h"
#include "support/tosser_texts.h"

namespace tarvelo {
namespace {

constexpr MessageBase kSquish = MessageBase::kSquish;
constexpr MessageBase kMsg = MessageBase::kMsg;
constexpr MissingBase kPassThrough = MissingBase::kPassThrough;
// Expected for the second and further areas with one tag, since only the first of them takes the
// tosser's line.
constexpr MissingBase kEarlier = MissingBase::kTagOfEarlierArea;

TEST(SquishConfigTest, ReadsAConfigurationAsTheTosserDoes) {
  // The expected areas below follow the order of these tags, not that of the lines in the text.
  // FIDO.GER is also the beginning of FIDO.GERMAN, so a match on the beginning alone would mix up
  // the two.
  RunState run =
      RunWithAreas({"FIDO.GER", "LOCAL", "TEST", "A", "FIDO.GERMAN"});
  // LOCAL has three lines. The last gives the path C:\MSG\LOCAL2 and the address 2:240/5, but has
  // no -$, so the Squish base comes from the lines before it. A has no -p and gets the main
  // address 2:240/1.
  ReadTosser(run,
             "Address 2:240/1\r\n"
             "EchoArea FIDO.GER C:\\MSG\\FIDOGER -$ -p2:240/5.0 2:240/7\r\n"
             "EchoArea FIDO.GERMAN D:\\MSG\\FGERMAN -$\r\n"
             "EchoArea LOCAL \\MSG\\LOCAL -$ 2:240/9\r\n"
             "EchoArea TEST C:\\MSG\\TEST -0\r\n"
             "EchoArea A C:\\MSG\\A\r\n"
             "echoarea local c:\\msg\\local2 -$\r\n"
             "EchoArea LOCAL C:\\MSG\\LOCAL2 -P2:240/5\r\n");
  EXPECT_EQ(run.settings.mainAddress, "2:240/1");
  ExpectAreas(run,
              {{"C:\\MSG\\FIDOGER", "2:240/5", kSquish},
               {"C:\\MSG\\LOCAL2", "2:240/5", kSquish},
               {"[!]", "", kMsg, kPassThrough},
               {"C:\\MSG\\A", "2:240/1", kMsg},
               {"D:\\MSG\\FGERMAN", "2:240/1", kSquish}},
              "a configuration");
}

// One text and what it must give. `want` holds one entry for each of `tags`, in the same order,
// with the path "[!]" for an area that got no base. `mainAddress` is what the run must hold after
// reading, empty if no address is known.
struct TosserCase {
  const char* label;
  std::vector<std::string> tags;
  std::string text;
  std::vector<Want> want;
  const char* mainAddress = "";
  // MAINADDRESS from the converter configuration.
  const char* configuredMainAddress = "";
};

void ExpectTosserCases(const std::vector<TosserCase>& cases) {
  for (const TosserCase& c : cases) {
    // Each case gets a fresh run, as a base or an address left from the case before would change
    // the result.
    RunState run = RunWithAreas(c.tags);
    run.settings.mainAddress = c.configuredMainAddress;
    ReadTosser(run, c.text);
    ExpectAreas(run, c.want, c.label);
    EXPECT_EQ(run.settings.mainAddress, c.mainAddress) << c.label;
  }
}

// A remark is cut off first, then the line is taken word by word: the keyword, the tag, the path.
// Position alone decides, so in "EchoArea Y -$ C:\Y" the path is "-$" and no Squish base is set.
// Repeated statements differ: the first ADDRESS counts (2:2/2, not 4:4/4), but the last EchoArea
// line of a tag.
TEST(SquishConfigTest, ReadsAnAreaLineByItsWords) {
  // The characters ` and @, or { and [, lie 0x20 apart just as a and A do, so folding case by that
  // bit alone would wrongly match them. The long tags ending in TWO and THREE share their first 30
  // characters, so a comparison that stops early would fail. A repeated tag is reported as an
  // earlier area's even if no line names it, as with Z and z.
  ExpectTosserCases({
      {"a remark is cut off",
       {"X"},
       "ADDRESS 1:1/1\r\nEchoArea X C:\\MSG\\X -$ ; was -0\r\n",
       {{"C:\\MSG\\X", "1:1/1", kSquish}},
       "1:1/1"},
      {"a tag in a remark takes nothing",
       {"X", "Y"},
       "EchoArea Y C:\\Y ; X C:\\OTHER\r\n",
       {{"[!]"}, {"C:\\Y"}}},
      {"tabs are blanks",
       {"X"},
       "EchoArea\tX\tC:\\MSG\\X\t-p2:2/2\r\n",
       {{"C:\\MSG\\X", "2:2/2"}}},
      {"ADDRESS only as the first word",
       {"X"},
       "; the ADDRESS statement names 9:9/9\r\n"
       "EchoArea X C:\\ADDRESS\\X\r\n"
       "ADDRESSES 3:3/3\r\n"
       "  address 2:2/2 ; main\r\n"
       "ADDRESS 4:4/4\r\n",
       {{"C:\\ADDRESS\\X", "2:2/2"}},
       "2:2/2"},
      {"the keyword in any case, blanks in front",
       {"X", "Y", "Z"},
       "  echoAREA X C:\\X\r\n\tEchoArea Y C:\\Y\r\nECHOAREA Z C:\\Z\r\n",
       {{"C:\\X"}, {"C:\\Y"}, {"C:\\Z"}}},
      {"no other keyword",
       {"X", "Y"},
       "EchoAreas X C:\\X\r\nEchoAreaX Y C:\\Y\r\nNetArea X C:\\N\r\n"
       "EchoArea1:2 X C:\\X\r\n",
       {{"[!]"}, {"[!]"}}},
      {"fewer than three words",
       {"X", "ECHOAREA"},
       "EchoArea X\r\nEchoArea\r\nEchoArea X ; C:\\X\r\n",
       {{"[!]"}, {"[!]"}}},
      {"the tag in any case",
       {"FIDO.GER", "local", "Mixed.Case"},
       "EchoArea fido.ger C:\\G\r\nEchoArea LOCAL C:\\L\r\n"
       "EchoArea mIXED.cASE C:\\M\r\n",
       {{"C:\\G"}, {"C:\\L"}, {"C:\\M"}}},
      {"case is that of a to z alone",
       {"\x84RGER", "X@", "X[1]"},
       "EchoArea \x8eRGER C:\\A\r\nEchoArea X` C:\\B\r\nEchoArea x{1} "
       "C:\\C\r\n",
       {{"[!]"}, {"[!]"}, {"[!]"}}},
      {"the tag is the second word, the path the third",
       {"FIRST", "SECOND", "C:\\F"},
       "EchoArea SECOND C:\\S FIRST C:\\F\r\n",
       {{"[!]"}, {"C:\\S"}, {"[!]"}}},
      {"the path as it stands",
       {"X", "Y"},
       "EchoArea X c:\\msg\\x\\ -p2:2/2\r\nEchoArea Y -$ C:\\Y\r\n",
       {{"c:\\msg\\x\\", "2:2/2"}, {"-$"}}},
      {"the last line wins, address included",
       {"X"},
       "EchoArea X C:\\ONE -p1:1/1\r\nEchoArea X C:\\TWO\r\nADDRESS 5:5/5\r\n",
       {{"C:\\TWO", "5:5/5"}},
       "5:5/5"},
      {"two areas with one tag: the first, in any case",
       {"X", "X", "y", "Y", "Z", "z"},
       "EchoArea X C:\\X\r\nEchoArea Y C:\\Y\r\n",
       {{"C:\\X"},
        {"[!]", "", kMsg, kEarlier},
        {"C:\\Y"},
        {"[!]", "", kMsg, kEarlier},
        {"[!]"},
        {"[!]", "", kMsg, kEarlier}}},
      {"long tags that differ only at their end",
       {"FIDONET.GERMAN.REGIONAL.TALK.ONE", "FIDONET.GERMAN.REGIONAL.TALK.TWO",
        "FIDONET.GERMAN.REGIONAL.T", "FIDONET.GERMAN.REGIO"},
       "EchoArea FIDONET.GERMAN.REGIONAL.TALK.TWO C:\\TWO\r\n"
       "EchoArea FIDONET.GERMAN.REGIONAL.TALK.THREE C:\\THREE\r\n"
       "EchoArea fidonet.german.regio C:\\REGIO\r\n",
       {{"[!]"}, {"C:\\TWO"}, {"[!]"}, {"C:\\REGIO"}}},
  });
}

// Flags are looked for from the fourth word on and must begin the word with - or /, so "1:1/1-0"
// is none, while "-0x" still passes the area through. Of several base flags the last one decides:
// "-$ -f" gives kMsg, "-f -$s10" gives kSquish.
TEST(SquishConfigTest, ReadsTheFlagsBehindThePath) {
  // What a later line leaves out is treated in two ways: the base stays as an earlier line set it,
  // but the address falls back to the main address. A pass-through line changes nothing in an area
  // that already has a path, and a normal line after it clears the mark. A -p without an address,
  // such as "-p.5", is passed over, so "-p1:1/1 -p" still gives 1:1/1. Only a point made up of
  // zeros is dropped: 5.00@fidonet becomes 5@fidonet, while 5.10 stays.
  ExpectTosserCases({
      {"-0 inside a path or as the path is no pass-through",
       {"X", "Y"},
       "EchoArea X C:\\MSG\\AREA-01 -$\r\nEchoArea Y -0 C:\\Y\r\n",
       {{"C:\\MSG\\AREA-01", "", kSquish}, {"-0"}}},
      {"-0 and /0 behind the path pass the area through",
       {"X", "Y", "Z", "W"},
       "EchoArea X C:\\X -0\r\nEchoArea Y C:\\Y -$ /0 -p1:1/1\r\n"
       "EchoArea Z C:\\Z 2:2/2 -0x\r\nEchoArea W C:\\W 1:1/1-0\r\n",
       {{"[!]", "", kMsg, kPassThrough},
        {"[!]", "", kMsg, kPassThrough},
        {"[!]", "", kMsg, kPassThrough},
        {"C:\\W"}}},
      {"a pass-through line leaves the area as it was",
       {"X", "Y"},
       "EchoArea X C:\\X\r\nEchoArea X C:\\X2 -$ -p1:1/1 -0\r\n"
       "EchoArea Y C:\\Y0 -0\r\nEchoArea Y C:\\Y\r\n",
       {{"C:\\X"}, {"C:\\Y"}}},
      {"-$ with what follows it, /$, -f and /F",
       {"A", "B", "C", "D", "E", "F"},
       "EchoArea A C:\\A -$m500\r\nEchoArea B C:\\B /$\r\n"
       "EchoArea C C:\\C -$ -f\r\nEchoArea D C:\\D -f -$s10\r\n"
       "EchoArea E C:\\E -$ /F\r\nEchoArea F C:\\F -h -s -t3 $ 2:2/2\r\n",
       {{"C:\\A", "", kSquish},
        {"C:\\B", "", kSquish},
        {"C:\\C", "", kMsg},
        {"C:\\D", "", kSquish},
        {"C:\\E", "", kMsg},
        {"C:\\F", "", kMsg}}},
      {"a later line without a base flag keeps the base",
       {"X", "Y", "Z"},
       "EchoArea X C:\\X1 -$\r\nEchoArea Y C:\\Y1 -$\r\nEchoArea Z C:\\Z1\r\n"
       "EchoArea X C:\\X2 -p1:1/1\r\nEchoArea Y C:\\Y2 -f\r\n"
       "EchoArea Z C:\\Z2 -$\r\nEchoArea Z C:\\Z3\r\n",
       {{"C:\\X2", "1:1/1", kSquish},
        {"C:\\Y2", "", kMsg},
        {"C:\\Z3", "", kSquish}}},
      {"-p, -P, /p and /P",
       {"A", "B", "C", "D"},
       "Address 9:9/9\r\nEchoArea A C:\\A -p1:1/1\r\n"
       "EchoArea B C:\\B -P2:2/2\r\nEchoArea C C:\\C /p3:3/3\r\n"
       "EchoArea D C:\\D /P4:4/4\r\n",
       {{"C:\\A", "1:1/1"},
        {"C:\\B", "2:2/2"},
        {"C:\\C", "3:3/3"},
        {"C:\\D", "4:4/4"}},
       "9:9/9"},
      {"the last -p that gives an address",
       {"A", "B", "C", "D"},
       "Address 9:9/9\r\nEchoArea A C:\\A -p1:1/1 -p2:2/2\r\n"
       "EchoArea B C:\\B -p1:1/1 -p\r\nEchoArea C C:\\C -p.5 -p@fidonet\r\n"
       "EchoArea D C:\\D 2:2/2 -x3:3/3 -+4:4/4 p5:5/5\r\n",
       {{"C:\\A", "2:2/2"},
        {"C:\\B", "1:1/1"},
        {"C:\\C", "9:9/9"},
        {"C:\\D", "9:9/9"}},
       "9:9/9"},
      {"a point of zeros is taken off",
       {"A", "B", "C", "D", "E", "F", "G"},
       "EchoArea A C:\\A -p2:240/5.0\r\n"
       "EchoArea B C:\\B -p2:240/5.00@fidonet\r\n"
       "EchoArea C C:\\C -p2:240/5.1\r\n"
       "EchoArea D C:\\D -p2:240/5.10@fidonet\r\n"
       "EchoArea E C:\\E -p2:240/5.\r\n"
       "EchoArea F C:\\F -p2:240/5@fidonet\r\n"
       "EchoArea G C:\\G -p2:240/5@fido.0\r\n",
       {{"C:\\A", "2:240/5"},
        {"C:\\B", "2:240/5@fidonet"},
        {"C:\\C", "2:240/5.1"},
        {"C:\\D", "2:240/5.10@fidonet"},
        {"C:\\E", "2:240/5"},
        {"C:\\F", "2:240/5@fidonet"},
        {"C:\\G", "2:240/5@fido"}}},
      {"a second path is passed over",
       {"X"},
       "ADDRESS 1:1/1\r\nEchoArea X C:\\MSG\\X D:\\Y -p2:240/5\r\n",
       {{"C:\\MSG\\X", "2:240/5"}},
       "1:1/1"},
  });
}

// The main address is filled in after the last line, so an Address below the areas still reaches
// X, while Y keeps its own 3:3/3. Without any main address the area keeps its path and base, and
// its address stays empty. A configured address wins over the text both in the run and in the
// areas.
TEST(SquishConfigTest, ReadsTheMainAddress) {
  ExpectTosserCases({
      {"the main address of the whole file",
       {"X", "Y"},
       "EchoArea X C:\\X -$\r\nEchoArea Y C:\\Y -p3:3/3\r\nAddress 2:240/1\r\n",
       {{"C:\\X", "2:240/1", kSquish}, {"C:\\Y", "3:3/3"}},
       "2:240/1"},
      {"no main address anywhere",
       {"X"},
       "EchoArea X C:\\X -$\r\n",
       {{"C:\\X", "", kSquish}}},
      {"the configured main address has priority",
       {"X"},
       "ADDRESS 1:1/1\r\nEchoArea X C:\\X\r\n",
       {{"C:\\X", "2:240/100"}},
       "2:240/100",
       "2:240/100"},
  });
}

// With no areas to look up, the EchoArea line has no effect, but reading must still go on to the
// Address line behind it and cut off its remark.
TEST(SquishConfigTest, WithoutAreasOnlyTheAddressIsRead) {
  RunState run;
  ReadTosser(run, "EchoArea X C:\\X\r\nAddress 2:240/1 ; remark\r\n");
  EXPECT_EQ(run.settings.mainAddress, "2:240/1");
}

}  // namespace
}  // namespace tarvelo
