// The unified diff of an old file and a new one: the exact text for the
// forms that matter, and for larger files, edited at random, a diff that
// turns the old file into the new one when applied as patch applies it.

#include "output/unified_diff.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "output/line_alignment.h"

namespace tarvelo {
namespace {

std::string DiffOf(std::string_view before, std::string_view after) {
  std::string out;
  WriteUnifiedDiff(DiffTextOf(before), DiffTextOf(after), "f", "f (new)",
                   [&](std::string_view bytes) { out.append(bytes); });
  return out;
}

TEST(UnifiedDiffTest, WritesWhatDiffUWrites) {
  if (!LineAlignmentAvailable()) GTEST_SKIP() << "built without the library";
  const std::string tenLines = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";
  struct Case {
    const char* label;
    std::string before, after, diff;
  } cases[] = {
      {"alike", tenLines, tenLines, ""},
      {"both empty", "", "", ""},
      {"no old file", "", "a\nb\n",
       "--- f\n+++ f (new)\n@@ -0,0 +1,2 @@\n+a\n+b\n"},
      {"emptied", "a\n", "", "--- f\n+++ f (new)\n@@ -1 +0,0 @@\n-a\n"},
      {"one line changed in the middle", tenLines,
       "1\n2\n3\n4\nfive\n6\n7\n8\n9\n10\n",
       "--- f\n+++ f (new)\n@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+five\n 6\n 7\n"
       " 8\n"},
      {"changes six lines apart share a hunk", tenLines + tenLines,
       "1\nx\n3\n4\n5\n6\n7\n8\ny\n10\n" + tenLines,
       "--- f\n+++ f (new)\n@@ -1,12 +1,12 @@\n 1\n-2\n+x\n 3\n 4\n 5\n 6\n"
       " 7\n 8\n-9\n+y\n 10\n 1\n 2\n"},
      {"changes seven lines apart make two", tenLines,
       "x\n2\n3\n4\n5\n6\n7\n8\n9\ny\n",
       "--- f\n+++ f (new)\n@@ -1,4 +1,4 @@\n-1\n+x\n 2\n 3\n 4\n"
       "@@ -7,4 +7,4 @@\n 7\n 8\n 9\n-10\n+y\n"},
      {"a last line without its LF", "a\nb", "a\nb\n",
       "--- f\n+++ f (new)\n@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of "
       "file\n"
       "+b\n"},
      {"CR LF lines against LF lines", "a\r\n", "a\n",
       "--- f\n+++ f (new)\n@@ -1 +1 @@\n-a\r\n+a\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DiffOf(c.before, c.after), c.diff) << c.label;
  }
}

// Applies a unified diff to `before` as patch does, holding every context
// and taken out line to the old text; fails the test where they differ.
std::string Patched(const std::string& before, const std::string& diff) {
  std::vector<std::string> old;
  std::istringstream lines(before);
  for (std::string line; std::getline(lines, line);) old.push_back(line);
  std::vector<std::string> result;
  std::size_t next = 0;  // the old line to copy next
  std::istringstream in(diff);
  std::string line;
  std::getline(in, line);  // ---
  std::getline(in, line);  // +++
  while (std::getline(in, line)) {
    EXPECT_EQ(line.rfind("@@ -", 0), 0u) << line;
    std::size_t start = std::stoul(line.substr(4));
    std::size_t comma = line.find(',');
    std::size_t space = line.find(' ', 4);
    std::size_t count = comma < space ? std::stoul(line.substr(comma + 1)) : 1;
    const std::size_t plus = line.find(" +");
    const std::size_t newComma = line.find(',', plus);
    const std::size_t newCount =
        newComma < line.find(" @@") ? std::stoul(line.substr(newComma + 1)) : 1;
    if (count != 0) --start;
    EXPECT_GE(start, next);
    while (next < start) result.push_back(old[next++]);
    std::size_t oldTaken = 0;
    std::size_t newTaken = 0;
    while (in.peek() == ' ' || in.peek() == '-' || in.peek() == '+') {
      std::getline(in, line);
      if (line[0] != '-') ++newTaken;
      if (line[0] != '+') ++oldTaken;
      if (line[0] == '+') {
        result.push_back(line.substr(1));
        continue;
      }
      EXPECT_LT(next, old.size());
      if (next < old.size()) {
        EXPECT_EQ(old[next], line.substr(1));
      }
      if (line[0] == ' ') result.push_back(line.substr(1));
      ++next;
    }
    EXPECT_EQ(oldTaken, count);
    EXPECT_EQ(newTaken, newCount);
  }
  while (next < old.size()) result.push_back(old[next++]);
  std::string after;
  for (const std::string& kept : result) after += kept + "\n";
  return after;
}

// A control file of `areas` areas, numbered from `first`.
std::string Areas(std::mt19937& random, std::size_t areas) {
  std::string text;
  for (std::size_t i = 0; i < areas; ++i) {
    text += "Msgarea F" + std::to_string(i) + "\n        ACS       Normal\n" +
            "        Tag       T" + std::to_string(random() % 100000) +
            "\nEnd Msgarea\n\n";
  }
  return text;
}

TEST(UnifiedDiffTest, LargeFilesEditedAtRandomPatchBack) {
  if (!LineAlignmentAvailable()) GTEST_SKIP() << "built without the library";
  std::mt19937 random(7);
  for (int round = 0; round < 12; ++round) {
    const std::string before = Areas(random, 3000);
    std::string after = before;
    // A few areas put in, taken out and changed, and once a long stretch
    // that is all new, beyond what one look at the files takes.
    for (int edit = 0; edit < round % 5 + 1; ++edit) {
      std::size_t at = after.find("Msgarea", random() % after.size());
      if (at == std::string::npos) at = after.size();
      switch (random() % 3) {
        case 0:
          after.insert(at, Areas(random, random() % 3 + 1));
          break;
        case 1:
          after.erase(at, std::min(after.size() - at, std::size_t{120}));
          break;
        default:
          after.replace(at, 9, "Msgarea X");
      }
    }
    if (round == 11) after.insert(after.size() / 2, Areas(random, 900));
    const std::string diff = DiffOf(before, after);
    EXPECT_EQ(Patched(before, diff), after) << "round " << round;
    EXPECT_EQ(Patched(before, DiffOf(before, before)), before);
  }
}

}  // namespace
}  // namespace tarvelo
