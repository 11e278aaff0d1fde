#include "readers/fidoconfig/preprocessor.h"

#include <algorithm>

#include "model/ascii_case.h"
#include "model/run_error.h"
#include "platform/parallel.h"
#include "readers/fidoconfig/conditions.h"
#include "readers/fidoconfig/config_lines.h"

namespace tarvelo {
namespace {

// The characters Husky takes as comment characters.
constexpr std::string_view kCommentChars = "!#$%;";

bool BeginsWith(std::string_view text, std::string_view upperWord) {
  return text.size() >= upperWord.size() &&
         EqualIgnoringCase(text.substr(0, upperWord.size()), upperWord);
}

// Whether a line whose text (white space skipped) is `text` may be one of
// the preprocessor's own: they begin with these words, in any case.
bool MayBePreprocessorLine(std::string_view text) {
  // Most lines are EchoArea lines: the first two letters tell them apart.
  if (text.size() < 2) return false;
  switch (UpperCaseChar(text[0])) {
    case 'I':
      return BeginsWith(text, "IF") || BeginsWith(text, "INCLUDE");
    case 'E':
      if (UpperCaseChar(text[1]) == 'L') {
        return BeginsWith(text, "ELSE") || BeginsWith(text, "ELIF");
      }
      return BeginsWith(text, "ENDIF");
    case 'S':
      return BeginsWith(text, "SET");
    case 'C':
      return BeginsWith(text, "COMMENTCHAR");
    default:
      return false;
  }
}

// Whether the walk must look at `line` itself: a line of the preprocessor,
// one the reader reads in place, one whose keyword a variable may give, and
// the line that runs past the file's end.
bool IsOrderedLine(const ConfigLine& line, const KeywordLineReader& reader) {
  if (line.continuedPastEnd) return true;
  std::string_view text = SkipConfigSpace(line.text);
  if (text.empty()) return false;
  if (MayBePreprocessorLine(text)) return true;
  std::string_view word = FirstConfigWord(TrimConfigLine(line.text));
  if (word.find_first_of("[`") != std::string_view::npos) return true;
  return reader.useOf(word) == LineUse::kInPlace;
}

// The starts of the lines of `text` the walk looks at itself, in order;
// found on worker threads for a large file.
std::vector<std::size_t> FindOrderedLines(std::string_view text,
                                          const KeywordLineReader& reader) {
  const std::size_t threads = PhaseThreads(text.size());
  std::vector<std::size_t> starts =
      ConfigLinePieces(text, 0, text.size(), threads * 4);
  std::vector<std::vector<std::size_t>> found(starts.size() - 1);
  ForEachPiece(found.size(), threads, [&](std::size_t p) {
    std::string scratch;
    for (std::size_t pos = starts[p]; pos < starts[p + 1];) {
      ConfigLine line = TakeConfigLine(text, pos, scratch);
      if (IsOrderedLine(line, reader)) found[p].push_back(pos);
      pos = line.next;
    }
  });
  std::vector<std::size_t> all;
  for (const std::vector<std::size_t>& piece : found) {
    all.insert(all.end(), piece.begin(), piece.end());
  }
  return all;
}

// A line of a file: where a refusal points.
struct Where {
  std::size_t file;
  std::size_t offset;
};

struct OpenFile {
  std::size_t file;
  std::vector<std::size_t> orderedLines;
  std::size_t nextOrdered = 0;
  std::size_t pos = 0;  // the first line not handed on yet
  std::optional<FileIdentity> identity;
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
};

void ReadSpans(Walk& walk) {
  if (walk.spans.empty()) return;
  walk.reader.readSpans(walk.walked, walk.spans);
  walk.spans.clear();
}

// Ends the run at `where`, once the lines before it are read: one of them
// may be refused first.
[[noreturn]] void Refuse(Walk& walk, Where where, std::string reason) {
  ReadSpans(walk);
  throw RefusalAt(walk.walked.files[where.file], where.offset,
                  std::move(reason));
}

void HandOn(Walk& walk, std::size_t file, std::size_t from, std::size_t to) {
  if (from >= to || !ConditionHolds(walk.conditions)) return;
  walk.spans.push_back({file, from, to, walk.walked.variables.version,
                        walk.commentChar, walk.reader.freeze()});
}

// `text` with its variables expanded as they stand now. A command in
// backquotes ends the run where its output would `matter`; elsewhere its
// text stays.
std::string_view Expand(Walk& walk, std::string_view text, bool matter,
                        Where where) {
  if (walk.system.runsCommands && matter) {
    std::string_view command = CommandInLine(text);
    if (!command.empty()) {
      Refuse(walk, where,
             "hpt runs the command " + std::string(command) +
                 " and reads its output here; this program runs no commands");
    }
  }
  return ExpandVariables(walk.walked.variables, text,
                         walk.walked.variables.version, walk.expandScratch);
}

void OpenConfigFile(Walk& walk, const std::string& path,
                    std::optional<Where> includedAt) {
  std::optional<FileIdentity> identity = walk.files.identify(path);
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
  TosserFile file = walk.files.read(path);
  walk.walked.files.push_back({path, file.text, std::move(file.holder)});
  walk.open.push_back({walk.walked.files.size() - 1,
                       FindOrderedLines(file.text, walk.reader), 0, 0,
                       identity});
}

// Reads a line that begins with if, ifdef, ifndef, elseif, elif, else or
// endif, whatever the conditions around it. False for any other line.
bool ReadConditionLine(Walk& walk, Where where, std::string_view text) {
  ConditionStack& conditions = walk.conditions;
  const bool active = ConditionHolds(conditions);
  if (BeginsWith(text, "IF ")) {
    std::optional<bool> holds =
        EvaluateCondition(Expand(walk, text, active, where).substr(3));
    if (!holds) Refuse(walk, where, "the if line compares nothing");
    OpenCondition(conditions, *holds);
  } else if (BeginsWith(text, "IFDEF ") || BeginsWith(text, "IFNDEF ")) {
    std::string_view name = Expand(walk, text, active, where).substr(6);
    name = SkipConfigSpace(name);
    while (!name.empty() && IsConfigSpace(name.back())) name.remove_suffix(1);
    if (name.empty()) Refuse(walk, where, "the ifdef line names nothing");
    bool defined = VariableValue(walk.walked.variables, name,
                                 walk.walked.variables.version)
                       .has_value();
    OpenCondition(conditions,
                  UpperCaseChar(text[2]) == 'N' ? !defined : defined);
  } else if (BeginsWith(text, "ELSEIF ") || BeginsWith(text, "ELIF ")) {
    if (!ElseMayFollow(conditions)) {
      Refuse(walk, where, "an elseif line where no if is open");
    }
    bool decides = ElseIfDecides(conditions);
    std::string_view expanded =
        Expand(walk, text, decides && OuterConditionHolds(conditions), where);
    bool state = false;
    if (decides) {
      std::optional<bool> holds =
          EvaluateCondition(expanded.substr(expanded.find(' ')));
      if (!holds) Refuse(walk, where, "the elseif line compares nothing");
      state = *holds;
    }
    TakeElseIf(conditions, state);
  } else if (BeginsWith(text, "ELSE")) {
    if (!ElseMayFollow(conditions)) {
      Refuse(walk, where, "an else line where no if is open");
    }
    TakeElse(conditions);
  } else if (BeginsWith(text, "ENDIF")) {
    if (!CloseCondition(conditions)) {
      Refuse(walk, where, "an endif line where no if is open");
    }
  } else {
    return false;
  }
  return true;
}

void ReadSetLine(Walk& walk, Where where, std::string_view text) {
  std::string_view expanded = Expand(walk, text, true, where);
  std::size_t equals = expanded.find('=', 4);
  if (equals == std::string_view::npos) {
    Refuse(walk, where, "the set line has no \"=\"");
  }
  std::string_view name = SkipConfigSpace(expanded.substr(4, equals - 4));
  while (!name.empty() && IsConfigSpace(name.back())) name.remove_suffix(1);
  std::string_view value = SkipConfigSpace(expanded.substr(equals + 1));
  if (!value.empty() && value[0] == '"') {
    // The value ends at the next quote without a backslash in front.
    std::size_t close = 1;
    while ((close = value.find('"', close)) != std::string_view::npos &&
           value[close - 1] == '\\') {
      ++close;
    }
    value =
        value.substr(1, close == std::string_view::npos ? std::string_view::npos
                                                        : close - 1);
  }
  SetVariable(walk.walked.variables, name, value);
}

void ReadCommentCharLine(Walk& walk, std::string_view text) {
  std::string_view character = SkipConfigSpace(text.substr(11));
  // Husky says what is wrong with the line and goes on.
  if (character.empty() ||
      kCommentChars.find(character[0]) == std::string_view::npos) {
    return;
  }
  VariableTable& variables = walk.walked.variables;
  SetVariable(variables, std::string(1, walk.commentChar), "");
  walk.commentChar = character[0];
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
    word = FirstConfigWord(Expand(walk, text, false, where));
  }
  switch (walk.reader.useOf(word)) {
    case LineUse::kNone:
      return;
    case LineUse::kInSpans:
      HandOn(walk, where.file, where.offset, next);
      return;
    case LineUse::kInPlace:
      break;
  }
  std::string line(Expand(walk, text, true, where));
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
  if (text.empty() || ReadConditionLine(walk, where, text)) return;
  if (!ConditionHolds(walk.conditions)) return;
  if (BeginsWith(text, "SET ")) {
    ReadSetLine(walk, where, text);
  } else if (BeginsWith(text, "INCLUDE")) {
    std::string_view name = Expand(walk, text, true, where).substr(7);
    name.remove_prefix(std::min(name.find_first_not_of(" \t"), name.size()));
    while (!name.empty() && IsConfigSpace(name.back())) name.remove_suffix(1);
    if (name.empty()) Refuse(walk, where, "the include line names no file");
    OpenConfigFile(walk, std::string(name), where);
  } else if (BeginsWith(text, "COMMENTCHAR") && text.size() > 11 &&
             IsConfigSpace(text[11])) {
    ReadCommentCharLine(walk, text);
  } else {
    // The keyword's line is the whole line, cut where its comment began.
    std::size_t end =
        static_cast<std::size_t>(text.data() - line.text.data()) + text.size();
    ReadKeywordLine(walk, where, TrimConfigLine(line.text.substr(0, end)),
                    line.next);
  }
}

// The folder of the fidoconfig, as Husky gives it to [configdir]: up to
// and with the last separator, or the current folder.
std::string ConfigFolder(const std::string& path, char delimiter) {
  std::size_t last = path.rfind(delimiter);
  if (last == std::string::npos) return std::string(".") + delimiter;
  return path.substr(0, last + 1);
}

}  // namespace

