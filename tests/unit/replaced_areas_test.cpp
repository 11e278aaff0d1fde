// The areas of the file a new one replaces, and what the new one changes:
// the control file's reader (also in pieces on threads), the comparison by
// tag, and the guard's rule.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/ascii_case.h"
#include "output/file_change.h"
#include "platform/parallel.h"
#include "readers/last_night/control_file_areas.h"

namespace tarvelo {
namespace {

// The tag and name of every area that `text` holds, as "TAG NAME" lines,
// read as a compiler that stops at a Ctrl-Z (`ctrlZEndsText`) or not.
std::vector<std::string> ListAreas(std::string_view text,
                                   bool ctrlZEndsText = true) {
  ReplacedAreaTable table = ReadControlFileAreas(text, true, ctrlZEndsText);
  EXPECT_EQ(table.areas.size(), table.areaCount);
  EXPECT_EQ(ReadControlFileAreas(text, false, ctrlZEndsText).areaCount,
            table.areaCount);
  std::vector<std::string> areas;
  for (const ReplacedAreaRecord& area : table.areas) {
    ReplacedAreaTexts texts =
        ControlFileAreaTexts(text, area.at, ctrlZEndsText);
    EXPECT_EQ(area.tagHash, TagHash(texts.tag)) << texts.tag;
    areas.push_back(texts.tag + " " + texts.name);
  }
  return areas;
}

using Areas = std::vector<std::string>;

TEST(ReadControlFileAreasTest, FindsTheMsgareaBlocksAsTheCompilerDoes) {
  struct Case {
    std::string text;
    Areas areas;
  } cases[] = {
      {"", {}},
      {"no areas at all\n", {}},
      {"% This list was created by TARVELO 0.7a\r\n\r\nMsgDivisionBegin A N "
       ". A\r\n\r\nMsgarea F01\r\n        ACS       Normal\r\n        Tag    "
       "   FIDO.GER\r\n        Style     Squish Echo Pub \r\nEnd Msgarea\r\n"
       "\r\nMsgarea F02\r\n        Tag       FIDO.SYSOP\r\nEnd Msgarea\r\n"
       "\r\nMsgDivisionEnd\r\n",
       {"FIDO.GER F01", "FIDO.SYSOP F02"}},
      // Keywords in any case, after blanks and tabs; LF alone.
      {"MSGAREA a\n\tTAG x.one\nEND MSGAREA\n msgarea\tb\n tag\tx.two\n"
       "MsgArea c\n\t Tag \t x.three \nEnd MsgArea",
       {"x.one a", "x.two b", "x.three c"}},
      // Neither comments, longer words nor words inside a line count.
      {"% Msgarea X\n;Msgarea Y\nMsgareas Z\nEnd Msgarea\nMsgarea_1 W\n"
       "Msgarea A Tag B\nTagline C\n  x Tag D\n",
       {" A"}},
      // No name, no tag, or two Tag lines (the last counts); a Tag line
      // before the first area says nothing.
      {"Tag early\nMsgarea\nMsgarea N\nTag one\nTag two\nMsgarea\r\nTag\r\n",
       {" ", "two N", " "}},
      // A file may begin with what spells "sgarea".
      {"sgarea x\nMsgarea A\n", {" A"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListAreas(c.text, true), c.areas) << c.text;
    EXPECT_EQ(ListAreas(c.text, false), c.areas) << c.text;
  }
}

// The lines this program writes are read by their first bytes, all others
// word by word: both must give an area the hash of the texts that are read
// back for its Changed lines, also for lines that only look like ours.
TEST(ReadControlFileAreasTest, AnAreasHashIsThatOfTheTextsReadBack) {
  const std::string cases[] = {
      // As written, LF and CR LF.
      "Msgarea F01\n        ACS       Normal\n        Desc      Fido chat\n"
      "        Path      /msg/f01\n        Tag       FIDO.GER\n",
      "Msgarea F01\r\n        ACS       Normal\r\n        Desc      A b\r\r\n"
      "        Path      D:\\MSG\\F01\r\n        Tag       FIDO.GER\r\n",
      // A value that begins with a blank or a tab, a tag of two words or
      // with a control byte, an empty value, a keyword in another case or
      // behind a tab, a line one byte past the keyword's column.
      "Msgarea F02\n        Desc       two blanks\n        ACS       \tTab\n"
      "        Tag       TWO WORDS\n        Path      \n",
      "Msgarea F03\n        Tag       A\x01B\n        desc      lower\n"
      "        ACS\tTabbed\n        Path      x\n",
      "Msgarea F04\n        Tag       T\tU\n        Desc      \r\n"
      "        Path      p\n        ACS       Normal  \n",
      // Texts before the first area, and a division around the areas.
      "        Desc      early\nMsgDivisionBegin D N . D\nMsgarea F05\n"
      "        Tag       X\nMsgDivisionEnd\nMsgarea F06\n        Tag       Y\n",
  };
  for (const std::string& text : cases) {
    const ReplacedAreaTable table = ReadControlFileAreas(text, true, true);
    ASSERT_FALSE(table.areas.empty()) << text;
    for (std::size_t i = 0; i < table.areas.size(); ++i) {
      const std::size_t at = PlaceOf(table, i);
      const ReplacedAreaTexts texts = ControlFileAreaTexts(text, at, true);
      const std::uint64_t sum =
          AreaTextPart(kDivisionText, ControlFileDivisionAt(table, at)) +
          AreaTextPart(kNameText, texts.name) +
          AreaTextPart(kAccessText, texts.access) +
          AreaTextPart(kDescriptionText, texts.description) +
          AreaTextPart(kPathText, texts.path);
      EXPECT_EQ(table.areas[i].textsHash, static_cast<std::uint32_t>(sum))
          << text << " area " << i;
      EXPECT_EQ(table.areas[i].tagHash, TagHash(texts.tag))
          << text << " area " << i;
    }
  }
}

// The DOS and OS/2 compilers read the file up to its first Ctrl-Z, the one
// of the Unix ports reads on: a Ctrl-Z written into a description must not
// hide the areas behind it where the BBS has them.
TEST(ReadControlFileAreasTest, ACtrlZEndsTheTextWhereTheCompilerStopsAtIt) {
  struct Case {
    std::string text;
    Areas stopping;
    Areas readingOn;
  } cases[] = {
      {"Msgarea A\nDesc x\x1a\nEnd Msgarea\nMsgarea B\nTag t\n",
       {" A"},
       {" A", "t B"}},
      // Behind a Ctrl-Z, "Msgarea" is no keyword of its own.
      {"Msgarea A\n\x1aMsgarea B\nTag t\n", {" A"}, {"t A"}},
      {"Msgarea A\nTag one\x1a two\n", {"one A"}, {"one\x1a A"}},
      {"Msgarea A\nDesc x\x1a\nTag late\n", {" A"}, {"late A"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListAreas(c.text, true), c.stopping) << c.text;
    EXPECT_EQ(ListAreas(c.text, false), c.readingOn) << c.text;
  }
}

// Read in pieces on threads, and each piece a stretch at a time, a large file
// gives what one thread gives, also where a piece or a stretch begins
// between an area's Msgarea and Tag lines, or inside a line longer than a
// stretch.
TEST(ReadControlFileAreasTest, PiecesOnThreadsGiveWhatOneThreadGives) {
  std::mt19937 random(7);
  std::string text;
  for (int i = 0; i < 40000; ++i) {
    const char* end = random() % 3 ? "\r\n" : "\n";
    text += "Msgarea A" + std::to_string(i) + end;
    for (unsigned blank = random() % 4; blank > 0; --blank) text += end;
    if (random() % 10) {
      text += "        Tag       T" + std::to_string(random() % 50000) + end;
    }
    text += std::string("End Msgarea") + end + end;
    // A line longer than what is read at a time.
    if (i == 20000) text += "% " + std::string(300000, 'x') + " Tag X\n";
  }
  text += "Msgarea Z\nTag LAST\n";
  const ReplacedAreaTable one = ReadControlFileAreas(text, true, true);
  for (bool listed : {true, false}) {
    SetPhaseThreadsForTesting(1, 4);
    const ReplacedAreaTable four = ReadControlFileAreas(text, listed, true);
    SetPhaseThreadsForTesting(0, 0);
    EXPECT_EQ(four.areaCount, 40001u);
    if (!listed) continue;
    ASSERT_EQ(four.areas.size(), one.areas.size());
    for (std::size_t i = 0; i < one.areas.size(); ++i) {
      EXPECT_EQ(four.areas[i].tagHash, one.areas[i].tagHash) << i;
      EXPECT_EQ(four.areas[i].at, one.areas[i].at) << i;
    }
  }
  // Each area as the plain reading of its lines finds it.
  for (const ReplacedAreaRecord& area : one.areas) {
    ASSERT_EQ(area.tagHash,
              TagHash(ControlFileAreaTexts(text, area.at, true).tag))
        << area.at;
  }
  EXPECT_EQ(ControlFileAreaTexts(text, one.areas.back().at, true).tag, "LAST");
}

// The one division of WrittenWith's files.
const GroupRecord kGroup{"N", "Normal", "Normal", "Net", "Box", ""};

// A written file of areas with the tags `tags`, named N1, N2, ..., in one
// division; the records live in `records`.
WrittenFile WrittenWith(const std::vector<std::string>& tags,
                        std::vector<AreaRecord>& records,
                        std::vector<std::string>& names) {
  records.resize(tags.size());
  names.resize(tags.size());
  WrittenFile file;
  file.divisions.push_back({&kGroup, 0, tags.size()});
  for (std::size_t i = 0; i < tags.size(); ++i) {
    names[i] = "N" + std::to_string(i + 1);
    records[i].tag = tags[i];
    records[i].name = names[i];
    file.areas.push_back(&records[i]);
  }
  return file;
}

// The control file that lists `tags`, named N1, N2, ..., in the division of
// WrittenWith's files.
std::string ControlFileWith(const std::vector<std::string>& tags) {
  std::string text = "MsgDivisionBegin Net Normal . Net\r\n";
  for (std::size_t i = 0; i < tags.size(); ++i) {
    text += "Msgarea N" + std::to_string(i + 1) +
            "\r\n        ACS       Normal\r\n        Tag       " + tags[i] +
            "\r\nEnd Msgarea\r\n";
  }
  return text + "MsgDivisionEnd\r\n";
}

std::vector<std::string> ChangeLines(const FileChange& change) {
  std::vector<std::string> lines;
  ForEachNewArea(change.newAreas, [&lines](const NewAreaRecord& area) {
    lines.push_back("new " + std::string(area.tag) + " " +
                    std::string(area.name));
  });
  for (const ReplacedAreaTexts& area : change.goneAreas) {
    lines.push_back("gone " + area.tag + " " + area.name);
  }
  for (const ChangedTextRecord& text : change.changedTexts) {
    lines.push_back("changed " + std::string(text.tag) + " " +
                    std::string(ChangedTextWord(text.field)) + " " +
                    text.before + " " + text.after);
  }
  return lines;
}

TEST(CompareWithReplacedTest, ListsTheAreasWhoseTagsComeAndGo) {
  using Tags = std::vector<std::string>;
  struct Case {
    const char* label;
    Tags old, fresh;
    std::vector<std::string> lines;
  } cases[] = {
      {"the same night", {"A", "B", "C"}, {"A", "B", "C"}, {}},
      {"renumbered, in another case",
       {"A", "B"},
       {"b", "a"},
       {"changed b name N2 N1", "changed a name N1 N2"}},
      {"one new in the middle",
       {"A", "C"},
       {"A", "B", "C"},
       {"new B N2", "changed C name N2 N3"}},
      {"one gone, one new",
       {"A", "B", "C"},
       {"A", "X", "C"},
       {"new X N2", "gone B N2"}},
      {"the first night", {}, {"A", "B"}, {"new A N1", "new B N2"}},
      {"all gone", {"A", "B"}, {}, {"gone A N1", "gone B N2"}},
      {"a tag twice in the old file",
       {"A", "B", "A"},
       {"B", "A"},
       {"changed B name N2 N1", "changed A name N3 N2"}},
      {"a tag twice in the new one",
       {"B"},
       {"A", "B", "A"},
       {"new A N1", "new A N3", "changed B name N1 N2"}},
      {"areas that swap places, with one gone between them",
       {"A", "B", "C", "D", "E"},
       {"A", "D", "C", "B", "E"},
       {"changed D name N4 N2", "changed B name N2 N4"}},
  };
  for (const Case& c : cases) {
    std::vector<AreaRecord> records;
    std::vector<std::string> names;
    const WrittenFile file = WrittenWith(c.fresh, records, names);
    const std::string old = ControlFileWith(c.old);
    const ReplacedAreaTable replaced = ReadControlFileAreas(old, true, true);
    const FileChange change = CompareWithReplaced(
        file, WrittenForm::kControlFile, {}, replaced, [&](std::size_t at) {
          ReplacedAreaTexts texts = ControlFileAreaTexts(old, at, true);
          texts.division = ControlFileDivisionAt(replaced, at);
          return texts;
        });
    EXPECT_EQ(change.areaCount, c.fresh.size()) << c.label;
    EXPECT_EQ(change.replacedAreaCount, c.old.size()) << c.label;
    EXPECT_EQ(ChangeLines(change), c.lines) << c.label;

    // The DOS and OS/2 builds only count.
    const ReplacedAreaTable counted = ReadControlFileAreas(old, false, true);
    const FileChange counts =
        CompareWithReplaced(file, WrittenForm::kControlFile, {}, counted, {});
    EXPECT_EQ(counts.replacedAreaCount, c.old.size()) << c.label;
    EXPECT_TRUE(counts.newAreas.empty() && counts.goneAreas.empty());
  }
}

// A board large enough for threads searches for the first difference in
// ranges on several threads: wherever it lies, every area from it on is
// looked up.
TEST(CompareWithReplacedTest, FindsTheFirstDifferenceOnThreads) {
  using Tags = std::vector<std::string>;
  Tags old;
  for (int i = 0; i < 2000; ++i) old.push_back("T" + std::to_string(i));
  auto without = [&old](std::size_t gone) {
    Tags fresh = old;
    fresh.erase(fresh.begin() + static_cast<std::ptrdiff_t>(gone));
    return fresh;
  };
  Tags goneEarlyNewLate = without(300);
  goneEarlyNewLate.insert(goneEarlyNewLate.begin() + 1898, "X");
  struct Case {
    const char* label;
    Tags fresh;
    std::vector<std::string> lines;
  } cases[] = {
      {"the same night", old, {}},
      {"the first area gone", without(0), {"gone T0 N1"}},
      {"one gone in the middle", without(1500), {"gone T1500 N1501"}},
      {"one gone early, one new late",
       goneEarlyNewLate,
       {"new X N1899", "gone T300 N301"}},
  };
  const std::string text = ControlFileWith(old);
  const ReplacedAreaTable replaced = ReadControlFileAreas(text, true, true);
  for (const Case& c : cases) {
    std::vector<AreaRecord> records;
    std::vector<std::string> names;
    const WrittenFile file = WrittenWith(c.fresh, records, names);
    SetPhaseThreadsForTesting(1, 4);
    const FileChange change = CompareWithReplaced(
        file, WrittenForm::kControlFile, {}, replaced, [&](std::size_t at) {
          ReplacedAreaTexts texts = ControlFileAreaTexts(text, at, true);
          texts.division = ControlFileDivisionAt(replaced, at);
          return texts;
        });
    SetPhaseThreadsForTesting(0, 0);
    // The areas behind a gone one are renumbered; the tags that come and go
    // are what the search must find.
    std::vector<std::string> lines = ChangeLines(change);
    std::erase_if(lines, [](const std::string& line) {
      return line.starts_with("changed ");
    });
    EXPECT_EQ(lines, c.lines) << c.label;
  }
}

// The records view the area list's bytes, which another program may
// rewrite once the file is written: the report keeps the texts it was
// worked out from.
TEST(CompareWithReplacedTest, TheNewAreasTextsAreTheReportsOwn) {
  std::vector<std::string> tags = {"FIDO.GER", "FIDO.SYSOP"};
  std::vector<AreaRecord> records;
  std::vector<std::string> names;
  const WrittenFile file = WrittenWith(tags, records, names);
  ReplacedAreaTable none;
  none.listed = true;
  const FileChange change =
      CompareWithReplaced(file, WrittenForm::kControlFile, {}, none, {});
  for (std::string& tag : tags) tag.assign(tag.size(), '?');
  for (std::string& name : names) name.assign(name.size(), '?');
  EXPECT_EQ(ChangeLines(change),
            (std::vector<std::string>{"new FIDO.GER N1", "new FIDO.SYSOP N2"}));
}

// The sysop's kept areas of an areas.toml stand in both files: they count
// in the new one, and are never new nor changed.
TEST(CompareWithReplacedTest, CountsTheKeptAreasOfAnAreasToml) {
  std::vector<AreaRecord> records;
  std::vector<std::string> names;
  const std::vector<std::string> tags = {"FIDO.GER", "NEW"};
  const WrittenFile file = WrittenWith(tags, records, names);
  KeptTables kept;
  kept.areas.push_back({"HAUS.CHAT", "Haus", "/msg/chat", "H1"});
  ReplacedAreaTable replaced;
  replaced.listed = true;
  for (const char* tag : {"HAUS.CHAT", "fido.ger", "OLD"}) {
    replaced.areas.push_back(
        {TagHash(tag), 0, static_cast<std::uint32_t>(replaced.areaCount++)});
  }
  const FileChange change = CompareWithReplaced(
      file, WrittenForm::kAreasToml, kept, replaced, [](std::size_t at) {
        ReplacedAreaTexts texts;
        texts.tag = "T" + std::to_string(at);
        texts.name = "?";
        return texts;
      });
  EXPECT_EQ(change.areaCount, 3u);
  EXPECT_EQ(
      ChangeLines(change),
      (std::vector<std::string>{
          "new NEW N2", "gone T2 ?", "changed FIDO.GER division  Net",
          "changed FIDO.GER name ? N1", "changed FIDO.GER access  Normal"}));
}

TEST(EmptiesReplacedFileTest, RefusesFewerThanHalfOfTheOldAreas) {
  struct Case {
    std::size_t fresh, old;
    bool empties;
  } cases[] = {
      {0, 0, false},
      {5, 0, false},
      {0, 1, true},
      {1, 2, false},
      {1, 3, true},
      {2, 3, false},
      {4, 10, true},
      {5, 10, false},
      {10, 5, false},
      {499999, 1000000, true},
      {500000, 1000000, false},
  };
  for (const Case& c : cases) {
    FileChange change;
    change.areaCount = c.fresh;
    change.replacedAreaCount = c.old;
    EXPECT_EQ(EmptiesReplacedFile(change), c.empties)
        << c.fresh << " of " << c.old;
  }
}

}  // namespace
}  // namespace tarvelo
