#ifndef TARVELO_PLATFORM_BUILD_PROFILE_H_
#define TARVELO_PLATFORM_BUILD_PROFILE_H_

// What sets one build of the program apart from the others. Each build has
// one source file that defines ThisBuild (build_dos.cpp, build_os2.cpp,
// build_unix.cpp), chosen by the build system, and takes its run-time error
// report from its own file or from flat_build.cpp; no other file asks which
// build it is.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/run_error.h"

namespace tarvelo {

struct BuildProfile {
  // Version shown on the control file's header line.
  const char* version;
  // How many characters of a path name a file; 0 means the whole path.
  // A longer path names no file at all ("Path not found").
  std::size_t pathCharLimit;
  // The largest value a table counter holds.
  std::int32_t counterLimit;
  // What ends a console line and a line of the control file.
  const char* lineEnd;
  // Ctrl-Break ends the run with exit code 255 (otherwise the interrupt
  // ends the process the usual way).
  bool breakEndsWith255;
  // The run-time error report goes to standard output (else standard error).
  bool runtimeReportOnStandardOutput;
  // The command line takes the options Unix users expect (--help,
  // --version, --check, --force, -q, --); the DOS and OS/2 builds read their
  // one word.
  bool unixOptions;
  // The executable's name in the usage and version texts.
  const char* programName;
  // The check of the control file tells of the area paths that the BBS's
  // compiler of its Unix ports crashes on (compiler_paths.h), where those
  // of DOS and OS/2 read a drive letter.
  bool checksUnixPortPaths;
  // The BBS's control file compiler reads the file as its C library's text
  // file, which ends at the first Ctrl-Z (DOS, OS/2); that of the BBS's Unix
  // ports reads a Ctrl-Z as any other byte. The old control file is read as
  // the compiler reads it, and the check tells what it does with a Ctrl-Z.
  bool controlFileEndsAtCtrlZ;
  // A skipped area's console line tells why it is skipped
  // ("<tag> Skipped ! (<reason>)"); otherwise it reads "<tag> Skipped !".
  bool tellsSkipReasons;
  // The tosser's fidoconfig as Husky reads it on this build's system: the
  // value Husky gives [OS], the character that separates the folders of an
  // area's path, and whether it runs the commands in backquotes.
  const char* fidoconfigOs;
  char fidoconfigPathDelimiter;
  bool fidoconfigRunsCommands;
  // The screen is cleared before the run (on a terminal), as the DOS and
  // OS/2 builds always did; a Unix console is left as it is.
  bool clearsScreen;
  // A night with a doubt it must not pass over (a new file that would hold
  // fewer than half the areas of the one it replaces, a configuration that
  // does not read as written, ...) replaces nothing (exit code 4, unless
  // --force); otherwise the file is written, and a warning line tells the
  // doubts that have one.
  bool refusesDoubtfulNights;
  // The console tells a nightly log what changed: a line for each area
  // that is new and each that is gone, and the counts as the last line.
  bool reportsChanges;
  // The console speaks as the Unix tools of a nightly log do: the usage
  // lines and exit code 2 of a GNU tool, an error as one line
  // ("tarvelo: <file>: <reason>; nothing written"), warnings in English
  // that say what to do, no BEL byte, and "standard input" where a file
  // name stands. Otherwise the German lines and the two-line file error of
  // the DOS and OS/2 builds.
  bool speaksUnix;
  // The description of an area that has none, unless DEFAULTDESC gives one.
  const char* noDescription;
  // The console tells what only informs in lines that begin "Note: " (an
  // area the tosser keeps that the area list has no line for), which
  // --quiet leaves out.
  bool writesNotes;
};

const BuildProfile& ThisBuild();

// The run-time error report without its line end, for example
// "Runtime error 101 at 0002:0100.".
std::string RuntimeErrorReportText(int number, FailurePoint location);

inline std::int32_t CounterLimit() { return ThisBuild().counterLimit; }

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_BUILD_PROFILE_H_