Preprocessed WalkFidoConfig(const std::string& path, const TosserFiles& files,
                            const FidoConfigSystem& system,
                            const KeywordLineReader& reader) {
  Walk walk{files, system, reader, {}, {}, '#', {}, {}, {}, {}, {}};
  VariableTable& variables = walk.walked.variables;
  variables.environment = system.environment;
  SetVariable(variables, "configdir", ConfigFolder(path, system.pathDelimiter));
  SetVariable(variables, "OS", system.os);
  // Each of these stands for its own character: "[[]" is "[".
  for (const char* self : {"[", "`", "\"", "'", "#"}) {
    SetVariable(variables, self, self);
  }
  // hpt names itself, so that a fidoconfig can leave out what it does not
  // read: "if [module]==hpt".
  SetVariable(variables, "module", "hpt");

  OpenConfigFile(walk, path, std::nullopt);
  while (!walk.open.empty()) {
    OpenFile& top = walk.open.back();
    const std::size_t file = top.file;
    std::string_view text = walk.walked.files[file].text;
    if (top.nextOrdered == top.orderedLines.size()) {
      HandOn(walk, file, top.pos, text.size());
      if (top.identity) walk.finished.push_back(*top.identity);
      walk.open.pop_back();
      continue;
    }
    const std::size_t at = top.orderedLines[top.nextOrdered++];
    HandOn(walk, file, top.pos, at);
    ConfigLine line = TakeConfigLine(text, at, walk.lineScratch);
    top.pos = line.next;
    ReadOrderedLine(walk, {file, at}, line);
  }
  ReadSpans(walk);
  return std::move(walk.walked);
}

std::string_view PlainLineText(const PlainSpan& span, std::string_view line) {
  std::string_view text =
      StripConfigComment(SkipConfigSpace(line), span.commentChar);
  if (text.empty()) return {};
  std::size_t end =
      static_cast<std::size_t>(text.data() - line.data()) + text.size();
  return TrimConfigLine(line.substr(0, end));
}

std::optional<std::string_view> ExpandPlainLine(const Preprocessed& walked,
                                                const FidoConfigSystem& system,
                                                const PlainSpan& span,
                                                std::string_view text,
                                                std::string& scratch,
                                                std::string& refusal) {
  if (system.runsCommands) {
    std::string_view command = CommandInLine(text);
    if (!command.empty()) {
      refusal = "hpt runs the command " + std::string(command) +
                " and reads its output here; this program runs no commands";
      return std::nullopt;
    }
  }
  return ExpandVariables(walked.variables, text, span.variables, scratch);
}

RunError RefusalAt(const WalkedFile& file, std::size_t offset,
                   std::string reason) {
  return RefusedLineError(file.path,
                          static_cast<int>(ConfigLineNumber(file.text, offset)),
                          std::move(reason));
}

}  // namespace tarvelo
