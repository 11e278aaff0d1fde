#include "output/written_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tarvelo {
namespace {

using Lines = std::vector<std::string>;

// One division (group F) of one area, both without problems, changed by
// each row to show one rule.
struct CheckedFile {
  GroupRecord group{"F", "Normal", "Normal", "FidoNet", "Example Mailbox", ""};
  AreaRecord area{"FIDO.GER", "F01", "Talk", "D:\\MSG\\GER", "2:240/1", ""};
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
};

void CheckRows(const std::vector<Row>& rows, WrittenForm form) {
  for (const Row& row : rows) {
    CheckedFile setup;
    row.change(setup);
    EXPECT_EQ(CheckWrittenFile(setup.File(), form, setup.kept, "areas.toml"),
              row.warnings)
        << row.label;
  }
}

const std::string k101(101, 'x');
const std::string k102(102, 'x');

TEST(CheckWrittenFileTest, HoldsTheControlFileToTheBbsCompiler) {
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
             s.area.name = ".01";
             s.groupLetterMode = false;
           },
           {}},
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

TEST(CheckWrittenFileTest, HoldsTheAreasTomlToTheForksLoader) {
  CheckRows(
      {
          {"no problem", [](CheckedFile&) {}, {}},
          {"what only the control file minds",
           [](CheckedFile& s) {
             s.area.description = k102;
             s.area.address = "";
             s.group.description = "Fido Net";
           },
           {}},
          {"dot in the division key",
           [](CheckedFile& s) { s.group.description = "Fido.Net"; },
           {"Warning: F: division key \"Fido.Net\" holds a \".\", the fork's "
            "editor takes it for a division inside another"}},
          {"dot in the area name",
           [](CheckedFile& s) { s.area.name = "F.01"; },
           {"Warning: FIDO.GER: area name \"F.01\" holds a \".\", the BBS "
            "takes it for a division and an area"}},
          {"no path",
           [](CheckedFile& s) { s.area.path = ""; },
           {"Warning: FIDO.GER: no path, the BBS does not load its message "
            "areas"}},
          {"no group description",
           [](CheckedFile& s) { s.group.description = ""; },
           {"Warning: F: no group description, the BBS lists the division's "
            "areas twice"}},
          {"a kept area in a division that is not there",
           [](CheckedFile& s) {
             s.kept.areas.push_back({"HAUS.CHAT", "Haus", "p"});
           },
           {"Warning: HAUS.CHAT: division \"Haus\" is not in the file, the BBS "
            "drops the area"}},
          {"kept areas in a kept division, ours and none",
           [](CheckedFile& s) {
             s.kept.divisionKeys = {"Haus"};
             s.kept.areas = {{"HAUS.CHAT", "haus", "p"},
                             {"FIDO.X", "FIDONET", "p"},
                             {"TOP", "", "p"}};
           },
           {}},
          {"a kept area without a path",
           [](CheckedFile& s) {
             s.kept.areas.push_back({"TOP", "", ""});
           },
           {"Warning: TOP: no path, the BBS does not load its message areas"}},
          {"a kept division with our key",
           [](CheckedFile& s) { s.kept.divisionKeys = {"fidonet"}; },
           {"Warning: F: division key \"FidoNet\" stands twice in the file, "
            "the BBS lists its areas in each"}},
      },
      WrittenForm::kAreasToml);
}

TEST(CheckWrittenFileTest, AFileWithoutAreas) {
  WrittenFile none;
  KeptTables kept;
  EXPECT_EQ(CheckWrittenFile(none, WrittenForm::kControlFile, kept, "x.ctl"),
            Lines{});
  EXPECT_EQ(CheckWrittenFile(none, WrittenForm::kAreasToml, kept, "a.toml"),
            Lines{"Warning: a.toml: no area in the file, the BBS starts "
                  "without message areas"});
  kept.areas.push_back({"LOCAL", "", "/msg/local"});
  EXPECT_EQ(CheckWrittenFile(none, WrittenForm::kAreasToml, kept, "a.toml"),
            Lines{});
}

}  // namespace
}  // namespace tarvelo
