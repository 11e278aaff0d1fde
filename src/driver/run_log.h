#ifndef TARVELO_DRIVER_RUN_LOG_H_
#define TARVELO_DRIVER_RUN_LOG_H_

// The console as the log of a run: beside its warnings and errors, which are
// always written, the lines that tell how it goes (the progress lines, the
// skipped areas, and in the Unix build the areas that are new or gone), which
// --quiet leaves out. The Unix build ends a run that writes (or checks) its
// file with one line of counts, which scripts look for:
//   Written: <n> areas in <d> divisions, <s> skipped, <a> new, <g> gone
// (with --check: "Checked: ..."), where areas and divisions are those of
// the new file, the sysop's kept ones of an areas.toml included.

#include <string>
#include <string_view>
#include <vector>

#include "model/kept_tables.h"
#include "output/file_change.h"
#include "output/written_check.h"
#include "output/written_file.h"

namespace tarvelo {

// With `quiet`, the lines that tell how the run goes are left out.
void SetQuietConsole(bool quiet);

// Writes a console line that tells how the run goes, unless it is quiet;
// then it is held until the next one comes, or an error.
void WriteProgressConsoleLine(std::string_view text);

// Writes the progress line that --quiet held, if any: an error that follows
// it (a file not found) names no file of its own.
void WriteHeldProgressLine();

// Writes the warning of every letter without a group, then the line of
// every area the file leaves out ("<tag> Skipped !", with its reason where
// the build tells reasons).
void WriteSkippedLines(const WrittenFile& file);

// Writes the lines of the check's `findings`: its warnings always, its
// notes unless the console is quiet.
void WriteFindingLines(const FileFindings& findings);

// Writes "New: <tag> as <name>" for every new area and then
// "Gone: <tag> (was <name>)" for every area gone ("Gone: area <name> (no
// tag)" for one without a tag).
void WriteChangeLines(const FileChange& change);

// The last line, "Written: ..." or with `checkOnly` "Checked: ...".
std::string SummaryLine(const WrittenFile& file, const KeptTables& kept,
                        const FileChange& change, bool checkOnly);

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_RUN_LOG_H_
