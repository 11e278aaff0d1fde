#include "readers/last_night/names_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/ascii_case.h"
#include "model/byte_scan.h"
#include "model/run_state.h"
#include "platform/parallel.h"
#include "readers/input_lines.h"

namespace tarvelo {
namespace {

bool IsNameBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The first three words of [at, end): a third tells a line of more than a
// name and a tag.
struct LineWords {
  std::string_view words[3];
  std::size_t count = 0;
};

LineWords WordsOf(const char* at, const char* end) {
  LineWords found;
  // Most lines are a short name, a blank and a tag: the blanks behind the
  // first word are looked for many bytes at a time.
  while (end > at && IsNameBlank(end[-1])) --end;
  while (at < end && IsNameBlank(*at)) ++at;
  while (found.count < 3 && at < end) {
    const char* start = at;
    if (found.count == 0) {
      while (at < end && !IsNameBlank(*at)) ++at;
    } else {
      at = FindEitherByte(at, end, ' ', '\t');
      if (const void* cr =
              std::memchr(start, '\r', static_cast<std::size_t>(at - start))) {
        at = static_cast<const char*>(cr);
      }
    }
    found.words[found.count++] =
        std::string_view(start, static_cast<std::size_t>(at - start));
    while (at < end && IsNameBlank(*at)) ++at;
  }
  return found;
}

// What one piece of the file (whole lines, in order) holds. Its lines that
// read go to the table from `first` on, as many as it has lines at most.
struct NamesPiece {
  std::size_t first = 0;
  std::size_t lineCount = 0;
  std::size_t read = 0;
  std::size_t badLine = 0;  // within the piece, from 1
  std::size_t badLines = 0;
  bool endsAsWritten = true;
};

// Reads the lines that begin in [from, to) of `text`, which begin at a
// line's start; the last of them ends at `to` or at the text's end.
void ReadPiece(std::string_view text, std::size_t from, std::size_t to,
               bool writesCr, NamesPiece& piece, NameLineRecord* lines) {
  std::size_t number = 0;
  auto take = [&](std::size_t start, std::size_t end, bool ended) {
    ++number;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    if (ended && (last > first && last[-1] == '\r') != writesCr) {
      piece.endsAsWritten = false;
    }
    const LineWords line = WordsOf(first, last);
    if (line.count == 0) return;
    if (line.count == 2 && line.words[0].size() <= kNameMax) {
      lines[piece.read++] = {TagHash(line.words[1]), start};
      return;
    }
    if (piece.badLine == 0) piece.badLine = number;
    ++piece.badLines;
  };
  std::size_t start = from;
  ForEachByte(text.data() + from, to - from, '\n', [&](std::size_t lf) {
    take(start, from + lf, true);
    start = from + lf + 1;
  });
  if (start < to) take(start, to, false);
}

}  // namespace

KeptNameTable ReadNamesFile(std::string_view whole, std::string_view lineEnd) {
  // A Ctrl-Z ends the file, as it ends every input the run reads: an editor
  // of the DOS world ends what it saves with one.
  const std::string_view text = TextBeforeCtrlZ(whole);
  KeptNameTable table;
  table.text = text;
  const bool writesCr = lineEnd == "\r\n";
  // Pieces of whole lines: each but the last ends behind a LF.
  const std::size_t threads = PhaseThreads(text.size());
  std::vector<std::size_t> starts{0};
  for (std::size_t p = 1; p < threads * 4; ++p) {
    std::size_t at = text.size() * p / (threads * 4);
    at = std::max(at, starts.back());
    const std::size_t lf = text.find('\n', at);
    if (lf == std::string_view::npos) break;
    if (lf + 1 > starts.back()) starts.push_back(lf + 1);
  }
  if (starts.back() != text.size()) starts.push_back(text.size());
  std::vector<NamesPiece> pieces(starts.size() - 1);
  // Room for every line, then each piece's lines that read moved up behind
  // those of the pieces before it: the table is made once.
  ForEachPiece(pieces.size(), threads, [&](std::size_t p) {
    std::size_t count = 0;
    ForEachByte(text.data() + starts[p], starts[p + 1] - starts[p], '\n',
                [&](std::size_t) { ++count; });
    if (text[starts[p + 1] - 1] != '\n') ++count;
    pieces[p].lineCount = count;
  });
  std::size_t room = 0;
  for (NamesPiece& piece : pieces) {
    piece.first = room;
    room += piece.lineCount;
  }
  table.lines.resize(room);
  ForEachPiece(pieces.size(), threads, [&](std::size_t p) {
    ReadPiece(text, starts[p], starts[p + 1], writesCr, pieces[p],
              table.lines.data() + pieces[p].first);
  });

  std::size_t total = 0;
  std::size_t linesBefore = 0;
  for (const NamesPiece& piece : pieces) {
    std::copy_n(table.lines.begin() + piece.first, piece.read,
                table.lines.begin() + total);
    total += piece.read;
    if (piece.badLine != 0 && table.badLine == 0) {
      table.badLine = linesBefore + piece.badLine;
    }
    table.badLines += piece.badLines;
    if (!piece.endsAsWritten) table.endsAsWritten = false;
    linesBefore += piece.lineCount;
  }
  table.lines.resize(total);
  // A last line without its line end: the file may have been cut there.
  if (!text.empty() && text.back() != '\n') {
    table.endsAsWritten = false;
    const std::size_t lastLine = text.rfind('\n') + 1;  // npos + 1 is 0
    const char* first = text.data() + lastLine;
    // A Ctrl-Z behind it is the end its writer gave the file.
    table.cut = text.size() == whole.size() &&
                WordsOf(first, text.data() + text.size()).count != 0;
  }
  return table;
}

NameLineWords NameLineAt(std::string_view text, std::size_t at) {
  // The line reads as two words: the first two words are all there is.
  const char* end = text.data() + text.size();
  const char* c = text.data() + at;
  while (c < end && IsNameBlank(*c)) ++c;
  const char* name = c;
  while (c < end && !IsNameBlank(*c) && *c != '\n') ++c;
  const std::size_t nameSize = static_cast<std::size_t>(c - name);
  while (c < end && IsNameBlank(*c)) ++c;
  const char* tag = c;
  while (c < end && !IsNameBlank(*c) && *c != '\n') ++c;
  return {{name, nameSize}, {tag, static_cast<std::size_t>(c - tag)}};
}

}  // namespace tarvelo
