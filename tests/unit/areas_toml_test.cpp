/*
 * Tests the areas.toml from both sides, as it is written and as a previous one is read back. The
 * writing tests run the whole conversion in memory, then compare the result with the control file
 * of the same run, with exact pieces of text and with the files the end-to-end cases expect. The
 * reading tests go in two steps that need this order: ReadKeptAreasToml takes the tables out of
 * the old text, then SettleKeptTables is told which division keys the run writes and decides what
 * stays.
 */
#include "output/areas_toml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "model/run_state.h"
#include "readers/converter_config/converter_config.h"
#include "readers/last_night/areas_toml.h"
#include "readers/last_night/toml_lines.h"
#include "readers/last_night/toml_values.h"
#include "support/in_memory_run.h"
#include "support/written_forms.h"

namespace tarvelo {
namespace {

TEST(TomlStringTest, EscapesWhatTheForkUnescapesAndBlanksTheRest) {
  struct Case {
    // A std::string and not a plain pointer, because one row holds a zero byte in the middle.
    std::string text, toml;
  } cases[] = {
      {"plain", "\"plain\""},
      {"", "\"\""},
      {"C:\\MSG\\A", "\"C:\\\\MSG\\\\A\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a\tb\rc\nd", "\"a\\tb\\rc\\nd\""},
      {std::string("nul\0x", 5), "\"nul x\""},
      {"\x01\x1b\x1f\x7f", "\"    \""},
      {"Gr\x81\xe1"
       "e \xff",
       "\"Gr\x81\xe1"
       "e \xff\""},  // CP437 as it is
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TomlString(c.text), c.toml) << c.text;
    // What the fork reads back: the text, with the blanked bytes as blanks.
    std::string back = TomlValueText(c.toml);
    for (std::size_t i = 0; i < c.text.size(); ++i) {
      // Where char is signed, a byte such as 0x81 would be negative and pass for one below 32; the
      // cast keeps the CP437 letters out of the blanked set.
      auto byte = static_cast<unsigned char>(c.text[i]);
      bool blanked =
          (byte < 32 && byte != '\t' && byte != '\r' && byte != '\n') ||
          byte == 127;
      EXPECT_EQ(back[i], blanked ? ' ' : c.text[i]) << c.text;
    }
  }
}

TEST(IsAreasTomlPathTest, AsksForTheSuffixInAnyCase) {
  // The suffix includes its dot and has to end the name: ".Toml" alone will do, "toml" and
  // "areas.toml.bak" will not.
  EXPECT_TRUE(IsAreasTomlPath("areas.toml"));
  EXPECT_TRUE(IsAreasTomlPath("config/areas/msg/AREAS.TOML"));
  EXPECT_TRUE(IsAreasTomlPath(".Toml"));
  EXPECT_FALSE(IsAreasTomlPath("areas.ctl"));
  EXPECT_FALSE(IsAreasTomlPath("areas.toml.bak"));
  EXPECT_FALSE(IsAreasTomlPath("toml"));
  EXPECT_FALSE(IsAreasTomlPath(""));
}

// Area names are the group letter and a number, so F03 is the third F line of the area list,
// FIDO.OLD. The quotes in the second origin are there to be escaped, and the two blanks between
// HiBit and Local must still give two separate styles.
constexpr const char* kConfig =
    "MAINADDRESS 2:2426/1200\r\n"
    "ACCESSKEY SYS S\r\nACCESSLEVEL PRIV Privil\r\n"
    "EXCLUDE F03\r\n"
    "GROUPFLAG F\r\nGROUPACCESS Normal\r\nGROUPDESC FidoNet\r\n"
    "ORIGIN Example Mailbox, Musterstadt\r\nEXTRASTYLE HiBit  Local\r\n"
    "GROUPFLAG L\r\nGROUPACCESS Gast\r\nDIVISIONACCESS Sysop\r\n"
    "GROUPDESC Lokal\r\nORIGIN \"Die\" Box\r\n";
// LOCAL.INFO carries high bytes, a backslash and a tab in one description. Its literal is split
// behind \xe1 because the "e" that follows is a hex digit and would otherwise be taken into the
// escape.
constexpr const char* kAreaList =
    "ECHOAREA FIDO.GER F \"Deutsche Fido-Diskussion\"\r\n"
    "ECHOAREA FIDO.SYSOP F ^SYS \"Nur fuer Sysops\"\r\n"
    "ECHOAREA FIDO.OLD F \"ausgeschlossen\"\r\n"
    "ECHOAREA LOCAL.INFO L ^PRIV \"Gr\x81\xe1"
    "e \\ aus\tder Box\"\r\n"
    "ECHOAREA LOCAL.GONE L \"beim Tosser nicht da\"\r\n"
    "ECHOAREA XTRA.AREA X \"ohne Gruppe\"\r\n";
// LOCAL.GONE has no line here on purpose. The -$ flag makes FIDO.GER a Squish area, while
// LOCAL.INFO without it is written as *.MSG.
constexpr const char* kTosser =
    "EchoArea FIDO.GER    D:\\MSG\\FIDO\\GER    -$ 2:2426/1000\r\n"
    "EchoArea FIDO.SYSOP  D:\\MSG\\FIDO\\SYSOP  -p2:2426/1201\r\n"
    "EchoArea FIDO.OLD    D:\\MSG\\FIDO\\OLD\r\n"
    "EchoArea LOCAL.INFO  /var/msg/local/\x84info\r\n"
    "EchoArea XTRA.AREA   D:\\MSG\\XTRA\r\n";

void ExpectSameForms(const FormContent& toml, const FormContent& control,
                     const std::string& label) {
  EXPECT_EQ(toml.divisions, control.divisions) << label;
  // The loop indexes both lists, so unequal sizes must stop it. An ASSERT leaves just this helper;
  // the calling test goes on with its next case.
  ASSERT_EQ(toml.areas.size(), control.areas.size()) << label;
  for (std::size_t i = 0; i < toml.areas.size(); ++i) {
    EXPECT_EQ(toml.areas[i], control.areas[i]) << label << ", area " << i;
  }
}

TEST(AreasTomlTest, ReadsAsTheControlFileOfTheSameRun) {
  struct Case {
    std::string label, config;
  } cases[] = {
      {"group letters", kConfig},
      {"numbers alone", std::string(kConfig) + "GROUPLETTER FALSE\r\n"},
      {"one group for two letters",
       "GROUPFLAG F\r\nGROUPACCESS A\r\nGROUPDESC Alles\r\n"},
  };
  for (const Case& c : cases) {
    InMemoryRunResult run = RunInMemory(c.config, kAreaList, kTosser);
    std::string error;
    FormContent toml = ReadAreasTomlForm(run.areasToml, error);
    ASSERT_EQ(error, "") << c.label << "\n" << run.areasToml;
    FormContent control = ReadControlFileForm(run.controlFile);
    // Two empty forms would compare as equal, so a run that wrote no area at all must fail here.
    EXPECT_FALSE(control.areas.empty()) << c.label;
    ExpectSameForms(toml, control, c.label);
  }
}

TEST(AreasTomlTest, WritesEveryKeyInTheEditorsOrder) {
  InMemoryRunResult run = RunInMemory(kConfig, kAreaList, kTosser);
  const std::string& toml = run.areasToml;
  // The start is compared whole, so a key added, dropped or moved in the first division shows up.
  // The mark in front of a division is what lets a later run know it as the program's own.
  EXPECT_TRUE(toml.starts_with(
      "# " + CreatedByText() + "\n\n" + std::string(kOwnDivisionMark) +
      "\n[[division]]\nname = \"FidoNet\"\nkey = \"FidoNet\"\n"
      "description = \"FidoNet\"\nacs = \"Normal\"\ndisplay_file = \".\"\n"
      "level = 0\n\n" +
      std::string(kOwnDivisionMark) + "\n[[division]]\n"))
      << toml;
  // Follows LOCAL.INFO through the run: its flag PRIV became the level "Privil", the backslash is
  // doubled, the tab is written as \t and the high bytes are untouched.
  EXPECT_NE(
      toml.find("\n\n[[area]]\nname = \"L01\"\n"
                "description = \"Gr\x81\xe1"
                "e \\\\ aus\\tder Box\"\n"
                "acs = \"Privil\"\nmenu = \"\"\ndivision = \"Lokal\"\n"
                "tag = \"LOCAL.INFO\"\npath = \"/var/msg/local/\x84info\"\n"
                "owner = \"\"\norigin = \"\\\"Die\\\" Box\"\n"
                "attach_path = \"\"\nbarricade = \"\"\n"
                "color_support = \"\"\n"
                "style = [\"*.MSG\", \"Echo\", \"Pub\"]\n"
                "renum_max = 0\nrenum_days = 0\n"),
      std::string::npos)
      << toml;
  EXPECT_NE(toml.find("style = [\"Squish\", \"Echo\", \"Pub\", \"HiBit\", "
                      "\"Local\"]\n"),
            std::string::npos);
  // All divisions come before the first area; no address is written.
  EXPECT_LT(toml.rfind("[[division]]"), toml.find("[[area]]"));
  // The main address and those on the tosser's lines all begin with 2:2426, so one search covers
  // them.
  EXPECT_EQ(toml.find("2:2426"), std::string::npos);
  // The inputs use CR LF, the written file LF alone.
  EXPECT_EQ(toml.find('\r'), std::string::npos);
}

// The areas.toml files that the end-to-end cases expect: each parses as TOML
// and ends with the divisions and areas of the control file that the same
// set-up gives (what comes before them is kept from the previous file).
TEST(AreasTomlTest, EveryExpectedCaseFileEndsWithItsControlFile) {
  namespace fs = std::filesystem;
  // Binary mode keeps CR LF as it is on each platform. A file that cannot be opened comes back as
  // an empty text, not as an error.
  auto slurp = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  };
  // Counts the cases compared, so that a directory where everything is passed over does not look
  // like a success.
  int checked = 0;
  for (const fs::directory_entry& entry :
       fs::recursive_directory_iterator(TARVELO_CASES_DIR)) {
    if (entry.path().extension() != ".toml" ||
        entry.path().parent_path().filename() != "files") {
      continue;
    }
    fs::path expectedDir = entry.path().parent_path().parent_path();
    fs::path caseDir = expectedDir.parent_path();
    // A run that ends with an error, or refuses to empty the file, leaves
    // the previous file as it was.
    if (fs::exists(caseDir / "expected" / "exit") ||
        (fs::exists(expectedDir / "exit") &&
         slurp(expectedDir / "exit") != "0\n")) {
      continue;
    }
    // A later night's run stands on the nights before it.
    if (caseDir.parent_path().filename() == "nights") continue;
    fs::path input = caseDir / "input";
    std::string configName;
    // The first word of the arguments is the configuration's name.
    std::istringstream(slurp(caseDir / "args")) >> configName;
    std::string config = slurp(input / configName);
    RunState settings;
    LineSource configIn = LineSourceFromText(config);
    // This first reading serves to learn the paths of the other inputs; RunInMemory below reads
    // the same configuration again for the run itself.
    ReadConverterConfig(configIn, settings, configName);
    // Names kept from a names file are not the ones the numbering gives.
    if (!settings.settings.namesPath.empty()) continue;
    // Any input may be a file that the tosser's configuration names.
    std::map<std::string, std::string> inputs;
    for (const fs::directory_entry& file : fs::directory_iterator(input)) {
      inputs[file.path().filename().string()] = slurp(file.path());
    }
    // The previous file the run replaces, whose own areas stay.
    const std::string previous =
        fs::exists(input / settings.settings.controlFilePath)
            ? slurp(input / settings.settings.controlFilePath)
            : std::string();
    InMemoryRunResult run = RunInMemory(
        config, slurp(input / settings.settings.areaListPath),
        slurp(input / settings.settings.squishConfigPath), inputs, previous);

    std::string error;
    FormContent toml = ReadAreasTomlForm(slurp(entry.path()), error);
    ASSERT_EQ(error, "") << entry.path();
    FormContent control = ReadControlFileForm(run.controlFile);
    // Both sizes are checked first because the erase below counts back from the end; with fewer
    // entries than the control file has, it would step in front of the beginning.
    ASSERT_GE(toml.divisions.size(), control.divisions.size());
    ASSERT_GE(toml.areas.size(), control.areas.size());
    // Cuts off the front and keeps the tail: with five divisions in the file and two in the
    // control file, the first three go.
    toml.divisions.erase(toml.divisions.begin(),
                         toml.divisions.end() - control.divisions.size());
    toml.areas.erase(toml.areas.begin(),
                     toml.areas.end() - control.areas.size());
    ExpectSameForms(toml, control, entry.path().string());
    EXPECT_TRUE(run.textsReadBack) << entry.path();
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// Reading a previous file: what stays, and what this run replaces.
TEST(ReadKeptAreasTomlTest, KeepsTheSysopsOwnTablesAndDropsOurs) {
  // LOKAL in the first area is the division "lokal" in another case, so that area goes with it. H2
  // has a tag that also occurs in the echomail list, but lies in the sysop's own division and
  // stays.
  const std::string previous =
      "# This list was created by TARVELO 0.7a - echomail area list "
      "converter\n"
      "\n[[division]]\nname = \"Lokal\"\nkey = \"lokal\"\n"  // owned
      "\n# my own division\n[[division]]\nname = \"Haus\"\nkey = \"Haus\" "
      "# comment\nlevel = 0\n"
      "\n[[area]]\nname = \"01\"\ndivision = \"LOKAL\"\ntag = \"OLD\"\n"
      "\n[[area]]\r\nname = \"H1\"\r\ndivision = \"Haus\"\r\n"
      "tag = \"Haus.Chat\"\r\n"
      "\n[[area]]\nname = \"H2\"\ndivision = \"Haus\"\ntag = \"fido.ger\"\n"
      "\n[[area]]\nname = \"T\"\ntag = \"TOP\"\n"
      "\n[settings]\nx = 1\n\n\n";
  KeptTables kept = ReadKeptAreasToml(previous, {"Lokal", "FidoNet"});
  EXPECT_EQ(kept.badLine, 0u);
  SettleKeptTables(kept, {"FidoNet"});
  // Kept tables come back byte for byte, with the comment above a table, the remark behind a value
  // and the CR LF ends; the blank lines at the very end are cut.
  EXPECT_EQ(
      kept.text,
      "\n# my own division\n[[division]]\nname = \"Haus\"\n"
      "key = \"Haus\" # comment\nlevel = 0\n"
      "\n[[area]]\r\nname = \"H1\"\r\ndivision = \"Haus\"\r\n"
      "tag = \"Haus.Chat\"\r\n"
      "\n[[area]]\nname = \"H2\"\ndivision = \"Haus\"\ntag = \"fido.ger\"\n"
      "\n[[area]]\nname = \"T\"\ntag = \"TOP\"\n"
      "\n[settings]\nx = 1\n");
  EXPECT_EQ(kept.divisionKeys, std::vector<std::string>{"Haus"});
  // Lokal is written no more, and holds none of the sysop's areas.
  EXPECT_EQ(kept.goneDivisionKeys, std::vector<std::string>{"lokal"});
  // The sysop's areas with a tag are those the run's areas give way to.
  ASSERT_NE(FindOwnArea(kept, "FIDO.GER"), nullptr);
  EXPECT_EQ(FindOwnArea(kept, "FIDO.GER")->name, "H2");
  EXPECT_EQ(FindOwnArea(kept, "OLD"), nullptr);
}

// A local area (no tag) under one of the program's divisions stays, and so
// does its division while the run writes none of that key.
TEST(ReadKeptAreasTomlTest, KeepsALocalAreaAndItsDivision) {
  // Two areas in one division of the program: R has an empty tag and is the sysop's, L01 has a tag
  // and is replaced.
  const std::string previous =
      "[[division]]\nkey = \"Lokal\"\n"
      "\n[[area]]\nname = \"R\"\ndivision = \"Lokal\"\ntag = \"\"\n"
      "\n[[area]]\nname = \"L01\"\ndivision = \"Lokal\"\ntag = \"L.INFO\"\n";
  KeptTables kept = ReadKeptAreasToml(previous, {"LOKAL"});
  SettleKeptTables(kept, {});
  // The old text starts right with the table; a blank line now stands in front of it.
  EXPECT_EQ(kept.text,
            "\n[[division]]\nkey = \"Lokal\"\n"
            "\n[[area]]\nname = \"R\"\ndivision = \"Lokal\"\ntag = \"\"\n");
  EXPECT_EQ(kept.divisionKeys, std::vector<std::string>{"Lokal"});
  EXPECT_TRUE(kept.goneDivisionKeys.empty());
  EXPECT_TRUE(kept.ownAreaByTag.empty());
  // Read afresh because settling has changed `kept`. This time the run writes the division itself,
  // so the old table is dropped to avoid a second one with that key, and R stays and falls under
  // the new one.
  kept = ReadKeptAreasToml(previous, {"LOKAL"});
  SettleKeptTables(kept, {"lokal"});
  EXPECT_EQ(kept.text,
            "\n[[area]]\nname = \"R\"\ndivision = \"Lokal\"\ntag = \"\"\n");
  EXPECT_TRUE(kept.divisionKeys.empty());
}

// The program's own file, read back: its divisions carry its mark, so that
// once no group names them they go, with the areas in them.
TEST(ReadKeptAreasTomlTest, ReadingItsOwnFileKeepsNothing) {
  InMemoryRunResult run = RunInMemory(kConfig, kAreaList, kTosser);
  KeptTables kept = ReadKeptAreasToml(run.areasToml, {"FidoNet", "Lokal"});
  EXPECT_EQ(kept.badLine, 0u);
  SettleKeptTables(kept, {"FidoNet", "Lokal"});
  EXPECT_EQ(kept.text, "");
  EXPECT_TRUE(kept.goneDivisionKeys.empty());
  EXPECT_TRUE(kept.areaSettings.records.empty());
  // None of the names given matches now, so the marks alone tell that the divisions are the
  // program's. Both are reported as gone, in the order of the file, and their areas leave with
  // them.
  kept = ReadKeptAreasToml(run.areasToml, {"Other"});
  SettleKeptTables(kept, {"Other"});
  EXPECT_EQ(kept.text, "");
  EXPECT_EQ(kept.goneDivisionKeys,
            (std::vector<std::string>{"FidoNet", "Lokal"}));
  EXPECT_TRUE(kept.areas.empty());
}

TEST(ReadKeptAreasTomlTest, StopsAtTheFirstLineOfNoKnownForm) {
  struct Case {
    std::string text;
    // Counted from 1; 0 means that each line had a known form.
    std::size_t badLine;
  } cases[] = {
      {"", 0},
      {"\n\n# only a comment\n", 0},
      {"key = \"a # not a comment\"\n[x]\n", 0},
      {"[[area]]\nname = \"x\"\nthis is no key\n", 3},
      {"[[area]\n", 1},
      {"[area\n", 1},
      {"[[area]]\nstyle = [\n  \"Squish\",\n]\n", 2},
      {"[[area]]\n = \"no key\"\n", 2},
      {"a = 1\r\nb\r\n", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadKeptAreasToml(c.text, {}).badLine, c.badLine) << c.text;
  }
}

}  // namespace
}  // namespace tarvelo
