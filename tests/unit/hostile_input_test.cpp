// Bytes that no sysop writes: NUL, 255, lone CRs and LFs, Ctrl-Z, lines
// without an end, quotes and carets where columns are expected. Every reader
// must read them as far as the line rules go, without failing.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/build_profile.h"
#include "support/in_memory_run.h"

namespace tarvelo {
namespace {

// Random text built mostly from the bytes that the readers give a meaning.
std::string HostileText(std::mt19937& random, std::size_t length) {
  static const std::string pieces[] = {"\r\n",
                                       "\r",
                                       "\n",
                                       "\x1a",
                                       std::string(1, '\0'),
                                       "\xff",
                                       " ",
                                       "  ",
                                       "\t",
                                       "\"",
                                       "^",
                                       ";",
                                       ":",
                                       "p",
                                       "-0",
                                       "-p2:240/5.1",
                                       "*",
                                       "ECHOAREA ",
                                       "EchoArea ",
                                       "ADDRESS ",
                                       "GROUPFLAG ",
                                       "GROUPACCESS ",
                                       "EXCLUDE ",
                                       "ACCESSKEY ",
                                       "ACCESSLEVEL ",
                                       "GROUPLETTER ",
                                       "A",
                                       "B",
                                       "T1",
                                       "T2",
                                       "C:\\X",
                                       std::string(300, 'x'),
                                       "[!]"};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  std::string text;
  while (text.size() < length) text += pieces[pick(random)];
  return text;
}

TEST(HostileInputTest, EveryReaderTakesArbitraryBytes) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<std::size_t> length(0, 2000);
  for (int round = 0; round < 300; ++round) {
    std::string config = HostileText(random, length(random));
    std::string areas = HostileText(random, length(random));
    std::string tosser = HostileText(random, length(random));
    InMemoryRunResult result = RunInMemory(config, areas, tosser);
    EXPECT_EQ(result.controlFile.rfind("% This list was created by", 0), 0u)
        << "round " << round;
    // The next night reads back what this one compares.
    EXPECT_TRUE(result.textsReadBack) << "round " << round;
  }
}

TEST(HostileInputTest, LinesWithoutAnyEndAreRead) {
  InMemoryRunResult result = RunInMemory(
      "MSGAREACTL x\rGROUPFLAG A\rGROUPACCESS Acs",
      "ECHOAREA T A \"d\"\rECHOAREA U A", "EchoArea T C:\\T\rEchoArea U C:\\U");
  std::string lineEnd = ThisBuild().lineEnd;
  EXPECT_NE(result.controlFile.find("Tag       T" + lineEnd),
            std::string::npos);
  EXPECT_NE(result.controlFile.find("Tag       U" + lineEnd),
            std::string::npos);
}

}  // namespace
}  // namespace tarvelo
