#ifndef TARVELO_READERS_FIDOCONFIG_WALK_STATE_H_
#define TARVELO_READERS_FIDOCONFIG_WALK_STATE_H_

// What the preprocessor's walk holds while it reads a fidoconfig and the
// files it includes, shared by the files of the walk itself (its loop and
// includes, its condition lines); nothing outside the walk sees it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_identity.h"
#include "readers/fidoconfig/conditions.h"
#include "readers/fidoconfig/directives.h"
#include "readers/fidoconfig/preprocessor.h"

namespace tarvelo {

// A line of a file: where a refusal points.
struct Where {
  std::size_t file;
  std::size_t offset;
};

// A file being read: the lines the walk reads itself, and how far it is.
struct OpenFile {
  std::size_t file;
  std::vector<std::size_t> orderedLines;
  std::size_t nextOrdered = 0;
  std::size_t pos = 0;  // the first line not handed on yet
  std::optional<FileIdentity> identity;
  // Closes the file's descriptor once its lines are handed on: the walk
  // holds one per file it is inside of, however many it reads.
  std::function<void()> closeDescriptor;
};

struct Walk {
  const TosserFiles& files;
  const FidoConfigSystem& system;
  const KeywordLineReader& reader;
  Preprocessed walked;
  ConditionStack conditions;
  char commentChar = '#';
  // The files being read, the outermost first; those read to their end.
  std::vector<OpenFile> open;
  std::vector<FileIdentity> finished;
  std::vector<PlainSpan> spans;  // handed on, not read yet
  std::string lineScratch, expandScratch;
  std::vector<std::string_view> undefined;
};

// Hands the spans handed on so far to the reader.
void ReadSpans(Walk& walk);

// Ends the run at `where`, once the lines before it are read: one of them
// may be refused first.
[[noreturn]] void Refuse(Walk& walk, Where where, std::string reason);

// Ends the run at `where`, whose keyword `word` is no keyword hpt knows,
// once the lines before it are read.
[[noreturn]] void RefuseUnknownKeyword(Walk& walk, Where where,
                                       std::string_view word);

// Tells the warning `text` of the line at `where`, once the lines before it
// are read.
void Warn(Walk& walk, Where where, std::string_view text);

// Hands lines [from, to) of `file` on to the reader, where the conditions
// hold.
void HandOn(Walk& walk, std::size_t file, std::size_t from, std::size_t to);

// Whose variables that nothing defines the reader is told of, as hpt warns
// of them where it expands a line.
enum class TellUndefined : std::uint8_t {
  kNo,               // a look at the keyword alone, before hpt's expansion
  kYes,              // a line of the walk's own, or of another keyword
  kShapingTheAreas,  // a line the reader reads in place
};

// `text` with its variables expanded as they stand now. A command in
// backquotes ends the run where its output would `matter`; elsewhere its
// text stays.
std::string_view Expand(Walk& walk, std::string_view text, bool matter,
                        Where where, TellUndefined tell = TellUndefined::kYes);

// Reads an if, ifdef, ifndef, elseif, else or endif line, whatever the
// conditions around it.
void ReadConditionLine(Walk& walk, Where where, Directive directive,
                       std::string_view text);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_WALK_STATE_H_
