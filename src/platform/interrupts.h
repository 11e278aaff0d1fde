#ifndef TARVELO_PLATFORM_INTERRUPTS_H_
#define TARVELO_PLATFORM_INTERRUPTS_H_

// What Ctrl-Break, the termination signals, a closed console and the faults
// of a mapped input do to a run: whatever ends it, the sysop's previous
// control file stays as it was and no temporary file is left.

#include <signal.h>

namespace tarvelo {

// Sets up what Ctrl-Break and the other interrupts (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT) do: what is pending of the control file is undone
// first; then the DOS build ends with 255 on Ctrl-Break, and otherwise the
// signal ends the process as usual. A mapped input that cannot be read ends
// the run with the report of a read error (100). A console that takes no
// more text (SIGPIPE) and a file size limit (SIGXFSZ) make writes fail
// instead of killing the run.
void InstallInterruptHandling();

// Holds back the interrupts on the calling thread until ReleaseInterrupts
// is given what this returns: one that comes meanwhile waits.
sigset_t HoldInterrupts();
void ReleaseInterrupts(const sigset_t& previous);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_INTERRUPTS_H_
