/*
 * Cuts the text into tables in one pass over its lines. A table is handed on when the next header
 * or the end of the text shows where it stops, and the same TomlTable is then filled again for the
 * next one. Comments are the hard part: whether they belong to the table before or after them is
 * known only at the next key or header, so the walk remembers where the current run of them began.
 */
#include "readers/last_night/toml_tables.h"

#include <string>

namespace tarvelo {

bool IsOwnHeaderLine(const TomlLine& line) {
  return line.kind == TomlLineKind::kComment &&
         TrimTomlSpace(line.raw).starts_with(
             "# This list was created by TARVELO ");
}

const TomlLine* FindTomlKey(const TomlTable& table, std::string_view key) {
  // The search goes on past a match so that the last one wins. The pointer leads into table.lines,
  // and in a walk it holds only until the table callback returns.
  const TomlLine* found = nullptr;
  for (const TomlLine& line : table.lines) {
    if (line.kind == TomlLineKind::kKeyValue && line.name == key) {
      found = &line;
    }
  }
  return found;
}

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The lines ahead of the first table, handed on without the blank lines at
// their ends.
void HandPreamble(std::string_view text,
                  const std::function<void(std::string_view line)>& preamble) {
  // The lines are gathered before the first is handed on, since a blank line counts as trailing
  // only once nothing but blanks follows it.
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    end = end == kNone ? text.size() : end + 1;
    lines.push_back(text.substr(at, end - at));
    at = end;
  }
  std::size_t first = 0;
  std::size_t last = lines.size();
  while (first < last && TrimTomlSpace(lines[first]).empty()) ++first;
  while (last > first && TrimTomlSpace(lines[last - 1]).empty()) --last;
  for (std::size_t i = first; i < last; ++i) {
    if (!IsOwnHeaderLine(ClassifyTomlLine(lines[i]))) preamble(lines[i]);
  }
}

}  // namespace

std::size_t WalkTomlTables(
    std::string_view text,
    const std::function<void(std::string_view line)>& preamble,
    const std::function<void(const TomlTable& table)>& table,
    std::string_view& problem) {
  TomlTable current;
  bool inTable = false;
  std::size_t tableBegin = 0;
  // Behind the last line that is not blank; and, in the run of comments and
  // blank lines that the last line belongs to, where its first comment
  // begins and where the last line that is not blank ended before it.
  std::size_t filledEnd = 0;
  std::size_t runComment = kNone;
  std::size_t filledBeforeRun = 0;
  auto finish = [&](std::size_t nextBegin, std::size_t fillEnd) {
    // Until a header has been seen, what ends here is the preamble, and fillEnd plays no part.
    if (inTable) {
      current.text = text.substr(tableBegin, fillEnd - tableBegin);
      table(current);
    } else {
      HandPreamble(text.substr(0, nextBegin), preamble);
    }
  };
  std::size_t number = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    end = end == kNone ? text.size() : end + 1;
    ++number;
    TomlLine line = ClassifyTomlLine(text.substr(at, end - at));
    switch (line.kind) {
      case TomlLineKind::kBad:
        // Tables finished before this line have already been handed on. The one that holds it is
        // not, nor is the preamble if no header came first.
        problem = line.problem;
        return number;
      case TomlLineKind::kNothing:
        break;
      case TomlLineKind::kComment:
        if (IsOwnHeaderLine(line)) {
          // Forgetting the run keeps this line, and comments above it, out of the table that
          // follows.
          runComment = kNone;
        } else if (runComment == kNone) {
          runComment = at;
          filledBeforeRun = filledEnd;
        }
        filledEnd = end;
        break;
      case TomlLineKind::kHeader: {
        // In "[a]\nk=1\n\n# c\n[b]\n" the comment begins at 9 and the last filled line before it
        // ended at 8. So the first table is [0, 8), the second begins at 9, and the blank line
        // between them goes to neither.
        const std::size_t begin = runComment == kNone ? at : runComment;
        finish(begin, runComment == kNone ? filledEnd : filledBeforeRun);
        inTable = true;
        tableBegin = begin;
        current.headerAt = at;
        current.headerLine = number;
        current.header = line;
        current.lines.clear();
        runComment = kNone;
        filledEnd = end;
        // The header is kept in current.header and not among the lines, so this case moves on by
        // itself and skips the push below.
        at = end;
        continue;
      }
      case TomlLineKind::kKeyValue:
        // A key ends the run: the comments above it stay with the table they stand in.
        runComment = kNone;
        filledEnd = end;
        break;
    }
    if (inTable) current.lines.push_back(line);
    at = end;
  }
  // No header follows, so comments at the end stay with the last table.
  finish(text.size(), filledEnd);
  return 0;
}

}  // namespace tarvelo
