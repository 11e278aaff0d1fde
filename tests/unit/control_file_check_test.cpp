#include "output/control_file_check.h"

#include <gtest/gtest.h>

#include <string>

#include "support/checked_file.h"
#include "support/tested_build.h"

namespace tarvelo {
namespace {

const std::string k101(101, 'x');
const std::string k102(102, 'x');

TEST(ControlFileCheckTest, HoldsTheControlFileToTheBbsCompiler) {
  const char* wrongWords =
      ", the BBS compiler takes the division's name and access from the "
      "wrong words";
  CheckRows(
      {
          {"no problem", [](CheckedFile&) {}, {}},
          {"description of 101",
           [](CheckedFile& s) { s.area.description = k101; },
           {}},
          {"description of 102",
           [](CheckedFile& s) { s.area.description = k102; },
           {"Warning: FIDO.GER: description longer than 101 characters, the "
            "BBS compiler rejects the line"}},
          {"path of 102",
           [](CheckedFile& s) { s.area.path = k102; },
           {"Warning: FIDO.GER: path longer than 101 characters, the BBS "
            "compiler rejects the line"}},
          {"tag of 102",
           [](CheckedFile& s) { s.area.tag = k102; },
           {"Warning: " + k102 +
            ": tag longer than 101 characters, the BBS compiler rejects the "
            "line"}},
          {"origin line of 120",
           [](CheckedFile& s) { s.group.origin = std::string(86, 'o'); },
           {"Warning: FIDO.GER: Origin line longer than 119 characters, the "
            "BBS compiler rejects the line"}},
          {"origin line of 119",
           [](CheckedFile& s) { s.group.origin = std::string(85, 'o'); },
           {}},
          {"dot in the area name",
           [](CheckedFile& s) { s.area.name = "F.01"; },
           {"Warning: FIDO.GER: area name \"F.01\" holds a \".\", the BBS "
            "compiler rejects it"}},
          {"dot behind the letter, which the BBS does not see",
           [](CheckedFile& s) {
             s.group.flag = ".";
             s.area.name = ".01";
             s.groupLetterMode = false;
           },
           {}},
          {"double quote in the area name (from a group word F\"x\")",
           [](CheckedFile& s) { s.area.name = "F\"x\"0"; },
           {"Warning: FIDO.GER: area name \"F\"x\"0\" holds a double quote, "
            "the BBS compiler misreads it"}},
          {"tab and double quote in the division name",
           [](CheckedFile& s) { s.group.description = "Fido\t\"Net\""; },
           {"Warning: F: division name \"Fido\t\"Net\"\" holds a tab, the BBS "
            "compiler misreads it"}},
          {"dot in the division name",
           [](CheckedFile& s) { s.group.description = "Fido.Net"; },
           {"Warning: F: division name \"Fido.Net\" holds a \".\", the BBS "
            "compiler rejects it"}},
          {"no address",
           [](CheckedFile& s) { s.area.address = ""; },
           {"Warning: FIDO.GER: no address for the Origin line (no "
            "MAINADDRESS, ADDRESS or -p), the BBS compiler rejects it"}},
          {"no network address",
           [](CheckedFile& s) { s.area.address = "main"; },
           {"Warning: FIDO.GER: origin address \"main\" is no network "
            "address, the BBS compiler rejects the line"}},
          {"known style words in any case",
           [](CheckedFile& s) {
             s.group.extraStyle = "hibit *.msg NoMailCheck";
           },
           {}},
          {"style words for Squish areas alone",
           [](CheckedFile& s) { s.group.extraStyle = "audit HiBit Attach"; },
           {"Warning: FIDO.GER: EXTRASTYLE word \"audit\" is for Squish "
            "areas alone, the BBS compiler drops it from this *.MSG area",
            "Warning: FIDO.GER: EXTRASTYLE word \"Attach\" is for Squish "
            "areas alone, the BBS compiler drops it from this *.MSG area"}},
          {"style words for Squish areas alone in a Squish area",
           [](CheckedFile& s) {
             s.group.extraStyle = "Audit Attach";
             s.area.base = MessageBase::kSquish;
           },
           {}},
          {"an unknown style word",
           [](CheckedFile& s) { s.group.extraStyle = "HiBit Lokal"; },
           {"Warning: F: EXTRASTYLE word \"Lokal\" is unknown to the BBS "
            "compiler, it rejects the Style lines"}},
          {"style line of 120",
           [](CheckedFile& s) { s.group.extraStyle = std::string(86, 'x'); },
           {"Warning: F: EXTRASTYLE longer than 85 characters, the BBS "
            "compiler rejects the Style lines",
            "Warning: F: EXTRASTYLE word \"" + std::string(86, 'x') +
                "\" is unknown to the BBS compiler, it rejects the Style "
                "lines"}},
          {"percent in the description",
           [](CheckedFile& s) { s.area.description = "100% Sysops"; },
           {"Warning: FIDO.GER: \"%\" in the description, the BBS compiler "
            "cuts the line there"}},
          {"semicolon before percent",
           [](CheckedFile& s) { s.area.path = "a;b%c"; },
           {"Warning: FIDO.GER: \";\" in the path, the BBS compiler cuts the "
            "line there"}},
          {"semicolon in the area's access",
           [](CheckedFile& s) { s.area.access = "/A;B"; },
           {"Warning: FIDO.GER: \";\" in the ACS, the BBS compiler cuts the "
            "line there"}},
          {"percent in the group's origin",
           [](CheckedFile& s) { s.group.origin = "100% Box"; },
           {"Warning: F: \"%\" in the origin, the BBS compiler cuts the "
            "Origin lines there"}},
          {"blank in the group description",
           [](CheckedFile& s) { s.group.description = "Fido Net"; },
           {std::string("Warning: F: group description \"Fido Net\" holds a "
                        "blank") +
            wrongWords}},
          {"no group description",
           [](CheckedFile& s) { s.group.description = ""; },
           {std::string("Warning: F: no group description") + wrongWords}},
          {"blank in the division access",
           [](CheckedFile& s) { s.group.divisionAccess = "A B"; },
           {std::string("Warning: F: division access \"A B\" holds a blank") +
            wrongWords}},
          {"no division access",
           [](CheckedFile& s) { s.group.divisionAccess = ""; },
           {std::string("Warning: F: no division access") + wrongWords}},
          {"division line of 255",
           [](CheckedFile& s) {
             s.group.description = std::string(117, 'd');
             s.group.divisionAccess = std::string(3, 'a');
           },
           {"Warning: F: MsgDivisionBegin line longer than 254 characters, "
            "the BBS compiler cuts it"}},
      },
      WrittenForm::kControlFile);
}

// The compiler of the BBS's Unix ports crashes on these paths; those of DOS
// and OS/2 take the first character for a drive letter.
TEST(ControlFileCheckTest, PathsWithAColonSecondInTheBuildsThatWarnOfThem) {
  const std::string crash =
      "\" has a \":\" as its second character and no \"\\\" or \"/\" behind "
      "it, the BBS compiler crashes on it";
  const bool unixBuild = TestedBuild() == "unix";
  std::vector<Row> rows;
  for (std::string path : {"C:", "a:b", "C::x", "C:x:"}) {
    rows.push_back({"a path the Unix ports crash on",
                    [path](CheckedFile& s) { s.area.path = path; },
                    unixBuild
                        ? Lines{"Warning: FIDO.GER: path \"" + path + crash}
                        : Lines{}});
  }
  for (std::string path : {"D:\\MSG\\A:B", "C:/msg", "C:\\", ":x", "ab:c"}) {
    rows.push_back({"a path the compilers take",
                    [path](CheckedFile& s) { s.area.path = path; },
                    {}});
  }
  CheckRows(rows, WrittenForm::kControlFile);
}

}  // namespace
}  // namespace tarvelo
