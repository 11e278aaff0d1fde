#include "driver/run_log.h"

#include <utility>
#include <vector>

#include "driver/skip_report.h"
#include "platform/build_profile.h"
#include "platform/console.h"

namespace tarvelo {
namespace {

bool quietConsole = false;
// The last progress line --quiet left out: an error names its file by it.
std::string heldProgressLine;

// Console lines written a block at a time: a first run of a large board
// lists every area as new.
struct LineBlock {
  std::vector<std::string> lines;

  void Add(std::string line) {
    constexpr std::size_t kBlock = 4096;
    lines.push_back(std::move(line));
    if (lines.size() == kBlock) Write();
  }
  void Write() {
    WriteConsoleLines(lines);
    lines.clear();
  }
};

// Writes the lines `lineOf` gives for the items [0, count), unless the
// console is quiet.
template <typename LineOf>
void WriteProgressLines(std::size_t count, LineOf&& lineOf) {
  if (quietConsole) return;
  LineBlock block;
  for (std::size_t i = 0; i < count; ++i) block.Add(lineOf(i));
  block.Write();
}

std::string Count(std::size_t n) { return std::to_string(n); }

}  // namespace

std::string ConsoleFileName(const std::string& path, bool output) {
  if (!path.empty() || !ThisBuild().speaksUnix) return path;
  return output ? "standard output" : "standard input";
}

void SetQuietConsole(bool quiet) { quietConsole = quiet; }

void WriteProgressConsoleLine(std::string_view text) {
  if (!quietConsole) {
    WriteConsoleLine(text);
  } else {
    // Copies the characters, so the caller's text need not outlive the call.
    heldProgressLine = text;
  }
}

void WriteHeldProgressLine() {
  if (!heldProgressLine.empty()) WriteConsoleLine(heldProgressLine);
  // Cleared so that a second call does not write the line again.
  heldProgressLine.clear();
}

void WriteNoteLines(std::size_t count,
                    const std::function<std::string(std::size_t)>& lineOf) {
  if (!ThisBuild().writesNotes) return;
  WriteProgressLines(count,
                     [&](std::size_t i) { return "Note: " + lineOf(i); });
}

void WriteSkippedLines(const WrittenFile& file, std::string_view configName) {
  LineBlock block;
  ForEachSkipReportLine(file, ThisBuild().tellsSkipReasons, configName,
                        [&](std::string line, SkipLineKind kind) {
                          // A letter without group, or an exclusion that
                          // matches nothing, is a warning, which --quiet
                          // keeps; it follows the lines before it.
                          if (kind == SkipLineKind::kWarning) {
                            block.Write();
                            WriteConsoleLine(line);
                          } else if (!quietConsole) {
                            block.Add(std::move(line));
                          }
                        });
  block.Write();
}

void WriteFindingLines(const FileFindings& findings) {
  LineBlock block;
  ForEachFinding(findings, [&block](const FindingRecord& finding) {
    if (finding.weight != FindingWeight::kNote || !quietConsole) {
      block.Add(std::string(finding.line));
    }
  });
  block.Write();
}

void WriteChangeLines(const FileChange& change) {
  if (!quietConsole) {
    LineBlock block;
    ForEachNewArea(change.newAreas, [&block](const NewAreaRecord& area) {
      block.Add("New: " + std::string(area.tag) + " as " +
                std::string(area.name));
    });
    block.Write();
  }
  WriteProgressLines(change.goneAreas.size(), [&](std::size_t i) {
    const ReplacedAreaTexts& area = change.goneAreas[i];
    // A sysop's own area (the netmail, the comment area) has no tag: its
    // name is all that tells it.
    if (area.tag.empty()) return "Gone: area " + area.name + " (no tag)";
    return "Gone: " + area.tag + " (was " + area.name + ")";
  });
  WriteProgressLines(change.goneDivisions.size(), [&](std::size_t i) {
    return "Gone: division " + change.goneDivisions[i];
  });
  WriteProgressLines(change.changedTexts.size(), [&](std::size_t i) {
    const ChangedTextRecord& text = change.changedTexts[i];
    return "Changed: " + std::string(text.tag) + " " +
           std::string(ChangedTextWord(text.field)) + " \"" + text.before +
           "\" -> \"" + text.after + "\"";
  });
}

std::string SummaryLine(const WrittenFile& file, const KeptTables& kept,
                        const FileChange& change, SummaryKind kind) {
  const std::string counts =
      Count(change.areaCount) + " areas in " +
      Count(file.divisions.size() + kept.divisionKeys.size()) + " divisions, " +
      Count(file.skipped.size()) + " skipped";
  if (kind == SummaryKind::kUnchanged) return "Unchanged: " + counts;
  return std::string(kind == SummaryKind::kChecked ? "Checked: "
                                                   : "Written: ") +
         counts + ", " + Count(change.newAreas.size()) + " new, " +
         Count(change.goneAreas.size()) + " gone, " +
         Count(change.changedAreaCount) + " changed";
}

}  // namespace tarvelo
