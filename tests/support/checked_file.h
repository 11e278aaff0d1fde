#ifndef TARVELO_TESTS_SUPPORT_CHECKED_FILE_H_
#define TARVELO_TESTS_SUPPORT_CHECKED_FILE_H_

// A small written file for the tests of the check, and a table runner: each
// row changes the file to show one rule and names the warnings it must give.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "output/area_path_facts.h"
#include "output/written_check.h"

namespace tarvelo {

using Lines = std::vector<std::string>;

// One division (group F) of one area, both without problems in either form
// (a Unix path, which the fork too can open), changed by each row to show
// one rule.
struct CheckedFile {
  GroupRecord group{"F", "Normal", "Normal", "FidoNet", "Example Mailbox", ""};
  AreaRecord area{.tag = "FIDO.GER",
                  .name = "F01",
                  .description = "Talk",
                  .path = "/msg/ger",
                  .address = "2:240/1",
                  .access = ""};
  bool groupLetterMode = true;
  KeptTables kept;

  WrittenFile File() const {
    WrittenFile file;
    file.divisions.push_back({&group, 0, 1});
    file.areas.push_back(&area);
    file.groupLetterMode = groupLetterMode;
    return file;
  }
};

struct Row {
  const char* label;
  std::function<void(CheckedFile&)> change;
  Lines warnings;
  // One of the warnings means that the BBS would not take the file.
  bool notTaken = false;
};

// The lines of the check of `file`.
inline Lines CheckedLines(const WrittenFile& file, WrittenForm form,
                          const KeptTables& kept, std::string_view path) {
  return FindingLines(CheckWrittenFile(file, form, kept, path));
}

// Each row is checked twice: with the area as a test sets it, and with the
// facts of its path told as a reader tells them when it stores the path,
// which the check must find the same lines with.
inline void CheckRows(const std::vector<Row>& rows, WrittenForm form) {
  for (bool pathNoted : {false, true}) {
    for (const Row& row : rows) {
      CheckedFile setup;
      row.change(setup);
      if (pathNoted) NoteAreaPath(setup.area);
      const FileFindings findings =
          CheckWrittenFile(setup.File(), form, setup.kept, "areas.toml");
      EXPECT_EQ(FindingLines(findings), row.warnings)
          << row.label << (pathNoted ? ", path noted" : "");
      EXPECT_EQ(BbsWouldNotTake(findings), row.notTaken)
          << row.label << (pathNoted ? ", path noted" : "");
    }
  }
}

}  // namespace tarvelo

#endif  // TARVELO_TESTS_SUPPORT_CHECKED_FILE_H_
