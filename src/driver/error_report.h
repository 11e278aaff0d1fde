#ifndef TARVELO_DRIVER_ERROR_REPORT_H_
#define TARVELO_DRIVER_ERROR_REPORT_H_

// The report of a failure that ends a run, in one place. The DOS and OS/2
// builds write what they always wrote: the two lines of a file error
// ("An error has occured ! Error is : ", then its message), the run-time
// error report, and the lines of the failures the walks of the tosser's
// files find. The Unix build writes one line on standard error, as a Unix
// tool does:
//
//   tarvelo: <file>: <reason> (<where>); <what became of the written file>
//
// where <where>, left out when there is nothing to say, tells the file and
// line that included the file ("included from squish.cfg line 3") and, for
// a file that could not be opened or created under a relative name, the
// folder it was looked for in ("relative to /var/max"); and the end says
// "nothing written", or "<file> is left as it was" where the file the run
// would have replaced stays.

#include <string>

#include "model/run_error.h"

namespace tarvelo {

// The message of a file error code, or nullptr for a code the table lacks.
const char* FileErrorMessage(int code);

// What became of the file the run writes by the time a failure is told.
enum class WrittenOutcome {
  kNothing,      // no file was there to keep, and none was written
  kOldFileKept,  // the file that would have been replaced stays as it was
  kDamaged,      // a file written in place could not be given back
  kIncomplete,   // a stream or device took part of the new file
  kComplete,     // the new file was in place before the failure
};

// What the Unix build's line tells besides the failure itself.
struct ErrorScene {
  // The folder that relative names are resolved against; empty if unknown.
  std::string workingFolder;
  // The written file as the console names it, and what became of it.
  std::string writtenFile;
  WrittenOutcome outcome = WrittenOutcome::kNothing;
};

// The Unix build's line for `error`, without its line end.
std::string UnixErrorLine(const RunError& error, const ErrorScene& scene);

// Makes ready, in the Unix build, the line that a mapped input which cannot
// be read (a file cut short while it was read) ends the run with, which a
// signal handler writes: "tarvelo: <file>: cut short while it was read, or
// unreadable; nothing written". The notes below keep its end true.
void PrepareReadFaultReport();

// The file the run writes, known once the configuration is read; an empty
// path is standard output.
void NoteWrittenFile(const std::string& path);

// The written file is created: `direct` when its bytes go where the path
// points as they are written (standard output, a descriptor, a device),
// not into a temporary or a file whose old bytes are kept.
void NoteWrittenFileBegun(bool direct);

// The new file is in place.
void NoteWrittenFileComplete();

// Turns a failure that ended the run into its console text, once what was
// pending of the written file is undone; returns the run's exit code.
int ReportRunError(const RunError& error);

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_ERROR_REPORT_H_
