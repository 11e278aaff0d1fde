#include "readers/keyword.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvelo {
namespace {

struct KeywordCase {
  std::string line;
  const char* keyword;
  std::string value;
};

TEST(ExtractKeywordValueTest, FindsTheValueBehindTheKeyword) {
  const std::string hundred =
      "SQUISHPATH " + std::string(89, 'p');  // 100 characters
  const KeywordCase cases[] = {
      {"SQUISHPATH D:\\SQ\\SQ.CFG", "SQUISHPATH", "D:\\SQ\\SQ.CFG"},
      {"squishpath D:\\SQ\\SQ.CFG", "SQUISHPATH", "D:\\SQ\\SQ.CFG"},
      {"GROUPDESC Regional origin areas", "GROUPDESC", "Regional origin areas"},
      {"GROUPDESC Regional origin areas", "ORIGIN", "areas"},
      {"GROUPDESC Excluded areas", "EXCLUDE", "d areas"},
      {"GROUPLETTER TRUE ; yes", "GROUPLETTER", "TRUE ; yes"},
      {"EXCLUDE", "EXCLUDE", ""},
      {"EXCLUDE    ", "EXCLUDE", ""},
      {"MSGAREACTL=D:\\OUT.CTL", "MSGAREACTL", "=D:\\OUT.CTL"},
      {"   SQUISHPATH   x y  ", "SQUISHPATH", "x y"},
      // Tabs are trimmed as blanks are; one inside the value stays.
      {"SQUISHPATH\tx", "SQUISHPATH", "x"},
      {"\tGROUPACCESS\tTransient\t ", "GROUPACCESS", "Transient"},
      {"SQUISHPATH \t x\ty \t", "SQUISHPATH", "x\ty"},
      {"SQUISHPATH\t\t", "SQUISHPATH", ""},
      {"no keyword here", "SQUISHPATH", ""},
      {"SquishPath MixedCase", "SQUISHPATH", "MixedCase"},
      {"SQUISHPATH x", "squishpath", ""},  // callers pass capitals
      // 74 characters, then a 6-character keyword at 75: start is 81.
      {std::string(74, '.') + "ORIGIN abc", "ORIGIN", ""},
      // Keyword ends at 78: the value is the 79th character alone.
      {std::string(72, '.') + "ORIGINabc", "ORIGIN", "a"},
      // The value stops at the line's 79th character.
      {hundred, "SQUISHPATH", std::string(79 - 11, 'p')},
      // A keyword behind the first 80 characters is not found.
      {std::string(80, '.') + "ORIGIN abc", "ORIGIN", ""},
      // The first occurrence counts, even inside a word.
      {"XORIGIN one ORIGIN two", "ORIGIN", "one ORIGIN two"},
  };
  for (const KeywordCase& c : cases) {
    EXPECT_EQ(ExtractKeywordValue(c.keyword, c.line), c.value)
        << c.keyword << " in \"" << c.line << "\"";
  }
}

TEST(ExtractKeywordValueTest, APathRunsToTheLinesEnd) {
  const std::string hundred = "SQUISHPATH " + std::string(89, 'p');
  const KeywordCase cases[] = {
      {hundred, "SQUISHPATH", std::string(89, 'p')},
      {"SQUISHPATH  " + std::string(200, 'p') + "  ", "SQUISHPATH",
       std::string(200, 'p')},
      {"SQUISHPATH x ; remark", "SQUISHPATH", "x ; remark"},
      // The value begins at the 79th character: one character to the
      // 79th, the rest of the line to the line's end.
      {std::string(67, '.') + "SQUISHPATH abc", "SQUISHPATH", "abc"},
      // A value that would begin at the 80th character is none, also
      // behind blanks that begin before it.
      {std::string(68, '.') + "SQUISHPATH abc", "SQUISHPATH", ""},
      {"SQUISHPATH" + std::string(75, ' ') + "x.ctl", "SQUISHPATH", ""},
      {std::string(80, '.') + "SQUISHPATH abc", "SQUISHPATH", ""},
  };
  for (const KeywordCase& c : cases) {
    EXPECT_EQ(ExtractKeywordValue(c.keyword, c.line, ValueEnd::kLineEnd),
              c.value)
        << c.keyword << " in \"" << c.line << "\"";
  }
  EXPECT_EQ(ExtractKeywordValue("SQUISHPATH",
                                std::string(68, '.') + "SQUISHPATH abc"),
            "");
}

}  // namespace
}  // namespace tarvelo
