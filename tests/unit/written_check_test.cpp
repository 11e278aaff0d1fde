#include "output/written_check.h"

#include <gtest/gtest.h>

#include <string>

#include "support/in_memory_run.h"

namespace tarvelo {
namespace {

// A configuration of the given groups, each with its flag as access and
// "Div" + flag as division.
std::string GroupsConfig(std::initializer_list<std::string> flags) {
  std::string config = "MAINADDRESS 2:240/1\r\n";
  for (const std::string& flag : flags) {
    config += "GROUPFLAG " + flag + "\r\nGROUPACCESS Acs" + flag +
              "\r\nGROUPDESC Div" + flag + "\r\nORIGIN Box\r\n";
  }
  return config;
}

// An area list and a tosser configuration of one area per group word.
struct ListAndTosser {
  std::string areas, tosser;
};
ListAndTosser AreasOf(std::initializer_list<std::string> groupWords) {
  ListAndTosser files;
  for (const std::string& word : groupWords) {
    files.areas += "ECHOAREA T." + word + " " + word + " \"x\"\r\n";
    files.tosser += "EchoArea T." + word + " /msg/" + word + "\r\n";
  }
  return files;
}

TEST(CheckDivisionLetterTest, TellsOfAreasWrittenWithAnotherLettersGroup) {
  // The G areas take L's group, the L areas none: they are skipped.
  ListAndTosser files = AreasOf({"F", "G", "L"});
  InMemoryRunResult run = RunInMemory(
      "GROUPFLAG F\r\nGROUPACCESS Normal\r\nGROUPDESC FidoNet\r\n"
      "GROUPFLAG L\r\nGROUPACCESS Sysop\r\nGROUPDESC Lokal\r\n"
      "MAINADDRESS 2:240/1\r\n",
      files.areas, files.tosser);
  const std::string line =
      "Warning: G: areas of letter G are written in division Lokal with "
      "access Sysop: no GROUPFLAG G\n";
  EXPECT_EQ(run.console,
            "\aWarnung : Nicht alle Areas wurden in der Tarvelo.Cfg definiert "
            "!\nT.L Skipped !\n");
  EXPECT_EQ(run.warnings, line + line);  // the control file, the areas.toml

  // Ten groups of letter A leave GROUPFLAG B the 11th group, where the
  // second letter takes the second group.
  files = AreasOf({"A", "B"});
  run = RunInMemory(GroupsConfig({"A", "A1", "A2", "A3", "A4", "A5", "A6", "A7",
                                  "A8", "A9", "B"}),
                    files.areas, files.tosser);
  const std::string step =
      "Warning: B: areas of letter B are written in division DivA1 with "
      "access AcsA1: letters take the groups in flag order, and GROUPFLAG B "
      "is the 11th group, letter B the 2nd letter\n";
  EXPECT_EQ(run.warnings, step + step);

  // Letters and groups in step.
  run = RunInMemory(GroupsConfig({"A", "B"}), files.areas, files.tosser);
  EXPECT_EQ(run.warnings, "");
}

}  // namespace
}  // namespace tarvelo
