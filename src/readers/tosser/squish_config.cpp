#include "readers/tosser/squish_config.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "model/ascii_case.h"
#include "model/run_error.h"
#include "platform/parallel.h"
#include "readers/input_lines.h"
#include "readers/keyword.h"
#include "readers/tosser/areas_bbs_line.h"
#include "readers/tosser/tosser_words.h"

namespace tarvelo {
namespace {

enum class FileLineKind { kInclude, kAreasBbs };

// An Include or AreasBBS line of a configuration file.
struct FileLine {
  std::size_t start;  // of the line
  std::size_t next;   // the start of the line behind it
  FileLineKind kind;
  std::string name;  // the file it names
};

struct ScannedFile {
  std::size_t size;  // before its first Ctrl-Z
  std::vector<FileLine> fileLines;
};

// The Include or AreasBBS line that `text` is, if it is one. Most lines
// begin with another letter and are passed over at once.
std::optional<FileLine> FileLineOf(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  char c = UpperCaseChar(text[first]);
  if (c != 'I' && c != 'A') return std::nullopt;
  TosserLine line;
  PrepareTosserLine(text, line);
  if (line.words.size() < 2) return std::nullopt;
  std::string_view word = line.words[0].text;
  FileLineKind kind;
  if (IsKeywordText(word, "INCLUDE")) {
    kind = FileLineKind::kInclude;
  } else if (IsKeywordText(word, "AREASBBS")) {
    kind = FileLineKind::kAreasBbs;
  } else {
    return std::nullopt;
  }
  return FileLine{0, 0, kind, std::string(line.words[1].text)};
}

// Finds where `text` ends (its first Ctrl-Z) and, in a configuration, its
// Include and AreasBBS lines, in file order; a piece at a time on worker
// threads for a large file, each piece forgotten once searched.
ScannedFile ScanFile(std::string_view text, TosserFileKind kind,
                     const ForgetBytes& forget) {
  const std::size_t threads = PhaseThreads(text.size());
  std::vector<std::size_t> starts = LinePieces(text, threads * 4);
  std::vector<ScannedFile> pieces(starts.size() - 1);
  ForEachPiece(pieces.size(), threads, [&](std::size_t p) {
    std::size_t from = starts[p];
    std::size_t end = starts[p + 1];
    const void* ctrlZ =
        from < end ? std::memchr(text.data() + from, '\x1a', end - from)
                   : nullptr;
    if (ctrlZ) end = static_cast<const char*>(ctrlZ) - text.data();
    pieces[p].size = ctrlZ ? end : text.size();
    if (kind == TosserFileKind::kConfiguration) {
      std::string_view lines = text.substr(0, end);
      for (std::size_t pos = from; pos < end;) {
        std::size_t start = pos;
        std::optional<FileLine> line = FileLineOf(TakeInputLine(lines, pos));
        if (!line) continue;
        line->start = start;
        line->next = pos;
        pieces[p].fileLines.push_back(std::move(*line));
      }
    }
    if (forget) forget(starts[p], starts[p + 1]);
  });
  ScannedFile scanned{text.size(), {}};
  for (ScannedFile& piece : pieces) {
    scanned.size = std::min(scanned.size, piece.size);
  }
  for (ScannedFile& piece : pieces) {
    for (FileLine& line : piece.fileLines) {
      if (line.start < scanned.size) {
        scanned.fileLines.push_back(std::move(line));
      }
    }
  }
  return scanned;
}

// Included files may nest this deep below the configuration. The tosser
// follows an Include as deep as its stack lets it; no board's set-up comes
// near this, and a chain that does is a mistake better named than read.
constexpr std::size_t kIncludeDepthLimit = 64;

// A configuration file being read: its path, its text, its Include and
// AreasBBS lines, and how far it is read.
struct OpenConfiguration {
  std::string path;
  TosserFile file;
  std::optional<FileIdentity> identity;
  ScannedFile scanned;
  std::string_view text;
  std::size_t nextFileLine = 0;  // in scanned.fileLines
  std::size_t pos = 0;           // where the lines not yet read begin
};

// The line of a configuration file that names another file, for the
// report of a failure of that file: the text is held until then.
struct NamingLine {
  std::string file;
  TosserFile text;
  std::size_t start = 0;
};

struct Walk {
  const TosserFiles& files;
  TosserReading reading;
  // The configuration files being read, the outermost first: the walk's
  // own stack, so that deep nesting costs memory but no call depth.
  std::vector<OpenConfiguration> open;
  std::optional<std::string> areasBbsPath;
  NamingLine areasBbsLine;
};

// Tells a failure of the file that `line` names where it was named, unless
// a file deeper down was named already.
void NameIncludingLine(RunError& error, const NamingLine& line) {
  if (!error.includedFrom.empty()) return;
  error.includedFrom = line.file;
  error.includeLine = InputLineNumber(line.text.text, line.start);
}

void OpenConfigurationFile(Walk& walk, const std::string& path) {
  std::optional<FileIdentity> identity = walk.files.identify(path);
  if (identity && std::any_of(walk.open.begin(), walk.open.end(),
                              [&](const OpenConfiguration& configuration) {
                                return configuration.identity == identity;
                              })) {
    throw IncludedWhileReadError(path);
  }
  if (walk.open.size() > kIncludeDepthLimit) {
    RunError error = IncludedTooDeeplyError(path);
    error.reason = "the Include lines nest more than " +
                   std::to_string(kIncludeDepthLimit) + " files deep";
    throw error;
  }
  OpenConfiguration configuration;
  configuration.path = path;
  configuration.file = walk.files.read(path);
  configuration.identity = identity;
  configuration.scanned =
      ScanFile(configuration.file.text, TosserFileKind::kConfiguration,
               configuration.file.forget);
  configuration.text =
      configuration.file.text.substr(0, configuration.scanned.size);
  walk.open.push_back(std::move(configuration));
}

// Reads the configuration at `path` and every file it includes, each
// Include line's file in its place.
void ReadConfigurationFiles(Walk& walk, const std::string& path) {
  OpenConfigurationFile(walk, path);
  while (!walk.open.empty()) {
    OpenConfiguration& current = walk.open.back();
    const std::vector<FileLine>& fileLines = current.scanned.fileLines;
    if (current.nextFileLine == fileLines.size()) {
      ReadTosserLines(walk.reading, TosserFileKind::kConfiguration,
                      current.text, current.pos, current.text.size(),
                      current.text.size(), current.file.forget);
      walk.open.pop_back();
      continue;
    }
    const FileLine& line = fileLines[current.nextFileLine++];
    ReadTosserLines(walk.reading, TosserFileKind::kConfiguration, current.text,
                    current.pos, line.start, current.text.size(),
                    current.file.forget);
    current.pos = line.next;
    if (line.kind == FileLineKind::kAreasBbs) {
      walk.areasBbsPath = line.name;
      walk.areasBbsLine = {current.path, current.file, line.start};
      continue;
    }
    // Opening the file may move `current` and its lines: the name is copied.
    const std::string name = line.name;
    const std::size_t start = line.start;
    try {
      OpenConfigurationFile(walk, name);
    } catch (RunError& error) {
      // A failed open adds no file: the last one is the includer.
      const OpenConfiguration& includer = walk.open.back();
      NameIncludingLine(error, {includer.path, includer.file, start});
      throw;
    }
  }
}

// The offset of the area file's first line that is not blank, when it is
// the tosser's origin line; else text.size().
std::size_t OriginLineOf(std::string_view text) {
  TosserLine line;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t start = pos;
    PrepareTosserLine(TakeInputLine(text, pos), line);
    if (line.words.empty()) continue;
    return IsAreasBbsOriginLine(line.cut) ? start : text.size();
  }
  return text.size();
}

void ReadAreasBbsFile(Walk& walk, const std::string& path) {
  TosserFile file;
  try {
    file = walk.files.read(path);
  } catch (RunError& error) {
    NameIncludingLine(error, walk.areasBbsLine);
    throw;
  }
  walk.areasBbsLine = NamingLine();
  const ScannedFile scanned =
      ScanFile(file.text, TosserFileKind::kAreasBbs, file.forget);
  std::string_view text = file.text.substr(0, scanned.size);
  ReadTosserLines(walk.reading, TosserFileKind::kAreasBbs, text, 0, text.size(),
                  OriginLineOf(text), file.forget);
}

}  // namespace

std::vector<std::string_view> ReadSquishConfig(const std::string& path,
                                               const TosserFiles& files,
                                               RunState& run) {
  Walk walk{files, {}, {}, {}, {}};
  StartTosserReading(run, walk.reading);
  ReadConfigurationFiles(walk, path);
  if (walk.areasBbsPath) ReadAreasBbsFile(walk, *walk.areasBbsPath);
  FinishTosserReading(walk.reading);
  // One tag, in any case, once.
  auto hash = [](std::string_view tag) { return TagHash(tag); };
  std::unordered_set<std::string_view, decltype(hash),
                     bool (*)(std::string_view, std::string_view)>
      told(walk.reading.unlisted.size(), hash, EqualIgnoringCase);
  std::vector<std::string_view> unlisted;
  for (std::string_view tag : walk.reading.unlisted) {
    if (told.insert(tag).second) unlisted.push_back(tag);
  }
  return unlisted;
}

}  // namespace tarvelo
