#ifndef TARVELO_READERS_FIDOCONFIG_PREPROCESSOR_H_
#define TARVELO_READERS_FIDOCONFIG_PREPROCESSOR_H_

// Husky's preprocessor: the walk over a fidoconfig and the files it
// includes, in the order Husky reads them, with its conditions (if, ifdef,
// ifndef, elseif, elif, else, endif), its variables (set, "[name]"), its
// comments (commentChar) and its includes (read in place, relative to the
// working folder). What it hands on is the keyword lines it reads, comments
// cut and variables expanded; it knows no keyword itself.
//
// Most lines change nothing that a later line depends on. The walk looks
// at the few that do (its own words, and the keywords the reader says must
// be read in their place) one after another, and hands every other line on
// in spans that share one state: the reader reads them on worker threads
// (plain_lines.h), and hands back what they decide in file order. The
// walk's own state and its condition lines are walk_state.h's.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/fidoconfig/variables.h"
#include "readers/tosser/squish_config.h"

namespace tarvelo {

// What the tosser's build is like on the system the program serves: what
// Husky sets [OS] to, the character that separates folders in its paths,
// and whether it runs the commands in backquotes ("`uname`").
struct FidoConfigSystem {
  std::string os;
  char pathDelimiter = '/';
  bool runsCommands = true;
  LookUpEnvironment environment;
};

// A file the walk has read: its name as given, its text, and what holds it.
struct WalkedFile {
  std::string path;
  std::string_view text;
  std::shared_ptr<const void> holder;
};

// Lines [from, to) of a file (both line starts), read with one state.
struct PlainSpan {
  std::size_t file = 0;
  std::size_t from = 0;
  std::size_t to = 0;
  std::uint32_t variables = 0;  // the variables' version
  char commentChar = '#';
  std::uint32_t readerState = 0;  // what the reader's freeze gave
};

// What the walk knows: every file read so far, and the variables.
struct Preprocessed {
  std::vector<WalkedFile> files;
  VariableTable variables;
};

// How the reader of the keyword lines takes a line with keyword `word`.
enum class LineUse {
  kNone,     // not at all
  kUnknown,  // no keyword hpt knows: hpt refuses the configuration
  kInPlace,  // one after another, in the walk: it changes later lines
  kInSpans,  // in a span
};

struct KeywordLineReader {
  // The use of a line whose first word is `word`; called on worker threads.
  std::function<LineUse(std::string_view word)> useOf;
  // Reads a kInPlace line (comment cut, variables expanded, trimmed) at its
  // place; returns why Husky refuses it, or nothing.
  std::function<std::optional<std::string>(std::string_view line)> readInPlace;
  // A number for the reader's state as the lines read in place have left
  // it, given to the spans that follow.
  std::function<std::uint32_t()> freeze;
  // Reads the spans handed on since its last call, in order; a refusal
  // among them ends the run (RunError). Called before each included file is
  // read and at the end, so that a line refused early ends the run before a
  // later file is looked at.
  std::function<void(const Preprocessed& walked,
                     const std::vector<PlainSpan>& spans)>
      readSpans;
  // Told of the variable `name` that line `offset` of `file` uses and that
  // nothing defines (hpt warns of it and reads it as empty), in file order;
  // `shapesAreas` for a line read in place. Called by the walk for the
  // lines it reads itself, and by nothing else: the reader looks at the
  // lines of its spans.
  std::function<void(const WalkedFile& file, std::size_t offset,
                     std::string_view name, bool shapesAreas)>
      undefinedVariable;
  // Tells a warning of the walk (WarningAt's text), once the spans before
  // its line are read: the warnings come in file order.
  std::function<void(const std::string& text)> warn;
};

// Walks the fidoconfig at `path` and the files it includes, reaching them
// through `files` (each read whole, the first when the walk begins, an
// included one at its include line). A line that Husky refuses ends the run
// with RunError kRefusedLine: a misplaced else, elseif or endif, an if
// without a comparison, a set without "=", an ifdef without a name, an
// include that names no file, or a file that the walk reads already or has
// read (Husky's reader refuses both), a file that ends in a continued line,
// and a line that must be read with a command in backquotes on a system
// where the tosser runs them (its output cannot be told); and with
// kUnknownKeyword a line whose keyword the reader does not know (kUnknown).
// Returns the files
// it read, whose texts the spans view.
Preprocessed WalkFidoConfig(const std::string& path, const TosserFiles& files,
                            const FidoConfigSystem& system,
                            const KeywordLineReader& reader);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_PREPROCESSOR_H_
