/*
 * Checks which warnings a finished areas.toml draws, word for word. Each row of the first test
 * changes one thing or a few in a sample file, whose area is FIDO.GER in group F, and lists the
 * lines expected for the areas.toml form. Tables kept from a previous file are checked together
 * with the run's own, so some rows add kept areas or division keys. The second test covers a file
 * to which the run adds no area.
 */
#include "output/areas_toml_check.h"

#include <gtest/gtest.h>

#include <string>

#include "support/checked_file.h"

namespace tarvelo {
namespace {

const std::string k102(102, 'x');

TEST(AreasTomlCheckTest, HoldsTheAreasTomlToTheForksLoader) {
  // The closing `true` stands on the rows whose area the BBS would not load or would drop; the
  // others leave it out. A path counts as a DOS path for a drive letter or a backslash:
  // "d:/msg/ger" loses its first two characters, while the colon in "/msg/a:b" is no drive's and
  // draws nothing.
  CheckRows(
      {
          {"no problem", [](CheckedFile&) {}, {}},
          {"what only the control file minds",
           [](CheckedFile& s) {
             // Three changes at once, none of which may draw a line here: 102 characters of
             // description, an empty address and a blank in the division's name.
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
          {"double quote in the area name",
           [](CheckedFile& s) { s.area.name = "F\"x\"0"; },
           {"Warning: FIDO.GER: area name \"F\"x\"0\" holds a double quote, "
            "the BBS lists the name with it"}},
          {"tab in the division name",
           [](CheckedFile& s) { s.group.description = "Fido\tNet"; },
           {"Warning: F: division name \"Fido\tNet\" holds a tab, the BBS "
            "lists the name with it"}},
          {"no path",
           [](CheckedFile& s) { s.area.path = ""; },
           {"Warning: FIDO.GER: no path, the BBS does not load its message "
            "areas"},
           true},
          {"a drive letter",
           [](CheckedFile& s) { s.area.path = "d:/msg/ger"; },
           {"Warning: FIDO.GER: path \"d:/msg/ger\" is a DOS path; the fork "
            "on Unix opens it as \"/msg/ger\""}},
          {"a backslash",
           [](CheckedFile& s) { s.area.path = "msg\\ger"; },
           {"Warning: FIDO.GER: path \"msg\\ger\" is a DOS path; the fork "
            "on Unix opens it as \"msg/ger\""}},
          {"a colon that is no drive's",
           [](CheckedFile& s) { s.area.path = "/msg/a:b"; },
           {}},
          {"a kept area's DOS path",
           [](CheckedFile& s) {
             // The empty division keeps this area clear of the missing division warning, so the
             // path is the one thing reported.
             s.kept.areas.push_back({"TOP", "", "C:\\MSG\\TOP", ""});
           },
           {"Warning: TOP: path \"C:\\MSG\\TOP\" is a DOS path; the fork on "
            "Unix opens it as \"/MSG/TOP\""}},
          {"no group description",
           [](CheckedFile& s) { s.group.description = ""; },
           {"Warning: F: no group description, the BBS lists the division's "
            "areas twice"}},
          {"a kept area in a division that is not there",
           [](CheckedFile& s) {
             // The path "p" is filled in so that the missing division is the sole cause for a
             // warning.
             s.kept.areas.push_back({"HAUS.CHAT", "Haus", "p", ""});
           },
           {"Warning: HAUS.CHAT: division \"Haus\" is not in the file, the BBS "
            "drops the area"},
           true},
          {"kept areas in a kept division, ours and none",
           [](CheckedFile& s) {
             // Division names are matched without regard to case, against kept keys and the run's
             // own alike: "haus" finds the kept "Haus", "FIDONET" finds the run's "FidoNet", and
             // an area with no division needs none.
             s.kept.divisionKeys = {"Haus"};
             s.kept.areas = {{"HAUS.CHAT", "haus", "p", ""},
                             {"FIDO.X", "FIDONET", "p", ""},
                             {"TOP", "", "p", ""}};
           },
           {}},
          {"a kept area without a path",
           [](CheckedFile& s) {
             s.kept.areas.push_back({"TOP", "", "", ""});
           },
           {"Warning: TOP: no path, the BBS does not load its message areas"},
           true},
          {"a kept division with our key",
           [](CheckedFile& s) { s.kept.divisionKeys = {"fidonet"}; },
           {"Warning: F: division key \"FidoNet\" stands twice in the file, "
            "the BBS lists its areas in each"}},
      },
      WrittenForm::kAreasToml);
}

TEST(AreasTomlCheckTest, AFileWithoutAreas) {
  WrittenFile none;
  KeptTables kept;
  EXPECT_EQ(CheckedLines(none, WrittenForm::kControlFile, kept, "x.ctl"),
            Lines{});
  // There is no area tag to name, so the warning carries the file's name instead.
  EXPECT_EQ(CheckedLines(none, WrittenForm::kAreasToml, kept, "a.toml"),
            Lines{"Warning: a.toml: no area in the file, the BBS starts "
                  "without message areas"});
  // One kept area is enough to silence the warning, though the run itself still writes none. It
  // has a path and no division, so no other warning takes its place.
  kept.areas.push_back({"LOCAL", "", "/msg/local", ""});
  EXPECT_EQ(CheckedLines(none, WrittenForm::kAreasToml, kept, "a.toml"),
            Lines{});
}

}  // namespace
}  // namespace tarvelo
