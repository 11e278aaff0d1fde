/*
 * Holds UnixErrorLine to its full text for a range of run errors. A RunError says what failed and
 * where, an ErrorScene gives the working directory, the output's name and what became of it, and
 * the line joins the two: subject, reason, whereabouts in parentheses, then the state of the
 * output. The helpers take an error by value and hand it back changed, so that they nest inside
 * the case table.
 */
#include "driver/error_report.h"

#include <errno.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/build_profile.h"

namespace tarvelo {
namespace {

// Works on a copy, so a factory's result can be passed in directly. The subject is the name the
// line opens with.
RunError Named(RunError error, const std::string& subject) {
  error.subject = subject;
  return error;
}

// Adds the place of the Include line. It is told in the parentheses, ahead of the directory when
// both are there, as for echo.cfg.
RunError IncludedFrom(RunError error, const std::string& from,
                      std::size_t line) {
  error.includedFrom = from;
  error.includeLine = line;
  return error;
}

// For errors that have a stream in place of a file name; the line then opens with "standard input"
// or "standard output".
RunError OnStream(RunError error, RunError::Stream stream) {
  error.stream = stream;
  return error;
}

TEST(UnixErrorLineTest, NamesTheFileTheReasonAndWhatIsLeft) {
  const ErrorScene none{"/var/max", "msgarea.ctl", WrittenOutcome::kNothing};
  const ErrorScene kept{"/var/max", "msgarea.ctl",
                        WrittenOutcome::kOldFileKept};
  // Built ahead of the table because its reason is set by hand. The expected line shows this
  // reason where code 3 alone would read "Path not found".
  RunError nul = Named(FileError(3), "areas.bbs");
  nul.reason = "the name holds a NUL byte, which no file name can";
  struct Case {
    RunError error;
    ErrorScene scene;
    std::string line;  // behind "<program>: "
  };
  // The directory is told for a FileError whose name is relative: etc/areas.bbs gets "relative to
  // /var/max", /etc/tarvelo.cfg does not, and neither does msgarea.ctl when writing it fails. Of
  // the system errors here, EFBIG alone adds a hint behind the system's word.
  const Case cases[] = {
      {Named(FileError(2, ENOENT), "etc/areas.bbs"), none,
       "etc/areas.bbs: No such file or directory (relative to /var/max); "
       "nothing written"},
      {IncludedFrom(Named(FileError(2, ENOENT), "echo.cfg"), "squish.cfg", 3),
       kept,
       "echo.cfg: No such file or directory (included from squish.cfg line "
       "3, relative to /var/max); msgarea.ctl is left as it was"},
      {Named(FileError(5, EACCES), "/etc/tarvelo.cfg"), none,
       "/etc/tarvelo.cfg: Permission denied; nothing written"},
      // A code that came without the system's word keeps its own.
      {Named(FileError(3), "/long/path"), none,
       "/long/path: Path not found; nothing written"},
      {nul, none,
       "areas.bbs: the name holds a NUL byte, which no file name can "
       "(relative to /var/max); nothing written"},
      {OnStream(RuntimeError(100, FailurePoint::kReadInput, EIO),
                RunError::Stream::kInput),
       none, "standard input: Input/output error; nothing written"},
      {Named(RuntimeError(101, FailurePoint::kWriteControlFile, ENOSPC),
             "msgarea.ctl"),
       kept,
       "msgarea.ctl: No space left on device; msgarea.ctl is left as it was"},
      {Named(RuntimeError(101, FailurePoint::kWriteControlFile, EFBIG),
             "msgarea.ctl"),
       none,
       "msgarea.ctl: File too large (a file size limit, such as ulimit -f "
       "sets); nothing written"},
      {OnStream(RuntimeError(101, FailurePoint::kWriteControlFile, EPIPE),
                RunError::Stream::kOutput),
       {"/var/max", "standard output", WrittenOutcome::kIncomplete},
       "standard output: Broken pipe; what standard output was given is "
       "incomplete"},
      {Named(RuntimeError(101, FailurePoint::kWriteControlFile, EIO),
             "msgarea.ctl"),
       {"/var/max", "msgarea.ctl", WrittenOutcome::kDamaged},
       "msgarea.ctl: Input/output error; msgarea.ctl is damaged (see the "
       "warning above)"},
      {RuntimeError(203, FailurePoint::kMemory), none,
       "out of memory; nothing written"},
      {Named(RuntimeError(203, FailurePoint::kMemory), "areas.bbs"), kept,
       "areas.bbs: out of memory; msgarea.ctl is left as it was"},
      {IncludedFrom(IncludedWhileReadError("a.cfg"), "b.cfg", 2), none,
       "a.cfg: included while it is read: the Include lines make a loop "
       "(included from b.cfg line 2); nothing written"},
      {ChangedWhileReadError(""), kept,
       "standard input: changed while it was read; msgarea.ctl is left as it "
       "was"},
      {RefusedLineError("fido.cfg", 12, "the if line compares nothing"), none,
       "fido.cfg line 12: the if line compares nothing; hpt refuses this "
       "line; nothing written"},
      {UnclearKeptLineError("areas.toml", 7, "a table of no division"),
       {"/var/max", "areas.toml", WrittenOutcome::kOldFileKept},
       "areas.toml line 7: a table of no division; areas.toml is left as it "
       "was"},
  };
  // The call below has no check of the build, so the program's name is the one part of the line
  // taken from it.
  const std::string program = std::string(ThisBuild().programName) + ": ";
  for (const Case& c : cases) {
    EXPECT_EQ(UnixErrorLine(c.error, c.scene), program + c.line);
  }
}

}  // namespace
}  // namespace tarvelo
