#include "readers/converter_config/keyword_slips.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvelo {
namespace {

TEST(TypingSlipsTest, CountsInsertedMissingChangedAndSwappedLetters) {
  struct Case {
    const char* word;
    const char* keyword;
    std::size_t slips;
  };
  const Case cases[] = {
      {"SQUISHPATH", "SQUISHPATH", 0},
      {"SQUISHPAHT", "SQUISHPATH", 1},   // two neighbours swapped
      {"SQUISHPAT", "SQUISHPATH", 1},    // one left out
      {"SQUISHPATHH", "SQUISHPATH", 1},  // one inserted
      {"SQUISHBATH", "SQUISHPATH", 1},   // one changed
      {"SQUISH_PATH", "SQUISHPATH", 1},  // not only letters
      {"SQIUSHPAHT", "SQUISHPATH", 2},   // two swaps
      {"SQAVERPATH", "SQAVERWPATH", 1},
      {"SQAFIXPATH", "SQAVERWPATH", 3},  // more than two: most + 1
      {"SQUISH", "SQUISHPATH", 3},       // four left out: most + 1
      {"GROUPDECS", "GROUPDESC", 1},
      {"ORGIN", "ORIGIN", 1},
      {"", "ORIGIN", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypingSlips(c.word, c.keyword, 2), c.slips)
        << c.word << " / " << c.keyword;
  }
}

TEST(NearMissKeywordTest, NamesTheNearestKeywordOfSixLettersOrMore) {
  const char* const keywords[] = {"EXCLUDE",   "SQAVERWPATH", "SQUISHPATH",
                                  "GROUPFLAG", "GROUPDESC",   "ORIGIN",
                                  "TAG",       "AREAS"};
  struct Case {
    const char* word;
    const char* meant;  // nullptr: none
  };
  const Case cases[] = {
      {"SquishPaht", "SQUISHPATH"},  // in any case
      {"SQAVERWPAHT", "SQAVERWPATH"},
      {"GROUPFLAGG", "GROUPFLAG"},
      {"GROUPDESK", "GROUPDESC"},
      {"GROUPFLAC", "GROUPFLAG"},  // one from GROUPFLAG, three from GROUPDESC
      {"EXCLUDE", nullptr},        // a keyword itself
      {"TAG", nullptr},            // the short keyword, exactly
      {"TAGS", nullptr},           // a slip from a keyword of three letters
      {"AREA", nullptr},           // and from one of five
      {"Where", nullptr},
      {"ORIGINATOR", nullptr},  // four letters more than ORIGIN
  };
  for (const Case& c : cases) {
    const char* meant = NearMissKeyword(c.word, keywords);
    EXPECT_EQ(meant ? std::string(meant) : "", c.meant ? c.meant : "")
        << c.word;
  }
}

TEST(StandsInsideWordTest, ALetterOrDigitOnEitherSide) {
  struct Case {
    const char* line;
    std::size_t at;
    bool inside;
  };
  const Case cases[] = {
      {"GROUPDESC OriginNet", 10, true},  // ORIGIN, a letter behind
      {"GROUPDESC Excluded areas", 10, true},
      {"GROUPDESC 2ORIGIN x", 11, true},  // a digit before
      {"ORIGIN Box", 0, false},
      {"x=ORIGIN=y", 2, false},
      {"GROUPDESC ORIGIN", 10, false},        // at the line's end
      {"GROUPDESC \xe4ORIGIN x", 11, false},  // bytes above 127 are no letters
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StandsInsideWord(c.line, c.at, 6), c.inside) << c.line;
  }
  EXPECT_EQ(WordAround("GROUPDESC OriginNet x", 12), "OriginNet");
  EXPECT_EQ(WordAround("OriginNet", 0), "OriginNet");
  EXPECT_EQ(FirstWord("   SquishPaht x"), "SquishPaht");
  EXPECT_EQ(FirstWord("    "), "");
}

}  // namespace
}  // namespace tarvelo
