/*
 * Checks how the area lines of a fidoconfig become areas: which options, defaults and addresses an
 * area ends up with, and the exact words of a refusal. Most tests are tables run by ExpectCases,
 * which reads a text through ReadFidoConfigTexts and compares either the areas, flattened to
 * strings that Area builds, or the one refusal. The others read with another system, run the
 * program in memory to see the control file, or call GroupWidthWarning directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "readers/fidoconfig/area_line.h"
#include "readers/fidoconfig/group_width.h"
#include "support/fidoconfig_texts.h"
#include "support/in_memory_run.h"

namespace tarvelo {
namespace {

// Expected as the description when no -d gives one; -d "" and -d " " count as none too.
constexpr const char* kNone = "Keine Beschreibung verfuegbar";

struct AreaCase {
  const char* label;
  std::string config;  // behind two Address lines
  // "tag|name|path|style|address|description" per area, or the refusal.
  std::vector<std::string> want;
  // Handed to the reader as the main address. The case that passes 2:2/2 expects it for an area
  // without -a, ahead of the first Address line.
  std::string mainAddress = "";
};

// Compares whole lists, so a missing, extra or misplaced area fails a case too.
void ExpectCases(const std::vector<AreaCase>& cases) {
  for (const AreaCase& c : cases) {
    FidoConfigOutcome outcome = ReadFidoConfigTexts(
        {{"config", "Address 2:240/1\nAddress 2:240/5.1@fidonet\n" + c.config}},
        UnixFidoConfigSystem(), c.mainAddress);
    // A refusal takes the place of whatever areas were read, which lets one list hold either
    // result. A case that expects areas then fails with the refusal's text in the message.
    if (!outcome.refusal.empty()) outcome.areas = {outcome.refusal};
    EXPECT_EQ(outcome.areas, c.want) << c.label;
  }
}

// The address comes last among the parameters but ahead of the description in the text. Its
// default is the first Address line that ExpectCases adds.
std::string Area(const std::string& tag, const std::string& name,
                 const std::string& path, const std::string& style,
                 const std::string& description = kNone,
                 const std::string& address = "2:240/1") {
  return tag + "|" + name + "|" + path + "|" + style + "|" + address + "|" +
         description;
}

// An area without -b is Squish until an EchoAreaDefaults line has been read and *.MSG from then
// on, even when that line only says off. Where an area cannot be written, its path gives way to a
// reason marked "[!]".
TEST(FidoConfigAreaLineTest, DefaultsAndBase) {
  // In the second case the 2:240/7 of the defaults is a link and not an -a, so the areas keep
  // 2:240/1. RU.LINUX takes base and group from AreaGroupDefaults and nothing from the
  // EchoAreaDefaults before it, while FIDO.X matches no pattern of the group and keeps -b Msg -g
  // F.
  ExpectCases({
      {"Squish before the first EchoAreaDefaults, *.MSG after it",
       "EchoArea A /a -g F\nEchoAreaDefaults -dupecheck move\n"
       "EchoArea B /b -g F\n",
       {Area("A", "F", "/a", "Squish"), Area("B", "F", "/b", "*.MSG")}},
      {"the defaults' options, and the line's own win",
       "EchoAreaDefaults -b Squish -g LOKAL -d \"Lokale Area\" 2:240/7\n"
       "EchoArea A /a\nEchoArea B /b -b msg -g FIDONET -d Eigenes\n",
       {Area("A", "LOKAL", "/a", "Squish", "Lokale Area"),
        Area("B", "FIDON", "/b", "*.MSG", "Eigenes")}},
      {"each EchoAreaDefaults replaces the last",
       "EchoAreaDefaults -b Squish -g F\nEchoAreaDefaults -d Neu\n"
       "EchoArea A /a\n",
       {Area("A", "", "[!] no group", "*.MSG", "Neu")}},
      {"OFF, or nothing behind it, ends them",
       "EchoAreaDefaults -b Squish -g F\nEchoAreaDefaults off\n"
       "EchoArea A /a -g F\nEchoAreaDefaults -g L\nEchoAreaDefaults\n"
       "EchoArea B /b -g F\n",
       {Area("A", "F", "/a", "*.MSG"), Area("B", "F", "/b", "*.MSG")}},
      {"-b in any case; JAM is not written",
       "EchoArea A /a -g F -B SQUISH\nEchoArea B /b -g F -b Jam\n",
       {Area("A", "F", "/a", "Squish"), Area("B", "F", "[!] JAM", "*.MSG")}},
      {"an AreaGroup's defaults take the place of EchoAreaDefaults",
       "EchoAreaDefaults -b Msg -g F\nAreaGroup RU ru.* su.*\n"
       "AreaGroupDefaults RU -b Squish -g R\nEchoArea RU.LINUX /r\n"
       "EchoArea FIDO.X /f\n",
       {Area("RU.LINUX", "R", "/r", "Squish"),
        Area("FIDO.X", "F", "/f", "*.MSG")}},
      {"an AreaGroup without defaults makes no echo area of its areas",
       "AreaGroup RU ru.*\nEchoArea RU.LINUX /r -g R -b Squish\n",
       {"config, line 4: hpt takes \"-b\" on echo areas only"}},
  });
}

// A quoted description runs to the first word that ends in a quote. In the first case that is the
// word rund", so um" is left over and refused as a word of its own. Without a closing quote the
// last character is cut off all the same, which turns "offen bis" into "offen bi".
TEST(FidoConfigAreaLineTest, DescriptionsGroupsAndTags) {
  // Local areas appear in no expected list, yet their tags take part in the search for duplicates:
  // the LocalArea SYSOP refuses a later EchoArea Sysop. The tags of 255 T and one differing
  // character pass, because whole tags are compared although the expected areas show the cut ones.
  ExpectCases({
      {"quoted: to the word that ends in a quote, white space one blank",
       "EchoArea A /a -g F -d \"Technik \t rund\"  um\" -b Msg\n",
       {"config, line 3: \"um\"\" is neither an option nor a link"}},
      {"quoted and unquoted",
       "EchoArea A /a -g F -d \"Technik \t rund um\" -b Msg\n"
       "EchoArea B /b -g F -d Technik rund\n",
       {"config, line 4: \"rund\" is neither an option nor a link"}},
      {"descriptions as Husky cuts them",
       "EchoArea A /a -g F -d \"Technik \t rund um\" -b Msg\n"
       "EchoArea B /b -g F -d Technik\nEchoArea C /c -g F -d \"\"\n"
       "EchoArea D /d -g F -d \" \"\nEchoArea E /e -g F -d \"offen bis\n",
       {Area("A", "F", "/a", "*.MSG", "Technik rund um"),
        Area("B", "F", "/b", "Squish", "Technik"),
        Area("C", "F", "/c", "Squish"), Area("D", "F", "/d", "Squish"),
        Area("E", "F", "/e", "Squish", "offen bi")}},
      {"the group's first five characters; a quoted tag",
       "EchoArea \"FIDO.GER\" /a -g FIDONET\n",
       {Area("FIDO.GER", "FIDON", "/a", "Squish")}},
      {"a tag of an earlier area, in any case",
       "EchoArea FIDO.GER /a -g F\nEchoArea fido.ger /b -g F\n",
       {"config, line 4: the area fido.ger is defined twice: an earlier line "
        "has this tag (in any case)"}},
      {"tags alike in their first 255 characters are two areas, as hpt "
       "compares the whole tag; the control file keeps 255 of each",
       "EchoArea " + std::string(255, 'T') + "1 /a -g F\nEchoArea " +
           std::string(255, 'T') + "2 /b -g F\nLocalArea " +
           std::string(255, 'T') + "3 /c\n",
       {Area(std::string(255, 'T'), "F", "/a", "Squish"),
        Area(std::string(255, 'T'), "F", "/b", "Squish")}},
      {"a local area's tag too",
       "LocalArea SYSOP /s\nEchoArea Sysop /b -g F\n",
       {"config, line 4: the area Sysop is defined twice: an earlier line has "
        "this tag (in any case)"}},
  });
}

// EchoAreaDefaults passthrough wins over a path on the area line, as C with /c shows, and lets D
// do without a path. An -a has to name an Address given before it; 2:240/1.0 finds 2:240/1, since
// point 0 is the same as no point.
TEST(FidoConfigAreaLineTest, PathsPassThroughAndAddresses) {
  ExpectCases({
      {"passthrough as path, -pass, and EchoAreaDefaults passthrough",
       "EchoArea A passthrough -g F\nEchoArea B /b -g F -pass\n"
       "EchoAreaDefaults passthrough\nEchoArea C /c -g F -b Squish\n"
       "EchoArea D -g F\n",
       {Area("A", "F", "[!] pass-through", "*.MSG"),
        Area("B", "F", "[!] pass-through", "*.MSG"),
        Area("C", "F", "[!] pass-through", "*.MSG"),
        Area("D", "F", "[!] pass-through", "*.MSG")}},
      {"a path without \"/\"",
       "EchoArea A msgbase -g F\n",
       {"config, line 3: \"msgbase\" is no path: hpt wants one with \"/\" "
        "behind the tag"}},
      {"no path", "EchoArea A\n", {"config, line 3: no path behind the tag A"}},
      {"-a names an Address; the main address otherwise",
       "EchoArea A /a -g F -a 2:240/5.1\nEchoArea B /b -g F\n"
       "EchoAreaDefaults -a 2:240/1.0\nEchoArea C /c -g F\n",
       {Area("A", "F", "/a", "Squish", kNone, "2:240/5.1"),
        Area("B", "F", "/b", "Squish", kNone, "2:2/2"),
        Area("C", "F", "/c", "*.MSG", kNone, "2:240/1")},
       "2:2/2"},
      {"-a of no Address",
       "EchoArea A /a -g F -a 2:240/9\n",
       {"config, line 3: \"-a 2:240/9\": no Address line before it gives this "
        "address"}},
  });
  // Read without the two Address lines of ExpectCases, so the count starts at 1. The refusal falls
  // on the EchoArea line and not on the LocalArea before it.
  FidoConfigOutcome early = ReadFidoConfigTexts(
      {{"config", "LocalArea L /l\nEchoArea A /a -g F\nAddress 2:240/1\n"}});
  EXPECT_EQ(early.refusal,
            "config, line 2: the main address must come before any area: no "
            "Address line before this one");
  FidoConfigOutcome main = ReadFidoConfigTexts(
      {{"config", "Address 2:240/1.0@fidonet\nEchoArea A /a -g F\n"}});
  // Point 0 and the domain are dropped from the main address.
  EXPECT_EQ(main.mainAddress, "2:240/1");
}

// Options are checked even where they change nothing in the expected area, so an unknown or
// malformed one refuses the line. Netmail, bad and dupe area lines add nothing to the list, yet a
// BadArea with -b Hudson is refused like an echo area.
TEST(FidoConfigAreaLineTest, WhatHuskyRefuses) {
  // Numbers are read with their C prefixes: 0x1F is hexadecimal and 010 octal, so 08 stops at the
  // 8 and is refused. In the first case -r and -w pass on one line with links between them; where
  // no link parts them, the -r of EchoAreaDefaults and the -w of the area line count as given
  // twice.
  ExpectCases({
      {"options in any case, links and their options passed over",
       "EchoArea A /a -G F -DupeCheck MOVE -dupeHistory 0x1F -p -1 -$m 500 "
       "-lr 010 -tinySB -sbadd(2:240/1) -r 2:240/2 -def 2:240/* -mn -w -0 "
       "-$\nNetmailArea NETMAIL /n -b Squish\nBadArea BAD /b\n"
       "DupeArea DUPE /d\n",
       {Area("A", "F", "/a", "Squish")}},
      {"an option Husky does not know",
       "EchoArea A /a -g F -purge 5\n",
       {"config, line 3: hpt knows no area option \"-purge\""}},
      {"an option of file areas",
       "EchoArea A /a -g F -nodiz\n",
       {"config, line 3: hpt takes \"-nodiz\" on file areas only"}},
      {"a -b it does not know",
       "EchoArea A /a -g F -b Hudson\n",
       {"config, line 3: \"-b Hudson\": hpt knows the bases Squish, Msg and "
        "Jam"}},
      {"a number that is none",
       "EchoArea A /a -g F -p 14d\n",
       {"config, line 3: \"-p 14d\": hpt does not take this value"}},
      {"digits that strtol reads as octal",
       "EchoArea A /a -g F -lr 08\n",
       {"config, line 3: \"-lr 08\": hpt does not take this value"}},
      {"a value missing",
       "EchoArea A /a -g\n",
       {"config, line 3: \"-g\" lacks its value"}},
      {"-r and -w",
       "EchoAreaDefaults -r\nEchoArea A /a -g F -w\n",
       {"config, line 4: \"-r\" or \"-w\" given twice"}},
      {"a word that is neither option nor link",
       "EchoArea A /a -g F uplink\n",
       {"config, line 3: \"uplink\" is neither an option nor a link"}},
      {"the other area lines too",
       "BadArea BAD /b -b Hudson\n",
       {"config, line 3: \"-b Hudson\": hpt knows the bases Squish, Msg and "
        "Jam"}},
      {"EchoAreaDefaults too",
       "EchoAreaDefaults -x\n",
       {"config, line 3: hpt knows no area option \"-x\""}},
      {"an Address that is none",
       "Address 2:240\n",
       {"config, line 3: \"2:240\" is no address hpt takes"}},
      {"AreaGroupDefaults of no group",
       "AreaGroupDefaults RU -b Squish\n",
       {"config, line 3: no AreaGroup line before it makes the group \"RU\""}},
  });
}

TEST(FidoConfigAreaLineTest, DosPathsOnTheDosAndOs2Builds) {
  FidoConfigSystem dos = UnixFidoConfigSystem();
  dos.os = "MSDOS";
  // With "\" as the delimiter D:\MSG\A counts as a path, and /b, which the Unix system takes, is
  // refused.
  dos.pathDelimiter = '\\';
  FidoConfigOutcome outcome = ReadFidoConfigTexts(
      {{"config",
        "Address 2:240/1\nEchoArea A D:\\MSG\\A -g F\nEchoArea B /b -g F\n"}},
      dos);
  EXPECT_EQ(outcome.refusal,
            "config, line 3: \"/b\" is no path: hpt wants one with \"\\\" "
            "behind the tag");
}

TEST(FidoConfigAreaLineTest, AnAreaWithoutDescriptionTakesDefaultDesc) {
  // A complete run, because DEFAULTDESC stands in the program's own configuration and not in the
  // fidoconfig.
  InMemoryRunResult result = RunFidoConfigInMemory(
      "DEFAULTDESC Noch ohne Beschreibung\r\nGROUPFLAG F\r\n",
      {{"fido.cfg",
        "Address 2:240/1\nEchoArea A /a -g F -b Squish\n"
        "EchoArea B /b -g F -b Squish -d \"Eigene\"\n"}});
  // Area A has no -d, so the control file must hold the text of DEFAULTDESC for it; B keeps its
  // own.
  EXPECT_NE(result.controlFile.find("Desc      Noch ohne Beschreibung"),
            std::string::npos);
  EXPECT_NE(result.controlFile.find("Desc      Eigene"), std::string::npos);
}

// A name has five characters, shared by group and number. With group letters the number has at
// least two digits, so XNET and 01 leave XNET0 and even one area is too many. XNE leaves two
// characters, enough for 01 to 99 but not for 100.
TEST(FidoConfigAreaLineTest, GroupsThatLeaveTooLittleRoomForTheNumber) {
  struct Case {
    const char* group;
    std::size_t areas;
    bool groupLetterMode;
    const char* warning;
  };
  // Without group letters the one character behind XNET holds 1 to 9, so the tenth area brings the
  // warning.
  const Case cases[] = {
      {"XNET", 1, true,
       "group \"XNET\" leaves 1 character for the number; its areas are named "
       "XNET0, ...; give the group one letter"},
      {"XNETW", 3, true,
       "group \"XNETW\" leaves 0 characters for the number; its areas are "
       "named XNETW, ...; give the group one letter"},
      {"XNE", 99, true, ""},
      {"XNE", 100, true,
       "group \"XNE\" leaves 2 characters for the number; its areas are named "
       "XNE01, ...; give the group one letter"},
      // Without group letters no leading zero, and the written name lacks
      // the first letter.
      {"XNET", 9, false, ""},
      {"XNET", 10, false,
       "group \"XNET\" leaves 1 character for the number; its areas are named "
       "NET1, ...; give the group one letter"},
      // One letter is all the advice there is.
      {"F", 50000, true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GroupWidthWarning(c.group, c.areas, c.groupLetterMode), c.warning)
        << c.group << " " << c.areas;
  }
  // Told at the first area of the group, once its areas are counted.
  FidoConfigOutcome outcome = ReadFidoConfigTexts(
      {{"config",
        "Address 2:240/1\nEchoArea A /a -g FI\nEchoArea B /b -g XNETWORK\n"
        "include inc\n"},
       {"inc", "EchoArea C /c -g XNETWORLD\nEchoArea D /d -g FI\n"}});
  // XNETWORK and XNETWORLD are both cut to XNETW, so areas from two files form one group and give
  // one warning. FI leaves three characters, enough for its two areas.
  EXPECT_EQ(outcome.warnings,
            std::vector<std::string>{
                "config line 3: group \"XNETW\" leaves 0 characters for the "
                "number; its areas are named XNETW, ...; give the group one "
                "letter"});
}

}  // namespace
}  // namespace tarvelo
