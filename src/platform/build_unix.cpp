// The build for the BBS's Unix ports: the OS/2 build, except that console
// lines and the lines of the control file end in LF alone, because the
// BBS's control file compiler there reads nothing else, that the command
// line takes the options Unix users expect, that the check warns of the
// paths that compiler crashes on and that the old file is read as it reads
// it (a Ctrl-Z ends nothing), that a fidoconfig is read as Husky on Unix
// reads it, and that it runs for a nightly log: a skipped area's line says
// why, no screen is cleared, a night with a doubt (night_doubts.h) is
// refused, and the console tells what changed and what only informs, in
// the words of a Unix tool.

#include "platform/flat_build.h"

namespace tarvelo {

const BuildProfile& ThisBuild() {
  static const BuildProfile profile = [] {
    BuildProfile flat = FlatBuildProfile("\n", true, "tarvelo");
    flat.checksUnixPortPaths = true;
    flat.controlFileEndsAtCtrlZ = false;
    flat.tellsSkipReasons = true;
    // Husky on Unix: [OS] is UNIX and paths hold "/".
    flat.fidoconfigOs = "UNIX";
    flat.fidoconfigPathDelimiter = '/';
    flat.clearsScreen = false;
    flat.refusesDoubtfulNights = true;
    flat.reportsChanges = true;
    flat.speaksUnix = true;
    flat.noDescription = "No description";
    flat.writesNotes = true;
    return flat;
  }();
  return profile;
}

}  // namespace tarvelo
