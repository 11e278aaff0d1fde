/*
 * Drives the walk over a stack of open files: the top one is read until its ordered lines run out,
 * and an include pushes another on top. The lines between ordered ones become pending spans
 * through HandOn, while ReadOrderedLine acts on each ordered line, which may change the
 * conditions, the variables or the comment character, or go to the reader. Refusals and warnings
 * first empty the pending spans through ReadSpans, so that what an earlier line has to report
 * comes out before them.
 */
#include "readers/fidoconfig/preprocessor.h"

#include <algorithm>

#include "model/run_error.h"
#include "readers/fidoconfig/conditions.h"
#include "readers/fidoconfig/config_lines.h"
#include "readers/fidoconfig/directives.h"
#include "readers/fidoconfig/ordered_lines.h"
#include "readers/fidoconfig/plain_lines.h"
#include "readers/fidoconfig/walk_state.h"

namespace tarvelo {

void ReadSpans(Walk& walk) {
  if (walk.spans.empty()) return;
  walk.reader.readSpans(walk.walked, walk.spans);
  walk.spans.clear();
}

[[noreturn]] void Refuse(Walk& walk, Where where, std::string reason) {
  ReadSpans(walk);
  throw RefusalAt(walk.walked.files[where.file], where.offset,
                  std::move(reason));
}

void RefuseUnknownKeyword(Walk& walk, Where where, std::string_view word) {
  // A copy: the word may view the walk's scratch text.
  const std::string unknown(word);
  ReadSpans(walk);
  throw UnknownKeywordAt(walk.walked.files[where.file], where.offset, unknown);
}

void Warn(Walk& walk, Where where, std::string_view text) {
  ReadSpans(walk);
  walk.reader.warn(
      WarningAt(walk.walked.files[where.file], where.offset, text));
}

// Has to run before the ordered line behind the span is read, as it records the conditions,
// variables' version and comment character of this moment. An empty range, as between two ordered
// lines in a row, adds nothing.
void HandOn(Walk& walk, std::size_t file, std::size_t from, std::size_t to) {
  if (from >= to || !ConditionHolds(walk.conditions)) return;
  walk.spans.push_back({file, from, to, walk.walked.variables.version,
                        walk.commentChar, walk.reader.freeze()});
}

// The result may view expandScratch, so it lasts only until the next call.
std::string_view Expand(Walk& walk, std::string_view text, bool matter,
                        Where where, TellUndefined tell) {
  if (walk.system.runsCommands && matter) {
    std::string_view command = CommandInLine(text);
    if (!command.empty()) {
      Refuse(walk, where,
             "hpt runs the command " + std::string(command) +
                 " and reads its output here; this program runs no commands");
    }
  }
  walk.undefined.clear();
  std::string_view expanded =
      ExpandVariables(walk.walked.variables, text,
                      walk.walked.variables.version, walk.expandScratch,
                      tell == TellUndefined::kNo ? nullptr : &walk.undefined);
  // The pending spans are read first to keep the reports in file order. The names view `text`,
  // which must outlive the loop.
  if (!walk.undefined.empty()) {
    ReadSpans(walk);
    for (std::string_view name : walk.undefined) {
      walk.reader.undefinedVariable(walk.walked.files[where.file], where.offset,
                                    name,
                                    tell == TellUndefined::kShapingTheAreas);
    }
  }
  return expanded;
}

namespace {

void OpenConfigFile(Walk& walk, const std::string& path,
                    std::optional<Where> includedAt) {
  std::optional<FileIdentity> identity = walk.files.identify(path);
  // Files are compared by identity, not by path. Without the first check a file that includes
  // itself would be opened without end. The outermost file, and one whose identity cannot be told,
  // skip both checks.
  if (identity && includedAt) {
    auto reading = std::find_if(
        walk.open.begin(), walk.open.end(),
        [&](const OpenFile& file) { return file.identity == identity; });
    if (reading != walk.open.end()) {
      Refuse(walk, *includedAt, path + " is included while it is read");
    }
    if (std::find(walk.finished.begin(), walk.finished.end(), *identity) !=
        walk.finished.end()) {
      Refuse(walk, *includedAt, path + " is included a second time");
    }
  }
  ReadSpans(walk);
  TosserFile file;
  try {
    file = walk.files.read(path);
  } catch (RunError& error) {
    // A report names the line that included the file.
    if (includedAt && error.includedFrom.empty()) {
      const WalkedFile& including = walk.walked.files[includedAt->file];
      error.includedFrom = including.path;
      error.includeLine = ConfigLineNumber(including.text, includedAt->offset);
    }
    // The error was caught by reference, so this passes it on with the fields set above.
    throw;
  }
  walk.walked.files.push_back({path, file.text, std::move(file.holder)});
  // Keeps the index of the file's entry rather than a reference, since a later include may make
  // the vector of files move its elements.
  walk.open.push_back({walk.walked.files.size() - 1,
                       FindOrderedLines(file.text, walk.reader), 0, 0, identity,
                       std::move(file.closeDescriptor)});
}

void ReadSet(Walk& walk, Where where, std::string_view text) {
  // Expanded before it is split, so the value is fixed here: with b at 1, "set a=[b]" stores "1",
  // and a later change of b does not reach a.
  std::optional<SetLine> set = ReadSetLine(Expand(walk, text, true, where));
  if (!set) Refuse(walk, where, "the set line has no \"=\"");
  SetVariable(walk.walked.variables, set->name, set->value);
}

void ReadCommentCharLine(Walk& walk, std::string_view text) {
  std::optional<char> character = CommentCharOf(text);
  if (!character) return;
  VariableTable& variables = walk.walked.variables;
  // The variable that stands for the comment character moves along with it: from "#" to ";", [#]
  // loses its set value and [;] gives ";". The old one goes first, so that naming the same
  // character again leaves it set.
  SetVariable(variables, std::string(1, walk.commentChar), "");
  walk.commentChar = *character;
  SetVariable(variables, std::string(1, walk.commentChar),
              std::string(1, walk.commentChar));
}

// A line the reader may read: it goes to the reader in place, or in a span
// of its own.
void ReadKeywordLine(Walk& walk, Where where, std::string_view text,
                     std::size_t next) {
  std::string_view word = FirstConfigWord(text);
  if (word.find_first_of("[`") != std::string_view::npos) {
    if (walk.system.runsCommands && !CommandInLine(word).empty()) {
      Refuse(walk, where,
             "hpt takes the keyword from a command in backquotes; this "
             "program runs no commands");
    }
    // hpt takes the keyword from the line as expanded, behind the blanks
    // that an empty variable in front leaves.
    word = FirstConfigWord(
        TrimConfigLine(Expand(walk, text, false, where, TellUndefined::kNo)));
  }
  switch (walk.reader.useOf(word)) {
    case LineUse::kNone:
      // hpt expands it too, and warns of what it finds undefined.
      Expand(walk, text, false, where);
      return;
    case LineUse::kUnknown:
      // Does not return, so control cannot fall into the next case.
      RefuseUnknownKeyword(walk, where, word);
    case LineUse::kInSpans:
      // The line goes on as it stands in the file, up to the start of the next one; its reader
      // cuts and expands it.
      HandOn(walk, where.file, where.offset, next);
      return;
    case LineUse::kInPlace:
      break;
  }
  std::string line(TrimConfigLine(
      Expand(walk, text, true, where, TellUndefined::kShapingTheAreas)));
  // What this line changes does not reach the spans still pending: each carries the number that
  // freeze gave when it was handed on.
  if (std::optional<std::string> refusal = walk.reader.readInPlace(line)) {
    Refuse(walk, where, std::move(*refusal));
  }
}

void ReadOrderedLine(Walk& walk, Where where, const ConfigLine& line) {
  // Husky's reader runs past the file's end and stops, whatever the line.
  if (line.continuedPastEnd) {
    Refuse(walk, where,
           "the file ends in a line continued with \" \\\", which hpt reads "
           "past the file's end");
  }
  std::string_view text =
      StripConfigComment(SkipConfigSpace(line.text), walk.commentChar);
  if (text.empty()) return;
  const Directive directive = DirectiveOf(text);
  // Condition lines are read even where the conditions around them fail. Otherwise the endif of an
  // if nested in a skipped branch would close the outer if.
  switch (directive) {
    case Directive::kIf:
    case Directive::kIfdef:
    case Directive::kIfndef:
    case Directive::kElseIf:
    case Directive::kElse:
    case Directive::kEndif:
      ReadConditionLine(walk, where, directive, text);
      return;
    default:
      break;
  }
  if (!ConditionHolds(walk.conditions)) return;
  switch (directive) {
    case Directive::kSet:
      ReadSet(walk, where, text);
      return;
    case Directive::kInclude: {
      std::string name(IncludedName(Expand(walk, text, true, where)));
      if (name.empty()) Refuse(walk, where, "the include line names no file");
      // This only pushes the file. The loop reads it to its end, then goes on here behind the
      // include line, where `pos` already stands.
      OpenConfigFile(walk, name, where);
      return;
    }
    case Directive::kCommentChar:
      ReadCommentCharLine(walk, text);
      return;
    default:
      break;
  }
  // The keyword's line is the whole line, cut where its comment began.
  std::size_t end =
      static_cast<std::size_t>(text.data() - line.text.data()) + text.size();
  ReadKeywordLine(walk, where, TrimConfigLine(line.text.substr(0, end)),
                  line.next);
}

}  // namespace

Preprocessed WalkFidoConfig(const std::string& path, const TosserFiles& files,
                            const FidoConfigSystem& system,
                            const KeywordLineReader& reader) {
  // The values fill Walk's fields in the order they are declared, so a field added there in the
  // middle needs its place here too.
  Walk walk{files, system, reader, {}, {}, '#', {}, {}, {}, {}, {}, {}};
  walk.walked.variables.environment = system.environment;
  SetHuskyVariables(walk.walked.variables, system.os, path,
                    system.pathDelimiter);
  OpenConfigFile(walk, path, std::nullopt);
  while (!walk.open.empty()) {
    OpenFile& top = walk.open.back();
    const std::size_t file = top.file;
    std::string_view text = walk.walked.files[file].text;
    // The conditions belong to the walk and not to a file, so nothing closes them here: an if
    // still open at the end of an included file also governs the lines behind the include.
    if (top.nextOrdered == top.orderedLines.size()) {
      HandOn(walk, file, top.pos, text.size());
      if (top.identity) walk.finished.push_back(*top.identity);
      if (top.closeDescriptor) top.closeDescriptor();
      walk.open.pop_back();
      continue;
    }
    const std::size_t at = top.orderedLines[top.nextOrdered++];
    // For a file of 40 bytes with lines at 0, 10 and 25, of which only the one at 10 is ordered,
    // this hands on [0, 10); `pos` then becomes 25, and the end of the file hands on [25, 40).
    HandOn(walk, file, top.pos, at);
    ConfigLine line = TakeConfigLine(text, at, walk.lineScratch);
    // Must be set before the line is read: an include pushes onto `open`, which may move its
    // elements and leave `top` dangling.
    top.pos = line.next;
    ReadOrderedLine(walk, {file, at}, line);
  }
  ReadSpans(walk);
  // A member is not moved on return by itself; without std::move it would be copied.
  return std::move(walk.walked);
}

}  // namespace tarvelo
