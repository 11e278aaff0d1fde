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

void SetQuietConsole(bool quiet) { quietConsole = quiet; }

void WriteProgressConsoleLine(std::string_view text) {
  if (!quietConsole) {
    WriteConsoleLine(text);
  } else {
    heldProgressLine = text;
  }
}

void WriteHeldProgressLine() {
  if (!heldProgressLine.empty()) WriteConsoleLine(heldProgressLine);
  heldProgressLine.clear();
}

void WriteSkippedLines(const WrittenFile& file) {
  LineBlock block;
  ForEachSkipReportLine(file, ThisBuild().tellsSkipReasons,
                        [&](std::string line, SkipLineKind kind) {
                          // A letter without group is a warning, which
                          // --quiet keeps.
                          if (kind == SkipLineKind::kWarning) {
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
}

std::string SummaryLine(const WrittenFile& file, const KeptTables& kept,
                        const FileChange& change, bool checkOnly) {
  return std::string(checkOnly ? "Checked: " : "Written: ") +
         Count(change.areaCount) + " areas in " +
         Count(file.divisions.size() + kept.divisionKeys.size()) +
         " divisions, " + Count(file.skipped.size()) + " skipped, " +
         Count(change.newAreas.size()) + " new, " +
         Count(change.goneAreas.size()) + " gone";
}

}  // namespace tarvelo
