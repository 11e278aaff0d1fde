// Bytes that no sysop writes: NUL, 255, lone CRs and LFs, Ctrl-Z, lines
// without an end, quotes and carets where columns are expected. Every reader
// must read them as far as the line rules go, without failing.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "support/in_memory_run.h"
#include "support/tested_build.h"

namespace tarvelo {
namespace {

// Random text built mostly from the bytes that the readers give a meaning.
std::string HostileText(std::mt19937& random, std::size_t length) {
  // Built once and shared by all calls. The NUL needs the count-and-character constructor, since
  // std::string made from the literal "\0" would stop at the NUL and be empty. The run of 300 is
  // longer than the 255 characters the line rules keep of a line.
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
  // Both bounds are inclusive, hence the - 1: without it the pick could index one past the last
  // piece.
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  // Pieces are added whole, so length is a lower bound: asked for 1, a pick of the long run gives
  // 300 bytes. Asked for 0, the loop never starts and the text is empty.
  std::string text;
  while (text.size() < length) text += pieces[pick(random)];
  return text;
}

// Ahead of the bytes, each file holds lines its reader must read: a group,
// an area of it, and the area's path. No piece of the bytes holds a letter
// of their names (Z, Q, M, I), so none can name them again.
TEST(HostileInputTest, EveryReaderTakesArbitraryBytes) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<std::size_t> length(0, 2000);
  for (int round = 0; round < 300; ++round) {
    std::string config = "GROUPFLAG Z\r\nGROUPACCESS Zed\r\n" +
                         HostileText(random, length(random));
    std::string areas = "ECHOAREA ZQ.MIM Z \"Known area\"\r\n" +
                        HostileText(random, length(random));
    std::string tosser =
        "EchoArea ZQ.MIM D:\\ZQMIM\r\n" + HostileText(random, length(random));
    InMemoryRunResult result = RunInMemory(config, areas, tosser);
    EXPECT_EQ(result.controlFile.rfind("% This list was created by", 0), 0u)
        << "round " << round;
    for (const char* line :
         {"Desc      Known area", "Path      D:\\ZQMIM", "Tag       ZQ.MIM"}) {
      EXPECT_NE(result.controlFile.find(line), std::string::npos)
          << "round " << round << ": " << line;
    }
    // The next night reads back what this one compares.
    EXPECT_TRUE(result.textsReadBack) << "round " << round;
  }
}

TEST(HostileInputTest, LinesWithoutAnyEndAreRead) {
  InMemoryRunResult result = RunInMemory(
      "MSGAREACTL x\rGROUPFLAG A\rGROUPACCESS Acs",
      "ECHOAREA T A \"d\"\rECHOAREA U A", "EchoArea T C:\\T\rEchoArea U C:\\U");
  const std::map<std::string_view, std::string> lineEnds = {
      {"dos", "\r\n"}, {"os2", "\r\n"}, {"unix", "\n"}};
  const std::string& lineEnd = lineEnds.at(TestedBuild());
  EXPECT_NE(result.controlFile.find("Tag       T" + lineEnd),
            std::string::npos);
  EXPECT_NE(result.controlFile.find("Tag       U" + lineEnd),
            std::string::npos);
}

}  // namespace
}  // namespace tarvelo
