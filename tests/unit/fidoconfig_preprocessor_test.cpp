/*
 * Checks how a fidoconfig is read before its area lines take effect: variables, conditions,
 * comments, continued lines, includes, unknown keywords and backquotes. The texts are kept in a
 * map from file name to content, and the effect is seen in the areas that come out, in the refusal
 * or in the warnings. Lines that must not be read often carry something that would add an area or
 * be refused, so that reading them shows. A file that cannot be read is thrown as a RunError and
 * not told as a refusal.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/run_error.h"
#include "readers/fidoconfig/preprocessor.h"
#include "support/fidoconfig_texts.h"

namespace tarvelo {
namespace {

// The areas of an outcome as "tag path", one after another.
std::string TagsAndPaths(const FidoConfigOutcome& outcome) {
  std::string text;
  for (const std::string& area : outcome.areas) {
    // These are the places of the first three bars, behind tag, name and path. In "A|F|/a|Squish"
    // they are 1, 3 and 6, so the path is the 6 - 3 - 1 = 2 characters from place 4, and the text
    // is "A /a". A bar inside a tag or path would shift them.
    std::size_t tag = area.find('|');
    std::size_t name = area.find('|', tag + 1);
    std::size_t path = area.find('|', name + 1);
    if (!text.empty()) text += ", ";
    text += area.substr(0, tag) + " " + area.substr(name + 1, path - name - 1);
  }
  return text;
}

struct PreprocessorCase {
  const char* label;
  std::string config;  // behind "Address 2:240/1"
  // "tag path, ..." of the areas, or the refusal.
  std::string want;
  // Further files, under the names that the include lines use.
  std::map<std::string, std::string> others = {};
  // Variables of the environment the reader sees, with their names as written; an empty value
  // still defines one.
  std::map<std::string, std::string> environment = {};
  // The warnings told, where the case looks at them.
  std::optional<std::vector<std::string>> warnings = std::nullopt;
};

void ExpectCases(const std::vector<PreprocessorCase>& cases) {
  for (const PreprocessorCase& c : cases) {
    // A copy, since the case is const and "config" has to be added to its files.
    std::map<std::string, std::string> files = c.others;
    files["config"] = "Address 2:240/1\n" + c.config;
    FidoConfigOutcome outcome =
        ReadFidoConfigTexts(files, UnixFidoConfigSystem(c.environment));
    // A refusal is compared in place of the areas. A case that expects areas therefore fails with
    // the refusal's words if the text is refused.
    EXPECT_EQ(outcome.refusal.empty() ? TagsAndPaths(outcome) : outcome.refusal,
              c.want)
        << c.label;
    if (c.warnings) {
      EXPECT_EQ(outcome.warnings, *c.warnings) << c.label;
    }
  }
}

// Names given by set are found in any case, those of the environment only as written: with FIDO
// defined there, [fido] is empty and B gets the path /b. A quoted value ends at a quote without a
// backslash before it, the backslash stays in the value, and the rest of the line is dropped.
TEST(FidoConfigPreprocessorTest, Variables) {
  // "set X=[Y]" takes [Y] at its own line, where Y has no value yet, so X is empty and setting Y
  // afterwards does not change it. In the last case the variable is replaced before the keyword is
  // looked up, so [E] can become EchoArea and an empty [NONE] can stand ahead of one.
  ExpectCases({
      {"set, then [name] in any case",
       "set Base=/var/fido\nEchoArea A [BASE]/a -g F\n", "A /var/fido/a"},
      {"a quoted value keeps its blanks up to the closing quote",
       "set X = \"/q\\\"r\" rest\nEchoArea A [x]/a -g F\n", "A /q\\\"r/a"},
      {"the environment's, as written, when no set line gave it",
       "EchoArea A [FIDO]/a -g F\nEchoArea B [fido]/b -g F\n",
       "A /env/a, B /b",
       {},
       {{"FIDO", "/env"}}},
      {"an empty set takes it back to the environment's",
       "set FIDO=/set\nEchoArea A [FIDO]/a -g F\nset FIDO=\n"
       "EchoArea B [FIDO]/b -g F\n",
       "A /set/a, B /env/b",
       {},
       {{"FIDO", "/env"}}},
      {"[OS], [module] and [configdir] as hpt on Unix sets them",
       "EchoArea A /[OS]/[module]/a -g F\nEchoArea B [configdir]b -g F\n",
       "A /UNIX/hpt/a, B ./b"},
      {"[[] stands for [; a [ without ] for itself",
       "EchoArea A /m/[[]a] -g F\nEchoArea B /m/[b -g F\n",
       "A /m/[a], B /m/[b"},
      {"a value is not searched again",
       "set X=[Y]\nset Y=/y\nEchoArea A [X]/a -g F\n", "A /a"},
      {"a set line's variables stand as they were at each line",
       "set D=/one\nEchoArea A [D]/a -g F\nset D=/two\n"
       "EchoArea B [D]/b -g F\n",
       "A /one/a, B /two/b"},
      {"a keyword that a variable gives, also behind an empty one",
       "set E=EchoArea\n[E] A /a -g F\n[e]\tB /b -g F\n"
       "[NONE] EchoArea C /c -g F\n[NONE] EchoAreaDefaults -pass\n"
       "EchoArea D /d -g F\nEchoAreaDefaults\nEchoArea E /e -g F\n",
       "A /a, B /b, C /c, D [!] pass-through, E /e"},
  });
}

// An undefined variable reads as empty and brings a warning, never a refusal in these cases. What
// differs is whether the file also counts as not read as written: that takes a line that shapes
// the areas, such as EchoArea or EchoAreaDefaults, and not a set, if, Inbound or LocalArea line.
TEST(FidoConfigPreprocessorTest, UndefinedVariables) {
  struct Case {
    const char* label;
    std::string config;  // behind "Address 2:240/1"
    std::string areas;
    std::vector<std::string> warnings;
    // The files that do not read as written: a variable of a line that
    // shapes the areas.
    std::vector<std::string> notAsWritten;
    std::map<std::string, std::string> others = {};
  };
  // The end of each warning. The cases put the file, the line and "[NAME" in front, so the bracket
  // opened there closes here.
  const std::string empty = "] is not defined; hpt reads it as empty";
  // Names are counted in any case: [base] warns at the Inbound line, once more at the first
  // EchoArea line that uses it, and [Base] and the later [BASE] are silent. In the branch that is
  // not read, the inner if line still warns for [A], while the EchoArea line below it does not
  // warn for [B].
  const Case cases[] = {
      {"an area line's: read as empty, and its file not as written",
       "EchoArea A [FIDOBASE]/a -g F\n",
       "A /a",
       {"config line 2: [FIDOBASE" + empty},
       {"config"}},
      {"a line read in place shapes the areas too",
       "EchoAreaDefaults -g [GROUP]F\nEchoArea A /a\n",
       "A /a",
       {"config line 2: [GROUP" + empty},
       {"config"}},
      {"the walk's own lines and those of other keywords warn alone",
       "set X=[A]\nif [B]==\nendif\ninclude inc\nInbound [C]/in\n"
       "LocalArea L [D]/l\n",
       "",
       {"config line 2: [A" + empty, "config line 3: [B" + empty,
        "inc line 1: [E" + empty, "config line 6: [C" + empty,
        "config line 7: [D" + empty},
       {},
       {{"inc", "Outbound [E]/out\n"}}},
      {"once a variable, and once more where it shapes the areas, in "
       "file order",
       "Inbound [base]/in\nEchoArea A [BASE]/a -g F\nEchoArea B [Base]/b -g "
       "F\nOutbound [BASE]/out\ninclude inc\n",
       "A /a, B /b, C /c",
       {"config line 2: [base" + empty, "config line 3: [BASE" + empty},
       {"config"},
       {{"inc", "EchoArea C [BASE]/c -g F\n"}}},
      {"an included file's line names that file",
       "include inc\n",
       "C /c",
       {"inc line 1: [BASE" + empty},
       {"inc"},
       {{"inc", "EchoArea C [BASE]/c -g F\n"}}},
      {"an if line is expanded where it is not read, its branch's lines not",
       "if [OS]==MSDOS\nif [A]==x\nEchoArea A [B]/a -g F\nendif\nendif\n",
       "",
       {"config line 3: [A" + empty},
       {}},
      {"a set line's empty value takes the variable back: undefined again",
       "set X=/x\nset X=\nEchoArea A [X]/a -g F\n",
       "A /a",
       {"config line 4: [X" + empty},
       {"config"}},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::string> files = c.others;
    files["config"] = "Address 2:240/1\n" + c.config;
    FidoConfigOutcome outcome = ReadFidoConfigTexts(files);
    // Checked apart from the areas, because a refused text could also leave the areas empty, which
    // two of the cases expect.
    EXPECT_EQ(outcome.refusal, "") << c.label;
    EXPECT_EQ(TagsAndPaths(outcome), c.areas) << c.label;
    EXPECT_EQ(outcome.warnings, c.warnings) << c.label;
    EXPECT_EQ(outcome.notAsWritten, c.notAsWritten) << c.label;
  }
  // The environment's empty value is a value.
  FidoConfigOutcome defined = ReadFidoConfigTexts(
      {{"config", "Address 2:240/1\nEchoArea A /m[FIDO]/a -g F\n"}},
      UnixFidoConfigSystem({{"FIDO", ""}}));
  // The /m in front shows that [FIDO] was replaced by nothing and not left standing.
  EXPECT_EQ(TagsAndPaths(defined), "A /m/a");
  EXPECT_TRUE(defined.warnings.empty());
}

TEST(FidoConfigPreprocessorTest, Conditions) {
  // Only the first branch that holds is read: elif [module]==hpt would be true as well but comes
  // behind the UNIX branch. A set line in a branch that is not read has no effect, which is why
  // [X]/c gives /c. Conditions may span files, so an if opened in inc stays open until the endif
  // in config. The form of an if line is checked even where its branch is not read.
  ExpectCases({
      {"== and != in any case",
       "if [OS]==unix\nEchoArea A /a -g F\nendif\n"
       "if [os] != UNIX\nEchoArea B /b -g F\nendif\n",
       "A /a"},
      {"=~ is true where the pattern does not match, !~ where it does, as "
       "hpt's code reads them; where they decide, a warning says so",
       "if [module] =~ H?T\nEchoArea A /a -g F\nendif\n"
       "if [module] !~ h*\nEchoArea B /b -g F\nendif\n"
       "if [OS]==MSDOS\nif [module] =~ ht\nendif\n"
       "elseif [module] =~ ht\nEchoArea C /c -g F\nendif\n",
       "B /b, C /c",
       {},
       {},
       std::vector<std::string>{
           "config line 2: hpt takes \"=~\" as true where the text does not "
           "match",
           "config line 5: hpt takes \"!~\" as true where the text matches",
           "config line 11: hpt takes \"=~\" as true where the text does not "
           "match"}},
      {"if not",
       "if not [OS]==UNIX\nEchoArea A /a -g F\nelse\nEchoArea B /b -g F\n"
       "endif\n",
       "B /b"},
      {"elseif and elif: the first branch that holds",
       "if [OS]==OS/2\nEchoArea A /a -g F\nelseif [OS]==UNIX\n"
       "EchoArea B /b -g F\nelif [module]==hpt\nEchoArea C /c -g F\nelse\n"
       "EchoArea D /d -g F\nendif\n",
       "B /b"},
      {"nothing inside a branch that is not read",
       "if [OS]==MSDOS\nif [module]==hpt\nEchoArea A /a -g F\nelse\n"
       "EchoArea B /b -g F\nendif\nset X=/x\nendif\nEchoArea C [X]/c -g F\n",
       "C /c"},
      {"ifdef and ifndef: a set or environment variable",
       "set Y=1\nifdef Y\nEchoArea A /a -g F\nendif\nifndef HOME\n"
       "EchoArea B /b -g F\nendif\nifdef NONE\nEchoArea C /c -g F\nendif\n",
       "A /a",
       {},
       {{"HOME", ""}}},
      {"an if of an included file, closed by the file that includes it",
       "include inc\nEchoArea B /b -g F\nendif\nEchoArea C /c -g F\n",
       "C /c",
       {{"inc", "if [OS]==OS/2\nEchoArea A /a -g F\n"}}},
      {"an else behind no if", "EchoArea A /a -g F\nelse\n",
       "config, line 3: an else line where no if is open"},
      {"a second else", "if [OS]==UNIX\nelse\nelse\nendif\n",
       "config, line 4: an else line where no if is open"},
      {"an endif behind no if", "endif\n",
       "config, line 2: an endif line where no if is open"},
      {"an elseif behind the else",
       "if [OS]==UNIX\nelse\nelseif [OS]==OS/2\nendif\n",
       "config, line 4: an elseif line where no if is open"},
      {"an if that compares nothing, also where it is not read",
       "if [OS]==MSDOS\nif [OS]\nendif\nendif\n",
       "config, line 3: the if line compares nothing"},
      {"an ifdef without a name", "ifdef [NONE]\nendif\n",
       "config, line 2: the ifdef line names nothing"},
  });
}

// The refused option -x serves as a probe: it stands behind a comment sign or a NUL, and the areas
// come out only if the rest of the line was dropped there. The NUL is added through std::string(1,
// '\0') because a plain literal would end at it when turned into a string.
TEST(FidoConfigPreprocessorTest, LinesAndComments) {
  ExpectCases({
      {"a line ending in \" \\\" goes on in the next",
       "EchoArea A \\\n/a -g \\\r\nF\nEchoArea B /b\t\\\n-g F\n",
       "config, line 5: \"\\\" is neither an option nor a link"},
      {"continued lines make one line",
       "EchoArea A \\\n/a -g \\\r\nF\nEchoArea B /b -g F\n", "A /a, B /b"},
      {"a comment line continued takes the next line with it",
       "# an old area \\\nEchoArea A /a -g F\nEchoArea B /b -g F\n", "B /b"},
      {"the file ends in a continued line", "EchoArea A /a -g F \\\n",
       "config, line 2: the file ends in a line continued with \" \\\", "
       "which hpt reads past the file's end"},
      {"CR dropped anywhere, NUL ends the line's text",
       "EchoArea A /a\r -g F\r\nEchoArea B /b -g F" + std::string(1, '\0') +
           " -x\n",
       "A /a, B /b"},
      {"words end at blanks and tabs alone",
       "EchoArea A /m/\xe4\vx\x01y/long.word.of.many.bytes -g F\n",
       "A /m/\xe4\vx\x01y/long.word.of.many.bytes"},
      {"# at the line's start, or between white space",
       "  # EchoArea X /x -g F\nEchoArea A /a#1 -g F # -x\n"
       "EchoArea B /b -g F\t#\n",
       "A /a#1, B /b"},
      {"a comment inside quotes too",
       "EchoArea A /a -g F -d \"Pascal # Delphi\" -x\n", "A /a"},
      {"commentChar changes the comment",
       "commentChar ;\nEchoArea A /a -g F ; -x\nEchoArea B /b -g F # -x\n",
       "config, line 4: \"#\" is neither an option nor a link"},
      {"a commentChar that Husky does not take changes nothing",
       "commentChar x\nEchoArea A /a -g F # -x\n", "A /a"},
  });
}

// Included text is read at the place of its include line, so B of inc comes between A and C.
// Including a file twice is refused even when the first reading has ended, with other words than
// for a file that is still being read.
TEST(FidoConfigPreprocessorTest, Includes) {
  // The file "missing" is in no map, so opening it would throw. That it does not shows that an
  // include is neither followed in a branch that is not read nor reached behind a refused line.
  ExpectCases({
      {"read in place",
       "EchoArea A /a -g F\ninclude\tinc  \nEchoArea C /c -g F\n",
       "A /a, B /b, C /c",
       {{"inc", "EchoArea B /b -g F\n"}}},
      {"its name from a variable",
       "set F=inc\ninclude [F]\n",
       "B /b",
       {{"inc", "EchoArea B /b -g F\n"}}},
      {"not read in a branch that is not",
       "if [OS]==MSDOS\ninclude missing\nendif\n", ""},
      {"a file included twice",
       "include inc\nEchoArea C /c -g F\ninclude inc\n",
       "config, line 4: inc is included a second time",
       {{"inc", "EchoArea B /b -g F\n"}}},
      {"a loop",
       "include inc\n",
       "inc, line 2: config is included while it is read",
       {{"inc", "EchoArea B /b -g F\ninclude config\n"}}},
      {"a line refused before an include ends the run before it is read",
       "EchoArea A /a -x\ninclude missing\n",
       "config, line 2: hpt knows no area option \"-x\""},
      {"an include that names no file", "include  \n",
       "config, line 2: the include line names no file"},
  });
  std::map<std::string, std::string> files = {
      {"config", "Address 2:240/1\ninclude one\ninclude two\n"},
      {"one", "EchoArea A /a -g F\n"},
      {"two", "EchoArea B /b -g F\n"}};
  // The files are listed in the order they were opened, with the main one first.
  EXPECT_EQ(ReadFidoConfigTexts(files).reads,
            (std::vector<std::string>{"config", "one", "two"}));
  // A file that cannot be read names the line that includes it.
  files["two"] = "\n# the uplink's areas\ninclude \\\n  three\n";
  // "three" is not among the files, so the call has to throw; getting past it is a failure in
  // itself.
  try {
    ReadFidoConfigTexts(files);
    ADD_FAILURE() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.kind, RunError::Kind::kFileError);
    EXPECT_EQ(error.includedFrom, "two");
    EXPECT_EQ(error.includeLine, 3u);
  }
}

// A keyword is judged after its variables are replaced, and only in branches that are read. [K]
// with K=Wibble is therefore refused, while [NONE] alone leaves an empty line that is passed over.
// A near miss such as EchoAraa gets a suggestion, Wibble gets none.
TEST(FidoConfigPreprocessorTest, UnknownKeywords) {
  ExpectCases({
      {"hpt's keywords, in any case, are read past",
       "INBOUND /in\nareafixFromName Areafix\nEchoArea A /a -g F\n", "A /a"},
      {"a mistyped area keyword ends the run",
       "EchoArea A /a -g F\nEchoAraa B /b -g F\n",
       "config, line 3: unknown keyword \"EchoAraa\" (EchoArea?)"},
      {"so does a word far from every keyword", "Wibble on\n",
       "config, line 2: unknown keyword \"Wibble\""},
      {"a preprocessor's word without its blank is a keyword line",
       "if\nEchoArea A /a -g F\n", "config, line 2: unknown keyword \"if\""},
      {"not judged in a branch that is not read",
       "if [OS]==MSDOS\nWibble\nendif\nEchoArea A /a -g F\n", "A /a"},
      {"a keyword that a variable gives",
       "set K=Wibble\nEchoArea A /a -g F\n[K] on\n",
       "config, line 4: unknown keyword \"Wibble\""},
      {"a line its variables leave empty is none", "[NONE]\n", ""},
      {"the first refused line in file order ends the run",
       "Wibble\nEchoArea A /a -x\n",
       "config, line 2: unknown keyword \"Wibble\""},
      {"also across files",
       "EchoArea A /a -x\ninclude inc\n",
       "config, line 2: hpt knows no area option \"-x\"",
       {{"inc", "Wibble\n"}}},
  });
}

TEST(FidoConfigPreprocessorTest, AMissingIncludedFileNamesTheIncludeLine) {
  try {
    // The includes are nested here: config includes "one", which includes the file that is not
    // there.
    ReadFidoConfigTexts({{"config", "Address 2:240/1\ninclude one\n"},
                         {"one", "\n\ninclude gone\n"}});
    ADD_FAILURE() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.kind, RunError::Kind::kFileError);
    // The file named is the one that holds the failing include line, not the main file it all
    // began with.
    EXPECT_EQ(error.includedFrom, "one");
    EXPECT_EQ(error.includeLine, 3u);
  }
}

TEST(FidoConfigPreprocessorTest, CommandsInBackquotes) {
  const std::map<std::string, std::string> files = {
      {"config",
       "Address 2:240/1\nTearline `uname`\nEchoArea A /`hostname`/a -g F\n"}};
  // On Unix hpt runs the command: its output cannot be told.
  EXPECT_EQ(ReadFidoConfigTexts(files).refusal,
            "config, line 3: hpt runs the command `hostname` and reads its "
            "output here; this program runs no commands");
  // Husky for DOS reads backquotes as they stand.
  FidoConfigSystem dos = UnixFidoConfigSystem();
  // With commands off, the backquotes are ordinary characters and stay in the path, and the same
  // files are read without a refusal.
  dos.runsCommands = false;
  EXPECT_EQ(TagsAndPaths(ReadFidoConfigTexts(files, dos)), "A /`hostname`/a");
}

}  // namespace
}  // namespace tarvelo
