/*
 * Alters a CheckedFile in one or a few values at a time and compares the lines the check tells
 * with the expected ones. The three tests share one table form: a title, a lambda that makes the
 * change, the expected lines in order and a closing flag, all handed to CheckRows with
 * WrittenForm::kControlFile. A row lists just what its own change draws, so rows do not build on
 * one another. Warnings about the area begin with its tag, FIDO.GER unless the row changes it,
 * those about the group with its flag F. The second and third tests ask TestedBuild first, since
 * what they expect depends on the build.
 */
#include "output/control_file_check.h"

#include <gtest/gtest.h>

#include <string>

#include "support/checked_file.h"
#include "support/tested_build.h"

namespace tarvelo {
namespace {

// The two sides of the 101-character limit: a value of 101 passes, one of 102 draws the warning.
// They stand at namespace scope because the rows' lambdas capture nothing and can still name
// objects of static storage.
const std::string k101(101, 'x');
const std::string k102(102, 'x');
// 98 characters as written, but the compiler cuts at the "%", which leaves 96, the first length at
// which a *.MSG path is too long. A check that measured the uncut value would show the wrong path
// in its warning.
const std::string kLongMsgPath = std::string(96, 'm') + "%x";

// Length limits are tried at the border where it matters: 101 and 102 for a value, 119 and 120 for
// the Origin line. The closing true stands in the rows whose warning says that the compiler
// rejects something. Where it cuts, misreads or drops a part, the flag is left out, so a new row
// has to follow the effect and not merely the presence of a warning.
TEST(ControlFileCheckTest, HoldsTheControlFileToTheBbsCompiler) {
  // The common end of the four warnings about a division name or access that is empty or holds a
  // blank. It is a plain pointer, so those rows make their first part a std::string before adding
  // it.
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
            "BBS compiler rejects the line"},
           true},
          {"path of 102",
           [](CheckedFile& s) {
             // Squish is set along with the path because a *.MSG path of 96 characters or more has
             // a warning of its own in the Unix build. With the base left at *.MSG, 102 characters
             // would draw two warnings there instead of the one under test.
             s.area.path = k102;
             s.area.base = MessageBase::kSquish;
           },
           {"Warning: FIDO.GER: path longer than 101 characters, the BBS "
            "compiler rejects the line"},
           true},
          {"tag of 102",
           [](CheckedFile& s) { s.area.tag = k102; },
           {"Warning: " + k102 +
            ": tag longer than 101 characters, the BBS compiler rejects the "
            "line"},
           true},
          {"origin line of 120",
           [](CheckedFile& s) { s.group.origin = std::string(86, 'o'); },
           {"Warning: FIDO.GER: Origin line longer than 119 characters, the "
            "BBS compiler rejects the line"},
           true},
          {"origin line of 119",
           [](CheckedFile& s) { s.group.origin = std::string(85, 'o'); },
           {}},
          {"dot in the area name",
           [](CheckedFile& s) { s.area.name = "F.01"; },
           {"Warning: FIDO.GER: area name \"F.01\" holds a \".\", the BBS "
            "compiler rejects it"},
           true},
          {"dot behind the letter, which the BBS does not see",
           [](CheckedFile& s) {
             // The three settings belong together: the name begins with the group's flag, the flag
             // is the dot itself, and the group letter mode is off. Under them the dot draws
             // nothing, while the dot of "F.01" in the row before is told of.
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
            "compiler rejects it"},
           true},
          {"no address",
           [](CheckedFile& s) { s.area.address = ""; },
           {"Warning: FIDO.GER: no address for the Origin line (no "
            "MAINADDRESS, ADDRESS or -p), the BBS compiler rejects it"},
           true},
          {"no network address",
           [](CheckedFile& s) { s.area.address = "main"; },
           {"Warning: FIDO.GER: origin address \"main\" is no network "
            "address, the BBS compiler rejects the line"},
           true},
          {"known style words in any case",
           [](CheckedFile& s) {
             // Holds a base word among the style words, and spellings in mixed case. None of them
             // may be taken for an unknown word, and none is one that a *.MSG area loses.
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
             // The same two words that are told of in the *.MSG area of the row before. They pass
             // here because the area's base decides, so the base has to be set together with the
             // words.
             s.group.extraStyle = "Audit Attach";
             s.area.base = MessageBase::kSquish;
           },
           {}},
          {"an unknown style word",
           [](CheckedFile& s) { s.group.extraStyle = "HiBit Lokal"; },
           {"Warning: F: EXTRASTYLE word \"Lokal\" is unknown to the BBS "
            "compiler, it rejects the Style lines"},
           true},
          {"style line of 120",
           [](CheckedFile& s) { s.group.extraStyle = std::string(86, 'x'); },
           {"Warning: F: EXTRASTYLE longer than 85 characters, the BBS "
            "compiler rejects the Style lines",
            "Warning: F: EXTRASTYLE word \"" + std::string(86, 'x') +
                "\" is unknown to the BBS compiler, it rejects the Style "
                "lines"},
           true},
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
             // Both values go into the one MsgDivisionBegin line, so their lengths are chosen
             // together: 117 and 3 bring it to 255, one more than the 254 characters that fit.
             // Changing either length alone moves the row off the border.
             s.group.description = std::string(117, 'd');
             s.group.divisionAccess = std::string(3, 'a');
           },
           {"Warning: F: MsgDivisionBegin line longer than 254 characters, "
            "the BBS compiler cuts it"}},
      },
      WrittenForm::kControlFile);
}

