#ifndef TARVELO_OUTPUT_CONTROL_FILE_VALUES_H_
#define TARVELO_OUTPUT_CONTROL_FILE_VALUES_H_

// What the BBS's control file compiler makes of the bytes of a value the
// control file writes: it cuts a line at its first ";" or "%", and at a
// NUL, where its C strings end; the DOS and OS/2 compilers read the file as
// their C library's text file, which ends at the first Ctrl-Z; any other
// control character it keeps as it stands. And the paths that the compiler
// of the BBS's Unix ports crashes on (compiler_paths.h).

#include <string_view>

#include "model/byte_scan.h"
#include "model/run_state.h"
#include "output/written_check.h"

namespace tarvelo {

// Adds the findings of `value`, the `what` ("description", "origin", ...)
// of `subject`, which stands on the lines that `lines` names ("the line",
// "the Origin lines"): its first ";" or "%", and its control characters;
// `ctrlZEndsFile` when the build's compiler reads a Ctrl-Z as the end of
// the file. Returns whether the value holds any of these bytes.
bool AddValueByteFindings(Findings& findings, std::string_view subject,
                          std::string_view what, std::string_view value,
                          std::string_view lines, bool ctrlZEndsFile);

// The same for a value on a line that the compiler cuts at no ";" or "%"
// (a Msgarea or MsgDivisionBegin line): its control characters alone.
void AddControlByteFindings(Findings& findings, std::string_view subject,
                            std::string_view what, std::string_view value,
                            std::string_view lines, bool ctrlZEndsFile);

// AddValueByteFindings for a value that most likely holds none of the bytes
// it looks for: one look at the value tells, here at the caller, for the
// values of a million areas.
inline bool CheckValueBytes(Findings& findings, std::string_view subject,
                            std::string_view what, std::string_view value,
                            std::string_view lines, bool ctrlZEndsFile) {
  const char* end = value.data() + value.size();
  if (FindControlByte<true>(value.data(), end) == end) return false;
  return AddValueByteFindings(findings, subject, what, value, lines,
                              ctrlZEndsFile);
}

// Adds the finding of the path `path` of the area `tag`, kept in the message
// base `base` as the compiler reads the area's Style line, where the
// compiler of the BBS's Unix ports crashes on it; `holdsStops` as
// CheckValueBytes told of the path.
void CheckUnixPortPath(Findings& findings, std::string_view tag,
                       std::string_view path, MessageBase base,
                       bool holdsStops);

// Whether CheckUnixPortPath finds nothing in `path`.
bool UnixPortTakesPath(std::string_view path, MessageBase base,
                       bool holdsStops);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_CONTROL_FILE_VALUES_H_
