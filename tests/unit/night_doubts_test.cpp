#include "output/night_doubts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ascii_case.h"

namespace tarvelo {
namespace {

// The refusal lines of a night whose old file held `replaced` areas, whose
// new one holds `fresh` and loses `gone` of them, under `limit`.
std::vector<std::string> Refusals(std::size_t replaced, std::size_t fresh,
                                  std::size_t gone,
                                  const std::optional<GoneLimit>& limit) {
  FileChange change;
  change.replacedAreaCount = replaced;
  change.areaCount = fresh;
  change.goneAreas.resize(gone);
  const std::vector<std::string> none;
  std::vector<std::string> lines;
  for (const DoubtRecord& doubt :
       WeighNightDoubts({"m.ctl", none, "", false, change, limit, false})) {
    lines.push_back(doubt.refusal);
  }
  return lines;
}

using Lines = std::vector<std::string>;

// Without --max-gone the half rule stands; with it, the sysop's limit takes
// its place, stricter or more lenient, as a count or as a share of the old
// file's areas.
TEST(WeighNightDoubtsTest, TheHalfRuleOrTheSysopsLimitOnGoneAreas) {
  const Lines halved{
      "m.ctl: the new file would hold 4 of its 10 areas; it is left as it was "
      "(--force writes it)"};
  EXPECT_EQ(Refusals(10, 5, 5, std::nullopt), Lines{});
  EXPECT_EQ(Refusals(10, 4, 6, std::nullopt), halved);
  // Ten tags renamed: as many areas as before, all of them other ones.
  EXPECT_EQ(Refusals(10, 10, 10, std::nullopt), Lines{});

  const std::optional<GoneLimit> six = ReadGoneLimit("6");
  EXPECT_EQ(Refusals(10, 4, 6, six), Lines{});
  EXPECT_EQ(Refusals(10, 10, 7, six),
            Lines{"m.ctl: 7 of its 10 areas would be gone, more than "
                  "--max-gone=6 allows; it is left as it was (--force writes "
                  "it)"});
  const std::optional<GoneLimit> share = ReadGoneLimit("25%");
  EXPECT_EQ(Refusals(8, 8, 2, share), Lines{});
  EXPECT_EQ(Refusals(7, 7, 2, share).size(), 1u);
  EXPECT_EQ(Refusals(0, 3, 0, ReadGoneLimit("0%")), Lines{});
  EXPECT_EQ(Refusals(1, 0, 1, ReadGoneLimit("0")).size(), 1u);
}

// Each doubt has its line, in the order of what the night read and then
// decided, and its warning for a file written all the same.
TEST(WeighNightDoubtsTest, EveryDoubtInItsOrder) {
  FileChange change;
  change.replacedAreaCount = 4;
  change.areaCount = 1;
  const std::vector<std::string> notAsWritten{"t.cfg"};
  const std::vector<DoubtRecord> doubts = WeighNightDoubts(
      {"m.ctl", notAsWritten, "Permission denied", true, change, {}, true});
  std::vector<std::string> refusals, warnings;
  for (const DoubtRecord& doubt : doubts) {
    refusals.push_back(doubt.refusal);
    warnings.push_back(doubt.warning);
  }
  EXPECT_EQ(refusals,
            Lines({"t.cfg: the configuration does not read as written (see "
                   "the warnings above); m.ctl is left as it was (--force "
                   "writes it)",
                   "m.ctl: cannot be read (Permission denied); it is left as "
                   "it was (--force writes it)",
                   "m.ctl: was not written by tarvelo and holds 4 areas; it is "
                   "left as it was (--force replaces it)",
                   "m.ctl: the new file would hold 1 of its 4 areas; it is "
                   "left as it was (--force writes it)",
                   "m.ctl: the BBS would not take the new file (see the "
                   "warnings above); it is left as it was (--force writes "
                   "it)"}));
  EXPECT_EQ(warnings,
            Lines({"", "Warning: m.ctl: cannot be read (Permission denied)",
                   "Warning: m.ctl: was not written by tarvelo and held 4 "
                   "areas",
                   "Warning: m.ctl: the new file holds 1 of the 4 areas it "
                   "held",
                   ""}));
}

// A name changes, with the names file read, only where an area moved to
// another group: an area of the old file that the names file has no line for
// means the file lost it. A names file made tonight has lines for none but
// the board's areas, and a group change keeps the old group's line.
TEST(WeighNightDoubtsTest, AnAreaTheNamesFileLostTheLineOf) {
  const std::string text = "F01 FIDO.GER\nL01 FIDO.MOVED\n";
  KeptNameTable names;
  names.text = text;
  names.lines = {{TagHash("fido.ger"), 0}, {TagHash("FIDO.MOVED"), 13}};
  FileChange change;
  change.replacedAreaCount = 4;
  change.areaCount = 4;
  change.changedTexts = {
      {"FIDO.MOVED", kNameText, "L01", "F03"},
      {"FIDO.GER", kDescriptionText, "a", "b"},
      {"FIDO.LOST", kNameText, "F02", "F04"},
      {"FIDO.GONE", kNameText, "F05", "F06"},
  };
  const std::vector<std::string> none;
  const std::optional<GoneLimit> noLimit;
  auto doubts = [&](bool madeTonight) {
    names.madeTonight = madeTonight;
    return WeighNightDoubts(
        {"m.ctl", none, "", false, change, noLimit, false, "n.txt", &names});
  };
  const std::vector<DoubtRecord> read = doubts(false);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].refusal,
            "n.txt: no line for FIDO.LOST, named F02 in m.ctl (2 such areas); "
            "m.ctl is left as it was (--force writes it)");
  EXPECT_EQ(read[0].warning,
            "Warning: n.txt: no line for FIDO.LOST, named F02 in m.ctl (2 "
            "such areas); it is named F04");
  EXPECT_TRUE(doubts(true).empty());
  change.changedTexts.resize(2);
  EXPECT_TRUE(doubts(false).empty());
}

}  // namespace
}  // namespace tarvelo
