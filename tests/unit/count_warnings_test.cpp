/*
 * Compares GroupCountWarning with complete expected texts. Each case pairs the letters of the area
 * side with those of the configuration and holds two lines, one in English that names the letters
 * and one in German that tells only too few from too many. ThisBuild().speaksUnix decides which of
 * the two a run checks, so one build covers one column.
 */
#include "driver/count_warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/build_profile.h"

namespace tarvelo {
namespace {

TEST(GroupCountWarningTest, SaysWhatDiffersInTheBuildsWords) {
  const std::string tooFew =
      "\aWarnung : Nicht alle Areas wurden in der Tarvelo.Cfg definiert !";
  const std::string tooMany =
      "\aWarnung : Es wurden zuviele?! Areas in der Tarvelo.Cfg definiert !";
  // Thirty letters, A to Z and then a to d. The last case expects the first 26 spelled out and the
  // rest told as "and 4 more".
  std::vector<std::string> letters;
  for (char c = 'A'; c <= 'Z'; ++c) letters.emplace_back(1, c);
  for (const char* more : {"a", "b", "c", "d"}) letters.emplace_back(more);
  struct Case {
    GroupCountMismatch mismatch;
    // Changes the wording of the Unix line alone; the German line has no separate text for a
    // fidoconfig.
    bool fromFidoConfig;
    std::string unixLine;
    std::string otherLine;
  };
  const Case cases[] = {
      {{{"A", "F", "L"}, {"F", "L"}},
       false,
       "Warning: the area list has letters A, F, L; the configuration has "
       "groups for F, L: add a GROUPFLAG for each letter that has none",
       tooFew},
      {{{"F", "L"}, {"A", "F", "L"}},
       false,
       "Warning: the configuration has groups for A, F, L; the area list has "
       "letters F, L: remove the GROUPFLAG lines no area uses, unless the "
       "area list lost areas",
       tooMany},
      {{{}, {"A"}},
       true,
       "Warning: the configuration has groups for A; the fidoconfig's areas "
       "have no group (-g): remove the GROUPFLAG lines no area uses, unless "
       "the fidoconfig lost areas",
       tooMany},
      {{{"XNET"}, {}},
       true,
       "Warning: the fidoconfig's areas have groups (-g) XNET; the "
       "configuration has no group: add a GROUPFLAG for each group that has "
       "none",
       tooFew},
      {{letters, {"A"}},
       false,
       "Warning: the area list has letters A, B, C, D, E, F, G, H, I, J, K, "
       "L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, and 4 more; the "
       "configuration has groups for A: add a GROUPFLAG for each letter that "
       "has none",
       tooFew},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GroupCountWarning(c.mismatch, c.fromFidoConfig),
              ThisBuild().speaksUnix ? c.unixLine : c.otherLine);
  }
}

}  // namespace
}  // namespace tarvelo
