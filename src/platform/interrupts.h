#ifndef TARVELO_PLATFORM_INTERRUPTS_H_
#define TARVELO_PLATFORM_INTERRUPTS_H_

// What a signal does to a run: whatever ends it, the sysop's previous
// control file stays as it was and no temporary file is left. The rules
// (which signals, which threads take them, what a handler may touch, how a
// second signal waits for an undo) are written at the top of
// interrupts.cpp.

#include <signal.h>

#include <cstddef>
#include <string_view>

namespace tarvelo {

// Sets up what every signal that would end the process does, on the
// calling thread, which is to be the run's own: what is pending of the
// control file is undone first; then Ctrl-Break ends the DOS build with
// 255, and any other signal ends the process as it would have without the
// program's handler. A mapped input that cannot be read ends the run with
// the report of a read error (100). A console that takes no more text
// (SIGPIPE) and a file size limit (SIGXFSZ) make writes fail instead of
// ending the run. A signal that is ignored when the run starts (under
// nohup, say) stays ignored.
void InstallInterruptHandling();

// The line that a mapped input which cannot be read ends the run with, in
// place of the run-time error report: `head`, the input's name (the one
// NameMappedInput gave the bytes at fault, `standardInput` for an empty
// one, "an input file" where none was given), then `tail`, which holds the
// line end. Set on the run's own thread as the run goes; empty texts bring
// the report back.
void SetReadFaultLine(std::string_view head, std::string_view standardInput,
                      std::string_view tail);

// Names the mapped bytes [bytes, bytes + size) by `name` for that line,
// until ForgetMappedInput is given `bytes`, before they are unmapped. Called
// on the run's own thread; an input beyond the room of the fixed table is
// not named.
void NameMappedInput(const void* bytes, std::size_t size,
                     std::string_view name);
void ForgetMappedInput(const void* bytes);

// Holds back the interrupts (the signals sent to the process) on the
// calling thread until ReleaseInterrupts is given what this returns: one
// that comes meanwhile waits.
sigset_t HoldInterrupts();
void ReleaseInterrupts(const sigset_t& previous);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_INTERRUPTS_H_
