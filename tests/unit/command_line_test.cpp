#include "driver/command_line.h"

#include <gtest/gtest.h>

#include "support/tested_build.h"

namespace tarvelo {
namespace {

TEST(FirstCommandWordTest, TakesTheFirstWordOfTheCommandTail) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(FirstCommandWord(Words{}), std::nullopt);
  EXPECT_EQ(FirstCommandWord(Words{""}), std::nullopt);
  EXPECT_EQ(FirstCommandWord(Words{" \t"}), std::nullopt);
  EXPECT_EQ(FirstCommandWord(Words{"a.cfg"}), "a.cfg");
  EXPECT_EQ(FirstCommandWord(Words{"a.cfg", "b.cfg"}), "a.cfg");
  EXPECT_EQ(FirstCommandWord(Words{"", "b.cfg"}), "b.cfg");
  // No quoting: a blank or a tab inside an argument ends the word.
  EXPECT_EQ(FirstCommandWord(Words{"my file.cfg"}), "my");
  EXPECT_EQ(FirstCommandWord(Words{"\tx\ty"}), "x");
  EXPECT_EQ(FirstCommandWord(Words{"\x01"
                                   "x"}),
            "x");
  EXPECT_EQ(FirstCommandWord(Words{"\xe4.cfg"}), "\xe4.cfg");
}

// The Unix build takes its options in any order in front of the
// configuration file; the DOS and OS/2 builds take every word as before.
TEST(ReadCommandLineTest, TakesForceAndQuietInFrontOfTheConfigurationFile) {
  using Words = std::vector<std::string>;
  const bool unixBuild = TestedBuild() == "unix";
  CommandLine line = ReadCommandLine(Words{"-q", "--force", "--check", "a"});
  EXPECT_EQ(line.quiet, unixBuild);
  EXPECT_EQ(line.force, unixBuild);
  EXPECT_EQ(line.action, unixBuild ? CommandLine::Action::kCheck
                                   : CommandLine::Action::kRun);
  const Words all{"-q", "--force", "--check", "a"};
  EXPECT_EQ(line.words, unixBuild ? Words{"a"} : all);
  line = ReadCommandLine(Words{"--diff", "--backup", "a", "--diff"});
  EXPECT_EQ(line.diff, unixBuild);
  EXPECT_EQ(line.backup, unixBuild);
  EXPECT_EQ(line.words.size(), unixBuild ? 2u : 4u);
  line = ReadCommandLine(Words{"--quiet", "a", "--force"});
  EXPECT_EQ(line.quiet, unixBuild);
  EXPECT_FALSE(line.force);  // behind the configuration file: passed over
  line = ReadCommandLine(Words{"--", "-q"});
  EXPECT_FALSE(line.quiet);
  const Words dashes{"--", "-q"};
  EXPECT_EQ(line.words, unixBuild ? Words{"-q"} : dashes);
  if (unixBuild) {
    EXPECT_EQ(ReadCommandLine(Words{"-Q", "a"}).action,
              CommandLine::Action::kUnknownOption);
  }
}

}  // namespace
}  // namespace tarvelo
