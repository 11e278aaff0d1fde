#include "driver/command_line.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarvelo
