// Names that stay from night to night: the names file as it is read, the
// numbering that keeps its names, the lines taken from the replaced file
// the night the names file is made, and the file written again.

#include "output/name_keeping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ascii_case.h"
#include "output/names_file.h"
#include "output/ordering.h"
#include "platform/build_profile.h"
#include "platform/parallel.h"
#include "readers/last_night/last_night_names.h"
#include "readers/last_night/names_file.h"

namespace tarvelo {
namespace {

using Lines = std::vector<std::string>;

// The lines that read, as "<name> <tag>".
Lines ReadLines(const KeptNameTable& table) {
  Lines lines;
  for (const NameLineRecord& line : table.lines) {
    NameLineWords words = NameLineAt(table.text, line.at);
    EXPECT_EQ(line.tagHash, TagHash(words.tag)) << words.tag;
    lines.push_back(std::string(words.name) + " " + std::string(words.tag));
  }
  return lines;
}

TEST(ReadNamesFileTest, ReadsEitherLineEndAndTellsWhatDoesNotRead) {
  struct Case {
    std::string text;
    Lines lines;
    std::size_t badLine, badLines;
    bool cut, endsAsLf, endsAsCrLf;
  } cases[] = {
      {"", {}, 0, 0, false, true, true},
      {"F01 FIDO.GER\nL01 local.info\n",
       {"F01 FIDO.GER", "L01 local.info"},
       0,
       0,
       false,
       true,
       false},
      {"F01 FIDO.GER\r\nABCDE X\r\n",
       {"F01 FIDO.GER", "ABCDE X"},
       0,
       0,
       false,
       false,
       true},
      // Blanks, tabs and stray CRs around the words; blank lines say
      // nothing.
      {"  F01\t FIDO.GER \r\r\n\n \t\r\nF02 B\r\n",
       {"F01 FIDO.GER", "F02 B"},
       0,
       0,
       false,
       false,
       false},
      // One word, three words, a name of six characters: the first of
      // them is told, and how many.
      {"F01\nF02 B C\nABCDEF D\nF03 E\n", {"F03 E"}, 1, 3, false, true, false},
      // A last line without its line end reads all the same, and may
      // have been cut: within its tag, or its name.
      {"F01 A\nF02 FIDO.GE",
       {"F01 A", "F02 FIDO.GE"},
       0,
       0,
       true,
       false,
       false},
      {"F01 A\r\nF0", {"F01 A"}, 2, 1, true, false, false},
      {"F01 A\n \t", {"F01 A"}, 0, 0, false, false, false},
      // A Ctrl-Z ends the file, with or without a line end before it: what
      // follows it is no line.
      {"F01 A\r\n\x1a", {"F01 A"}, 0, 0, false, false, true},
      {"F01 A\x1a"
       "F02 B\n",
       {"F01 A"},
       0,
       0,
       false,
       false,
       false},
  };
  for (const Case& c : cases) {
    for (bool crLf : {false, true}) {
      // Read in pieces on threads, as a large file is, it reads the same.
      SetPhaseThreadsForTesting(crLf ? 1 : 0, crLf ? 3 : 0);
      KeptNameTable table = ReadNamesFile(c.text, crLf ? "\r\n" : "\n");
      SetPhaseThreadsForTesting(0, 0);
      EXPECT_EQ(ReadLines(table), c.lines) << c.text;
      EXPECT_EQ(table.badLine, c.badLine) << c.text;
      EXPECT_EQ(table.badLines, c.badLines) << c.text;
      EXPECT_EQ(table.cut, c.cut) << c.text;
      EXPECT_EQ(table.endsAsWritten, crLf ? c.endsAsCrLf : c.endsAsLf)
          << c.text << (crLf ? " (CR LF)" : " (LF)");
    }
  }
}

TEST(WriteNamesFileTest, WritesEveryLineAgainWithTheBuildsLineEnds) {
  KeptNameTable table = ReadNamesFile("F01 A\nbad line here\r\nF02 B", "\r\n");
  table.newLines = "F03 C\r\n";
  std::string written;
  WriteNamesFile(table, "\r\n",
                 [&](std::string_view bytes) { written.append(bytes); });
  EXPECT_EQ(written, "F01 A\r\nbad line here\r\nF02 B\r\nF03 C\r\n");
  EXPECT_TRUE(NamesFileChanges(table));

  KeptNameTable same = ReadNamesFile("F01 A\n", "\n");
  EXPECT_FALSE(NamesFileChanges(same));
  same.madeTonight = true;
  EXPECT_TRUE(NamesFileChanges(same));
}

struct Area {
  std::string group, tag;
};

struct Night {
  std::vector<std::string> names;  // what the areas are named, in order
  std::string newLines;
};

// Numbers the areas, given in area list order, keeping the names of the
// names file `text`.
Night NumberKeeping(const std::vector<Area>& areas, const std::string& text,
                    bool groupLetterMode = true, bool madeTonight = false) {
  RunState run;
  for (const Area& a : areas) {
    AreaRecord& area = AppendAreaRecord(run);
    area.name = KeepText(run.areaTexts, a.group);
    area.tag = KeepText(run.areaTexts, a.tag);
  }
  run.settings.groupLetterMode = groupLetterMode;
  KeptNameTable table = ReadNamesFile(text, "\n");
  table.madeTonight = madeTonight;
  SortAreas(run);
  NumberAreas(run, &table);
  Night night;
  for (const AreaRecord* area : run.areaTable) {
    night.names.emplace_back(area->name);
  }
  // Each line ends as the build ends a line; the lines are told with LF.
  for (char c : table.newLines) {
    if (c != '\r') night.newLines += c;
  }
  EXPECT_EQ(table.newLines.find('\r') != std::string::npos,
            std::string_view(ThisBuild().lineEnd) == "\r\n" &&
                !night.newLines.empty());
  return night;
}

TEST(NumberAreasKeepingTest, KeepsEachTagsNameAndGivesNewOnesTheNextNumber) {
  struct Case {
    const char* what;
    std::vector<Area> areas;
    std::string text;
    std::vector<std::string> names;  // in the order of the sorted areas
    std::string newLines;
  } cases[] = {
      {"no names file yet: numbered as without one",
       {{"F", "A"}, {"L", "X"}, {"F", "B"}},
       "",
       {"F01", "F02", "L01"},
       "F01 A\nF02 B\nL01 X\n"},
      {"an area gone in the middle leaves its name unused",
       {{"F", "A"}, {"F", "C"}},
       "F01 A\nF02 B\nF03 C\n",
       {"F01", "F03"},
       ""},
      {"one added in the middle comes after the highest",
       {{"F", "A"}, {"F", "N"}, {"F", "C"}},
       "F01 A\nF02 B\nF03 C\n",
       {"F01", "F04", "F03"},
       "F04 N\n"},
      {"one that returns has its name again; tags in any case",
       {{"F", "fido.ger"}, {"F", "B"}},
       "F01 FIDO.GER\nF02 b\nF03 C\n",
       {"F01", "F02"},
       ""},
      {"a group change gives a name in the new group; the old one stays "
       "reserved",
       {{"F", "A"}, {"L", "B"}, {"F", "N"}},
       "F01 A\nF02 B\nL01 X\n",
       {"F01", "F03", "L02"},
       "F03 N\nL02 B\n"},
      {"back in its first group, a tag has its first name there again",
       {{"F", "B"}, {"L", "X"}},
       "F01 A\nF02 B\nL01 X\nL02 B\n",
       {"F02", "L01"},
       ""},
      {"a tag listed twice takes its next name of the group, then a new one",
       {{"F", "A"}, {"F", "A"}, {"F", "A"}},
       "F01 A\nF07 A\n",
       {"F01", "F07", "F08"},
       "F08 A\n"},
      {"the numbers go on past the leading zero and the digits' width",
       {{"F", "N"}, {"G", "M"}},
       "F09 A\nG99 B\n",
       {"F10", "G100"},
       "F10 N\nG100 M\n"},
      {"a name counts in every group whose word it begins with, digits "
       "behind it; AB01 is none of A's",
       {{"A", "N"}, {"AB", "M"}, {"F1", "K"}},
       "AB01 X\nA05 Y\nF12 Z\n",
       {"A06", "AB02", "F103"},
       "A06 N\nAB02 M\nF103 K\n"},
      {"a word of four letters leaves no room: names shared as numbered",
       {{"ABCD", "N"}, {"ABCD", "M"}},
       "ABCD0 X\n",
       {"ABCD0", "ABCD0"},
       "ABCD0 N\nABCD0 M\n"},
      {"an area without a group word, or without a tag, takes no line",
       {{"", "N"}, {"F", ""}},
       "",
       {"", "F01"},
       ""},
      {"lines that do not read give no name",
       {{"F", "A"}},
       "F01 A B\nF02\n",
       {"F01"},
       "F01 A\n"},
  };
  for (const Case& c : cases) {
    Night night = NumberKeeping(c.areas, c.text);
    EXPECT_EQ(night.names, c.names) << c.what;
    EXPECT_EQ(night.newLines, c.newLines) << c.what;
  }
}

TEST(NumberAreasKeepingTest, WithoutGroupLettersNewNamesHaveNoLeadingZero) {
  Night night = NumberKeeping({{"F", "A"}, {"F", "B"}, {"F", "C"}},
                              "F01 A\nF2 C\n", false);
  EXPECT_EQ(night.names, (std::vector<std::string>{"F01", "F3", "F2"}));
  EXPECT_EQ(night.newLines, "F3 B\n");
}

TEST(NumberAreasKeepingTest, TheNightTheFileIsMadeUnshownAreasKeepTheirNumber) {
  // Last night's file showed A, B, C, D and E; X (F04) was left out by an
  // EXCLUDE, Y (F07) for want of a base. B has gone since, and N is new.
  // X and Y take the free numbers between the areas around them; N, with no
  // number left before E, the next one; Z, after the last shown area, too.
  Night night =
      NumberKeeping({{"F", "A"},
                     {"F", "C"},
                     {"F", "X"},
                     {"F", "D"},
                     {"F", "N"},
                     {"F", "E"},
                     {"F", "Y"},
                     {"F", "G"},
                     {"F", "Z"}},
                    "F01 A\nF02 B\nF03 C\nF05 D\nF06 E\nF09 G\n", true, true);
  EXPECT_EQ(night.names,
            (std::vector<std::string>{"F01", "F03", "F04", "F05", "F10", "F06",
                                      "F07", "F09", "F11"}));
  EXPECT_EQ(night.newLines, "F04 X\nF10 N\nF07 Y\nF11 Z\n");
  // On any later night an area without a line is new.
  night = NumberKeeping({{"F", "A"}, {"F", "X"}, {"F", "C"}}, "F01 A\nF03 C\n");
  EXPECT_EQ(night.names, (std::vector<std::string>{"F01", "F04", "F03"}));
}

TEST(NumberAreasKeepingTest, LooksTagsUpOnThreadsAsOnOne) {
  std::vector<Area> areas;
  std::string text;
  for (int i = 0; i < 3000; ++i) {
    areas.push_back({i % 3 == 0 ? "F" : "L", "TAG." + std::to_string(i)});
    if (i % 7 != 0) {
      text += (i % 3 == 0 ? "F" : "L") + std::to_string(3000 - i) + " tag." +
              std::to_string(i) + "\n";
    }
  }
  const Night alone = NumberKeeping(areas, text);
  SetPhaseThreadsForTesting(1, 4);
  const Night threaded = NumberKeeping(areas, text);
  SetPhaseThreadsForTesting(0, 0);
  EXPECT_EQ(threaded.names, alone.names);
  EXPECT_EQ(threaded.newLines, alone.newLines);
  EXPECT_EQ(alone.names[0], "F2998");  // TAG.0 has no line
  EXPECT_EQ(alone.names[1], "F2997");
}

// The names-file lines the replaced file gives.
std::string TakenLines(const std::string& text, bool toml, bool groupLetterMode,
                       bool ctrlZEndsText = true) {
  RunState run;
  run.settings.groupLetterMode = groupLetterMode;
  AppendGroupRecord(run, "F").description = "FidoNet";
  AppendGroupRecord(run, "L").description = "Lokal Net";
  AppendGroupRecord(run, "L2").description = "Other";
  AppendGroupRecord(run, "T").description = "Tab\tNet";
  return ReplacedFileNamesText(
      run, toml ? WrittenForm::kAreasToml : WrittenForm::kControlFile, "\n",
      [&](const LastNightNameVisit& visit) {
        if (toml) {
          VisitAreasTomlNames(text, visit);
        } else {
          VisitControlFileNames(text, visit, {}, ctrlZEndsText);
        }
      });
}

TEST(ReplacedFileNamesTextTest, TakesTheBoardsNamesByTag) {
  const std::string control =
      "% This list was created by TARVELO 0.7a\r\n"
      "MsgDivisionBegin FidoNet Normal . FidoNet\r\n"
      "Msgarea F01\r\n        Tag       FIDO.GER\r\nEnd Msgarea\r\n"
      "Msgarea F03\r\n        Tag       FIDO.TECH\r\nEnd Msgarea\r\n"
      "Msgarea NETMAIL\r\n        Tag       NET\r\nEnd Msgarea\r\n"
      "Msgarea F04\r\nEnd Msgarea\r\n"
      "MsgDivisionEnd\r\n"
      "MsgDivisionBegin Lokal Normal . Lokal Net\r\n"
      "Msgarea L01\r\n        Tag       LOCAL.INFO\r\nEnd Msgarea\r\n"
      "MsgDivisionEnd\r\n"
      "Msgarea 7\r\n        Tag       OUTSIDE\r\nEnd Msgarea\r\n"
      "\x1aMsgarea F09\r\n        Tag       AFTER.CTRL.Z\r\n";
  // A name of more than five characters and an area without a tag give no
  // line, and a Ctrl-Z ends the file.
  EXPECT_EQ(TakenLines(control, false, true),
            "F01 FIDO.GER\nF03 FIDO.TECH\nL01 LOCAL.INFO\n7 OUTSIDE\n");
  // The compiler of the Unix ports reads on behind a Ctrl-Z, as a part of
  // a word: "\x1aMsgarea" begins no area, and its Tag line is the last of 7.
  EXPECT_EQ(TakenLines(control, false, true, false),
            "F01 FIDO.GER\nF03 FIDO.TECH\nL01 LOCAL.INFO\n7 AFTER.CTRL.Z\n");

  // Without group letters, the division gives the letter; an area in no
  // division of the run gives no line.
  const std::string withoutLetters =
      "MsgDivisionBegin FidoNet Normal . FidoNet\n"
      "Msgarea 01\n Tag FIDO.GER\nMsgarea 3\n Tag FIDO.TECH\n"
      "MsgDivisionEnd\nMsgDivisionBegin LOKAL Normal . Lokal Net\n"
      "Msgarea 01\n Tag LOCAL.INFO\nMsgDivisionEnd\n"
      "MsgDivisionBegin Gone Normal . Gone\nMsgarea 01\n Tag G.ONE\n"
      "MsgDivisionEnd\nMsgarea 02\n Tag OUTSIDE\n"
      // The compiler's division of a description with a tab is its first
      // word.
      "MsgDivisionBegin Tab\tNet Normal . Tab\tNet\nMsgarea 01\n Tag T.ONE\n"
      "MsgDivisionEnd\n";
  EXPECT_EQ(TakenLines(withoutLetters, false, false),
            "F01 FIDO.GER\nF3 FIDO.TECH\nL01 LOCAL.INFO\nT01 T.ONE\n");

  const std::string toml =
      "[[division]]\nname = \"FidoNet\"\nkey = \"FidoNet\"\n\n"
      "[[area]]\nname = \"1\"\ndivision = \"fidonet\"\ntag = \"FIDO.GER\"\n"
      "\n[[area]]\ntag = \"LOCAL.INFO\"\nname = \"01\"\n"
      "division = \"Lokal Net\" # the sysop's note\n"
      "\n[[area]]\nname = \"01\"\ndivision = \"Lokal\"\ntag = \"X\"\n"
      "\n[[area]]\nname = \"2\"\ndivision = \"FidoNet\"\ntag = 7\n";
  EXPECT_EQ(TakenLines(toml, true, false), "F1 FIDO.GER\nL01 LOCAL.INFO\n");
}

TEST(ReplacedFileNamesTextTest, ReadsAFileOfManyStretchesWhole) {
  // More than the 16 MiB the file is read by at a time: areas whose lines
  // stand on both sides of a stretch's end keep their names.
  std::string control = "MsgDivisionBegin FidoNet Normal . FidoNet\n";
  std::string lines;
  for (int i = 0; control.size() < (std::size_t{33} << 20); ++i) {
    const std::string name = "F" + std::to_string(i % 10000);
    const std::string tag = "FIDO.AREA" + std::to_string(i);
    control += "Msgarea " + name + "\n        Desc      " +
               std::string(static_cast<std::size_t>(i % 97), 'x') +
               "\n        Tag       " + tag + "\nEnd Msgarea\n";
    lines += name + " " + tag + "\n";
  }
  std::size_t passed = 0;
  RunState run;
  AppendGroupRecord(run, "F").description = "FidoNet";
  const std::string taken = ReplacedFileNamesText(
      run, WrittenForm::kControlFile, "\n",
      [&](const LastNightNameVisit& visit) {
        VisitControlFileNames(control, visit, [&](std::size_t upTo) {
          EXPECT_GT(upTo, passed);
          passed = upTo;
        });
      });
  EXPECT_EQ(taken, lines);
  EXPECT_GT(passed, std::size_t{16} << 20);
}

}  // namespace
}  // namespace tarvelo
