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

// --max-gone=<n> or <p>%: a count, or a share of at most 100 percent; any
// other value is an option the program does not know.
TEST(ReadCommandLineTest, TakesMaxGoneWithACountOrAShare) {
  if (TestedBuild() != "unix") return;
  using Words = std::vector<std::string>;
  struct Case {
    const char* argument;
    bool taken;
    std::size_t count;
    bool percent;
  } cases[] = {
      {"--max-gone=0", true, 0, false},
      {"--max-gone=12", true, 12, false},
      {"--max-gone=5%", true, 5, true},
      {"--max-gone=100%", true, 100, true},
      {"--max-gone=101%", false, 0, false},
      {"--max-gone=", false, 0, false},
      {"--max-gone=%", false, 0, false},
      {"--max-gone=-1", false, 0, false},
      {"--max-gone=1.5%", false, 0, false},
      {"--max-gone", false, 0, false},
  };
  for (const Case& c : cases) {
    const CommandLine line = ReadCommandLine(Words{c.argument, "a"});
    if (!c.taken) {
      EXPECT_EQ(line.action, CommandLine::Action::kUnknownOption) << c.argument;
      EXPECT_EQ(line.unknownOption, c.argument);
      continue;
    }
    ASSERT_TRUE(line.maxGone) << c.argument;
    EXPECT_EQ(line.maxGone->count, c.count) << c.argument;
    EXPECT_EQ(line.maxGone->percent, c.percent) << c.argument;
    EXPECT_EQ(line.words, Words{"a"});
  }
  // A later one counts.
  EXPECT_EQ(ReadCommandLine(Words{"--max-gone=1", "--max-gone=2%", "a"})
                .maxGone->text,
            "2%");
}

}  // namespace
}  // namespace tarvelo