// A control character in a value: the DOS and OS/2 compilers end the file
// at a Ctrl-Z, every compiler cuts the line at a NUL and keeps the others.
TEST(ControlFileCheckTest, ControlCharacters) {
  // The length 8 is given because a std::string made from the bare literal would end at the NUL,
  // after the 6 characters of "/msg/a", and the row would test nothing. It is static so that the
  // lambda can use it without a capture.
  static const std::string kNulPath("/msg/a\0b", 8);
  // Chooses both the text and the closing flag of the first row. The description holds a Ctrl-A
  // and, behind it, a Ctrl-Z, yet one line is expected: where a Ctrl-Z ends the file it goes
  // before the earlier Ctrl-A, and in the Unix build the Ctrl-A, being first, is the one told of.
  const bool endsFile = TestedBuild() != "unix";
  CheckRows(
      {
          {"a Ctrl-Z behind a Ctrl-A in the description",
           [](CheckedFile& s) { s.area.description = "Talk\x01 \x1a"; },
           {endsFile ? "Warning: FIDO.GER: Ctrl-Z (byte 26) in the "
                       "description, the BBS compiler reads it as the end of "
                       "the file"
                     : "Warning: FIDO.GER: Ctrl-A (byte 1) in the "
                       "description, the BBS compiler keeps it as it stands"},
           endsFile},
          {"a NUL in the path",
           [](CheckedFile& s) { s.area.path = kNulPath; },
           {"Warning: FIDO.GER: NUL (byte 0) in the path, the BBS compiler "
            "cuts the line there"}},
          {"an Esc in the origin, a Del in the division name, a tab",
           [](CheckedFile& s) {
             // Three fields are changed, but two lines are expected: the tab in the tag is not
             // told of as a control character. The group description's line comes before the
             // origin's although the origin is set first here, so the order is that of the check.
             s.group.origin = "\x1b[1mBox";
             s.group.description = "Fido\x7f";
             s.area.tag = "FIDO\tGER";
           },
           {"Warning: F: Del (byte 127) in the group description, the BBS "
            "compiler keeps it as it stands",
            "Warning: F: Esc (byte 27) in the origin, the BBS compiler keeps "
            "it as it stands"}},
      },
      WrittenForm::kControlFile);
}

// The compiler of the BBS's Unix ports crashes on some paths with a drive
// (compiler_paths_test.cpp has its rule); those of DOS and OS/2 read the
// drive letter.
TEST(ControlFileCheckTest, PathsTheUnixPortsCompilerCrashesOn) {
  // Decides the expected lines and, where a crash is certain, the closing flag. The rows spell out
  // Lines{...} on both sides because a bare braced list cannot be an operand of the conditional
  // operator.
  const bool unixPort = TestedBuild() == "unix";
  CheckRows(
      {
          {"a Squish path",
           [](CheckedFile& s) {
             // The slash behind "D:" is the wrong one: a Squish path needs the "\" directly or
             // later behind its drive, and this one has none at all.
             s.area.path = "D:/MSG/GER";
             s.area.base = MessageBase::kSquish;
           },
           unixPort
               ? Lines{"Warning: FIDO.GER: path \"D:/MSG/GER\" has no \"\\\" "
                       "behind its drive, the BBS compiler drops the drive "
                       "and crashes"}
               : Lines{},
           unixPort},
          {"a *.MSG path, the base as the Style line gives it",
           [](CheckedFile& s) {
             // The base says Squish, but SDM on the Style line makes the area *.MSG, and the
             // warning must follow the Style line. Its wording shows which rule was used: it asks
             // for a "\" between the drive and the last separator, and "D:/x" has nothing but that
             // last "/".
             s.area.path = "D:/x";
             s.area.base = MessageBase::kSquish;
             s.group.extraStyle = "SDM";
           },
           unixPort
               ? Lines{"Warning: FIDO.GER: *.MSG path \"D:/x\" has no \"\\\" "
                       "between its drive and its last \"/\" or \"\\\", the "
                       "BBS compiler drops the drive and crashes"}
               : Lines{},
           unixPort},
          {"a long *.MSG path, cut at a \"%\"",
           [](CheckedFile& s) { s.area.path = kLongMsgPath; },
           unixPort ? Lines{"Warning: FIDO.GER: \"%\" in the path, the BBS "
                            "compiler cuts the line there",
                            "Warning: FIDO.GER: *.MSG path \"" +
                                std::string(96, 'm') +
                                "\" of 96 characters or more, the BBS compiler "
                                "crashes on it"}
                    : Lines{"Warning: FIDO.GER: \"%\" in the path, the BBS "
                            "compiler cuts the line there"},
           unixPort},
          {"a Squish base whose folder may be missing",
           [](CheckedFile& s) {
             // There is a "\" behind the drive, so the drive is not dropped, but the crash depends
             // on whether the folder exists. That makes it a Note without the closing flag. The
             // Squish base is needed, since the same path is taken for a *.MSG area.
             s.area.path = "D:MSG\\F";
             s.area.base = MessageBase::kSquish;
           },
           unixPort ? Lines{"Note: FIDO.GER: the BBS compiler crashes on path "
                            "\"D:MSG\\F\" unless its folder exists"}
                    : Lines{}},
          {"a path all compilers take",
           [](CheckedFile& s) { s.area.path = "D:\\MSG\\GER"; },
           {}},
      },
      WrittenForm::kControlFile);
}

}  // namespace
}  // namespace tarvelo
