/*
 * Holds the lines that tell of areas left out of the output to their exact text. One test gives
 * single SkippedArea values to SkippedAreaLine, with and without the reason in parentheses. The
 * other fills a WrittenFile by hand and checks the order in which SkipReportLines puts its
 * warnings around the skipped areas. A SkippedArea holds a pointer to its AreaRecord, so the
 * records must outlive the lines made from them.
 */
#include "driver/skip_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvelo {
namespace {

TEST(SkipReportTest, TellsEveryReasonInItsOwnWords) {
  // The missing field matters only beside kMissingBase. The other reasons carry kNotDeclared as a
  // filler, and their lines must not show its text.
  struct Case {
    SkipReason reason;
    MissingBase missing;
    const char* exclude;
    const char* line;
  };
  const Case cases[] = {
      {SkipReason::kMissingBase, MissingBase::kNotDeclared, "",
       "FIDO.GER Skipped ! (not in the tosser's configuration)"},
      {SkipReason::kMissingBase, MissingBase::kPassThrough, "",
       "FIDO.GER Skipped ! (pass-through)"},
      {SkipReason::kMissingBase, MissingBase::kTagOfEarlierArea, "",
       "FIDO.GER Skipped ! (its tag is an earlier area's)"},
      {SkipReason::kMissingBase, MissingBase::kNoGroup, "",
       "FIDO.GER Skipped ! (no group (-g))"},
      {SkipReason::kMissingBase, MissingBase::kJamBase, "",
       "FIDO.GER Skipped ! (a JAM base, which the BBS cannot read)"},
      {SkipReason::kExcluded, MissingBase::kNotDeclared, "F0*",
       "FIDO.GER Skipped ! (excluded by EXCLUDE F0*)"},
      {SkipReason::kSkippedByTag, MissingBase::kNotDeclared, "fido.*",
       "FIDO.GER Skipped ! (excluded by SKIPTAG fido.*)"},
      {SkipReason::kLetterWithoutGroup, MissingBase::kNotDeclared, "",
       "FIDO.GER Skipped ! (no GROUPFLAG for letter F)"},
  };
  for (const Case& c : cases) {
    AreaRecord area;
    area.tag = "FIDO.GER";
    area.name = "F01";
    area.missing = c.missing;
    const SkippedArea skipped{&area, c.reason, c.exclude};
    EXPECT_EQ(SkippedAreaLine(skipped, true), c.line);
    // Without reasons, as the DOS and OS/2 builds print it.
    EXPECT_EQ(SkippedAreaLine(skipped, false), "FIDO.GER Skipped !");
  }
}

TEST(SkipReportTest, LettersWithoutGroupBeforeTheSkippedAreasThenExclusions) {
  AreaRecord g1, g2;
  g1.tag = "GAMMA.TALK";
  g1.name = "G01";
  g2.tag = "GAMMA.NEWS";
  g2.name = "G02";
  WrittenFile file;
  file.skipped = {{&g1, SkipReason::kLetterWithoutGroup, {}},
                  {&g2, SkipReason::kLetterWithoutGroup, {}}};
  // The number is the count of areas under the letter, which the warning prints as "its 2 areas".
  file.lettersWithoutGroup = {{'G', 2}};
  file.unmatchedExclusions = {{"EXCLUDE", "PYTHON", 12},
                              {"SKIPTAG", "*.OLD", 14}};
  EXPECT_EQ(
      SkipReportLines(file, true, "tarvelo.cfg"),
      (std::vector<std::string>{
          "Warning: G: no GROUPFLAG begins with \"G\": its 2 areas are "
          "not written",
          "GAMMA.TALK Skipped ! (no GROUPFLAG for letter G)",
          "GAMMA.NEWS Skipped ! (no GROUPFLAG for letter G)",
          "Warning: tarvelo.cfg line 12: EXCLUDE PYTHON matches no area",
          "Warning: tarvelo.cfg line 14: SKIPTAG *.OLD matches no area"}));
  // Index 1 is the first skipped area, so the warning about letter G still comes before it when
  // reasons are off.
  EXPECT_EQ(SkipReportLines(file, false, "tarvelo.cfg")[1],
            "GAMMA.TALK Skipped !");
}

}  // namespace
}  // namespace tarvelo
