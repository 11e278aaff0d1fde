// The signals of a run, all in this file.
//
// Which signals. Every one whose default action ends the process and that a
// program may catch:
// - The interrupts, sent to the process from outside: Ctrl-C (the DOS
//   build's Ctrl-Break), kill, a hang-up, the CPU-time limit (SIGXCPU),
//   timers, the user and real-time signals. Each undoes what is pending of
//   the control file (and of the names file beside it) and then ends the
//   process by the same signal, as its default action would (Ctrl-Break
//   ends the DOS build with 255). A names file already renamed into place
//   stays: it only reserves the names of areas the old control file does
//   not show yet.
// - The faults of the code (SIGSEGV, SIGILL, SIGFPE, SIGABRT, SIGTRAP,
//   SIGSYS): undo the same, then take the course they had before (a core
//   dump, a sanitizer's report).
// - SIGBUS, a mapped input that cannot be read: undo, the report of a read
//   error, exit 100.
// - SIGPIPE and SIGXFSZ are ignored: a console that takes no more text, or
//   a file size limit, makes the write fail (EPIPE, EFBIG), and a control
//   file that cannot take its bytes ends the run as a full disk does (101,
//   undone).
// A signal that is ignored when the run starts (nohup, a background job of
// a script) stays ignored. SIGKILL cannot be caught: it leaves the
// temporary files beside the untouched old ones, or a file written in place
// with the new bytes over its start as far as they had come.
//
// Which threads take them. The interrupts reach the run's own thread (the
// one that called InstallInterruptHandling) and no other: every other
// thread is started by StartHelperThread (parallel.h) with all of them
// blocked from its first instruction, so a signal sent to the process
// waits for that thread when it cannot take it. A fault cannot be blocked:
// it is handled on the thread whose instruction made it.
//
// What a handler may touch: the records of pending_output.cpp, held in
// fixed storage (the previous bytes of a file written in place are
// allocated before their record is set), and what this file copies before
// the handlers are installed; it calls only what is safe in a signal
// handler: no allocation, no lock, no stdio.
//
// A second signal during an undo waits for its end. Every handler runs
// with all interrupts blocked and none is reset on entry (no SA_RESETHAND),
// so a second interrupt waits on the run's thread until the first has
// undone and ended the process. An undo outside a handler (after a failure,
// DiscardPendingOutput) holds the interrupts meanwhile. An undo that one
// thread has begun is finished before any other handler goes on
// (UndoPendingOutput waits for it), and it waits in turn for a write of
// new bytes still in the kernel, however long that takes.

#include "platform/interrupts.h"

#include <errno.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "model/run_error.h"
#include "platform/build_profile.h"
#include "platform/pending_output.h"

namespace tarvelo {
namespace {

constexpr int kFixedInterrupts[] = {
    SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1, SIGUSR2,   SIGALRM,
    SIGPROF, SIGXCPU, SIGVTALRM, SIGIO,   SIGPWR,  SIGSTKFLT,
};
constexpr int kFaults[] = {SIGSEGV, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS};

// The interrupts: the fixed ones and every real-time signal.
sigset_t InterruptSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int interrupt : kFixedInterrupts) sigaddset(&set, interrupt);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
    sigaddset(&set, signal);
  }
  return set;
}

// What the handlers need, copied before they are installed: a handler may
// read nothing that is made on first use.
bool breakEndsWith255 = false;
struct sigaction faultActionBefore[std::size(kFaults)];

// The report of a read error, made ready before any input is mapped: a
// mapped input that cannot be read (an I/O error, a file cut short while it
// is read) stops the run with a signal instead of a failed read.
char readErrorReport[128];
std::size_t readErrorReportSize = 0;
int readErrorReportStream = STDERR_FILENO;

// Ends the process by `signal` as if it had no handler. The signal is
// blocked while its handler runs: raised, it waits until it is let through
// alone, so no other waiting interrupt comes first.
[[noreturn]] void EndBySignal(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
  (void)::raise(signal);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::_exit(128 + signal);
}

void OnInterrupt(int signal) {
  UndoPendingOutput();
  if (signal == SIGINT && breakEndsWith255) ::_exit(255);
  EndBySignal(signal);
}

void OnFault(int signal, siginfo_t* info, void*) {
  const int savedErrno = errno;
  UndoPendingOutput();
  for (std::size_t i = 0; i < std::size(kFaults); ++i) {
    if (kFaults[i] == signal) {
      ::sigaction(signal, &faultActionBefore[i], nullptr);
    }
  }
  // A fault of an instruction comes again when the instruction runs again,
  // once this returns; one that was sent (or raised by abort) is sent again.
  if (info->si_code <= 0 || info->si_code == SI_KERNEL) (void)::raise(signal);
  errno = savedErrno;
}

void OnReadFault(int) {
  UndoPendingOutput();
  [[maybe_unused]] ssize_t ignored =
      ::write(readErrorReportStream, readErrorReport, readErrorReportSize);
  ::_exit(kDiskReadError);
}

// Installs `action` for `signal` unless the signal is ignored; returns the
// action it had.
struct sigaction Handle(int signal, struct sigaction action) {
  struct sigaction before {};
  ::sigaction(signal, nullptr, &before);
  if (before.sa_handler != SIG_IGN) {
    action.sa_mask = InterruptSet();
    ::sigaction(signal, &action, nullptr);
  }
  return before;
}

}  // namespace

void InstallInterruptHandling() {
  // Once: a second time would take the program's own handlers for those
  // the faults had before.
  static bool installed = false;
  if (installed) return;
  installed = true;
  breakEndsWith255 = ThisBuild().breakEndsWith255;
  std::string report =
      RuntimeErrorReportText(kDiskReadError, FailurePoint::kReadInput) +
      ThisBuild().lineEnd;
  readErrorReportSize = std::min(report.size(), sizeof readErrorReport);
  report.copy(readErrorReport, readErrorReportSize);
  readErrorReportStream =
      ThisBuild().runtimeReportOnStandardOutput ? STDOUT_FILENO : STDERR_FILENO;

  struct sigaction interrupt {};
  interrupt.sa_handler = OnInterrupt;
  const sigset_t interrupts = InterruptSet();
  for (int signal = 1; signal < NSIG; ++signal) {
    if (sigismember(&interrupts, signal) == 1) Handle(signal, interrupt);
  }
  struct sigaction fault {};
  fault.sa_sigaction = OnFault;
  fault.sa_flags = SA_SIGINFO;
  for (std::size_t i = 0; i < std::size(kFaults); ++i) {
    faultActionBefore[i] = Handle(kFaults[i], fault);
  }
  struct sigaction readFault {};
  readFault.sa_handler = OnReadFault;
  Handle(SIGBUS, readFault);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, nullptr);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

sigset_t HoldInterrupts() {
  const sigset_t held = InterruptSet();
  sigset_t previous;
  ::pthread_sigmask(SIG_BLOCK, &held, &previous);
  return previous;
}

void ReleaseInterrupts(const sigset_t& previous) {
  ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace tarvelo
