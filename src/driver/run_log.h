#ifndef TARVELO_DRIVER_RUN_LOG_H_
#define TARVELO_DRIVER_RUN_LOG_H_

// The console as the log of a run: beside its warnings and errors, which are
// always written, the lines that tell how it goes (the progress lines, the
// skipped areas, and in the Unix build the areas that are new or gone), which
// --quiet leaves out. The Unix build ends a run that writes (or checks) its
// file with one line of counts, which scripts look for:
//   Written: <n> areas in <d> divisions, <s> skipped, <a> new, <g> gone,
//            <c> changed
// (with --check: "Checked: ..."; "Unchanged: <n> areas in <d> divisions,
// <s> skipped" where the new file is the old one, which is left as it was),
// where areas and divisions are those of the new file, the sysop's kept ones
// of an areas.toml included.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/kept_tables.h"
#include "output/file_change.h"
#include "output/written_check.h"
#include "output/written_file.h"

namespace tarvelo {

// How the console names the file at `path`: by the path, and in the Unix
// build an empty one as "standard input" (with `output`, "standard
// output"), which the DOS and OS/2 builds leave empty.
std::string ConsoleFileName(const std::string& path, bool output = false);

// With `quiet`, the lines that tell how the run goes are left out.
void SetQuietConsole(bool quiet);

// Writes a console line that tells how the run goes, unless it is quiet;
// then it is held until the next one comes, or an error.
void WriteProgressConsoleLine(std::string_view text);

// Writes the progress line that --quiet held, if any: an error that follows
// it (a file not found) names no file of its own.
void WriteHeldProgressLine();

// Writes the line "Note: " + lineOf(i) for each i in [0, count), lines
// that only inform, unless the console is quiet or the build writes no
// notes.
void WriteNoteLines(std::size_t count,
                    const std::function<std::string(std::size_t)>& lineOf);

// Writes the warning of every letter without a group, then the line of
// every area the file leaves out ("<tag> Skipped !", with its reason where
// the build tells reasons), then the warning of every EXCLUDE or SKIPTAG
// line of the configuration `configName` that leaves none out.
void WriteSkippedLines(const WrittenFile& file, std::string_view configName);

// Writes the lines of the check's `findings`: its warnings always, its
// notes unless the console is quiet.
void WriteFindingLines(const FileFindings& findings);

// Writes "New: <tag> as <name>" for every new area, then
// "Gone: <tag> (was <name>)" for every area gone ("Gone: area <name> (no
// tag)" for one without a tag), then "Gone: division <key>" for every
// division of an areas.toml gone, then "Changed: <tag> <what> "<old>" ->
// "<new>"" for every changed text.
void WriteChangeLines(const FileChange& change);

enum class SummaryKind { kWritten, kChecked, kUnchanged };

// The last line: "Written: ...", with --check "Checked: ...", and where the
// new file was the old one, left as it was, "Unchanged: <n> areas in <d>
// divisions, <s> skipped".
std::string SummaryLine(const WrittenFile& file, const KeptTables& kept,
                        const FileChange& change, SummaryKind kind);

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_RUN_LOG_H_
