#ifndef TARVELO_PLATFORM_INTERRUPTS_H_
#define TARVELO_PLATFORM_INTERRUPTS_H_

// What Ctrl-Break, the termination signals and the faults of a mapped input
// do to a run: whatever they end, the sysop's previous control file stays
// as it was and no temporary file is left.

namespace tarvelo {

// Sets up what Ctrl-Break and the other interrupts do: the temporary control
// file goes first; then the DOS build ends with 255 on Ctrl-Break, and
// otherwise the signal ends the process as usual. A mapped input that
// cannot be read ends the run with the report of a read error (100). A file
// size limit makes a write fail (101) instead of killing the run.
void InstallInterruptHandling();

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_INTERRUPTS_H_
