#include "output/shared_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/parallel.h"
#include "support/in_memory_run.h"

namespace tarvelo {
namespace {

struct GroupAreas {
  std::string word;  // the group word of the area list
  int areas;
};

// A run of `groups` (flag, description) over the areas of `lists`, with
// tags "<word>.<number>", numbered over all lists (the tosser reads tags in
// any case, so Fa.1 and FA.1 would be one); returns the check's warnings of
// shared names, of both forms.
std::string SharedNameWarnings(
    const std::vector<std::pair<std::string, std::string>>& groups,
    const std::vector<GroupAreas>& lists, bool groupLetters = true) {
  std::string config = "MAINADDRESS 2:240/1\r\n";
  if (!groupLetters) config += "GROUPLETTER FALSE\r\n";
  for (const auto& [flag, description] : groups) {
    config += "GROUPFLAG " + flag + "\r\nGROUPACCESS Normal\r\nGROUPDESC " +
              description + "\r\nORIGIN Box\r\n";
  }
  std::string areas, tosser;
  int number = 0;
  for (const GroupAreas& list : lists) {
    for (int i = 1; i <= list.areas; ++i) {
      std::string tag = list.word + "." + std::to_string(++number);
      areas += "ECHOAREA " + tag + " " + list.word + " \"x\"\r\n";
      tosser += "EchoArea " + tag + " /msg/" + tag + "\r\n";
    }
  }
  std::string warnings = RunInMemory(config, areas, tosser).warnings;
  std::string shared;
  for (std::size_t at = 0, end; at < warnings.size(); at = end + 1) {
    end = warnings.find('\n', at);
    std::string line = warnings.substr(at, end + 1 - at);
    if (line.find(" is the name of ") != std::string::npos) shared += line;
  }
  return shared;
}

std::string Shared(const std::string& tag, const std::string& name,
                   const std::string& division, int areas) {
  return "Warning: " + tag + ": area name \"" + name + "\" in division " +
         division + " is the name of " + std::to_string(areas) +
         " areas, the BBS reaches only this one\n";
}

TEST(SharedNamesTest, NamesTheBbsFindsForMoreThanOneArea) {
  // Names cut to five characters: ABCD01 to ABCD09 are all ABCD0.
  std::string line = Shared("ABCD.1", "ABCD0", "Net", 9);
  EXPECT_EQ(SharedNameWarnings({{"A", "Net"}}, {{"ABCD", 10}}), line + line);

  // A's 101st area and A1's first are both A101; A sorts before A1.
  line = Shared("A.101", "A101", "Net", 2);
  EXPECT_EQ(SharedNameWarnings({{"A", "Net"}}, {{"A", 101}, {"A1", 1}}),
            line + line);

  // The BBS passes over case: Fa01 is FA01.
  line = Shared("FA.2", "FA01", "Net", 2);
  EXPECT_EQ(SharedNameWarnings({{"F", "Net"}}, {{"Fa", 1}, {"FA", 1}}),
            line + line);

  // Without group letters every division has a 1: one name only where the
  // divisions have one, regardless of case. The compiler's name of a
  // division is the first word of its description, the fork's key the
  // whole description.
  EXPECT_EQ(SharedNameWarnings({{"F", "Fido"}, {"L", "Lokal"}},
                               {{"F", 1}, {"L", 1}}, false),
            "");
  EXPECT_EQ(SharedNameWarnings({{"F", "Netz"}, {"L", "NETZ"}},
                               {{"F", 1}, {"L", 1}}, false),
            Shared("F.1", "1", "Netz", 2) + Shared("F.1", "1", "Netz", 2));
  EXPECT_EQ(SharedNameWarnings({{"F", "Netz Fido"}, {"L", "Netz Lokal"}},
                               {{"F", 1}, {"L", 1}}, false),
            Shared("F.1", "1", "Netz", 2));

  // With group letters, F01 and L01 differ whatever their divisions.
  EXPECT_EQ(
      SharedNameWarnings({{"F", "Netz"}, {"L", "Netz"}}, {{"F", 1}, {"L", 1}}),
      "");
}

TEST(SharedNamesTest, ManyThreadsFindWhatOneFinds) {
  // 20,000 areas of one name, 20,000 numbered names cut to five characters
  // from the 10,000th on (A10000 to A10009 are A1000), and 26 names of
  // 769 or 770 areas each.
  WrittenFile file;
  GroupRecord group{"A", "Normal", "Normal", "Net", "Box", ""};
  std::vector<std::string> names;
  for (int i = 1; i <= 20000; ++i) {
    names.push_back(("A" + std::to_string(i)).substr(0, 5));
    names.push_back("ABCDE");
    names.push_back("A" + std::string(1, static_cast<char>('a' + i % 26)));
  }
  std::vector<AreaRecord> areas(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    areas[i].name = names[i];
    file.areas.push_back(&areas[i]);
  }
  file.divisions.push_back({&group, 0, file.areas.size()});
  std::vector<SharedName> one = FindSharedNames(file, {"Net"});
  SetPhaseThreadsForTesting(1, 4);
  std::vector<SharedName> four = FindSharedNames(file, {"Net"});
  SetPhaseThreadsForTesting(0, 0);
  ASSERT_EQ(one.size(), 1 + 1001u + 26);
  ASSERT_EQ(four.size(), one.size());
  for (std::size_t i = 0; i < one.size(); ++i) {
    EXPECT_EQ(four[i].firstArea, one[i].firstArea) << i;
    EXPECT_EQ(four[i].areas, one[i].areas) << i;
  }
  EXPECT_EQ(one[0].firstArea, 1u);  // the first ABCDE
  EXPECT_EQ(one[0].areas, 20000u);
}

}  // namespace
}  // namespace tarvelo
