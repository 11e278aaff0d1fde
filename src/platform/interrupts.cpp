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
//   error (in the Unix build a line that names the file, from a fixed table
//   of the mapped inputs), exit 100.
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
// it is handled on the thread whose instruction made it. No test tells
// which thread took an interrupt: the handler undoes and ends the process
// alike on any of them. It matters only when the signal comes while the
// run's thread sets a record with the interrupts held, which a helper
// thread would find half set, and no test can make it come just then; so
// StartHelperThread alone keeps the rule.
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
#include <atomic>
#include <cstring>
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

// The line that names the input, where the build gives one: its head, the
// name of standard input and its tail. A handler reads the line that is
// set when the fault comes: the texts are swapped while the interrupts are
// held, and a fault meanwhile finds one or the other whole.
struct ReadFaultLine {
  char head[64];
  std::size_t headSize = 0;
  char standardInput[64];
  std::size_t standardInputSize = 0;
  char tail[512];
  std::size_t tailSize = 0;
};
ReadFaultLine readFaultLines[2];
std::atomic<int> readFaultLineSet{-1};

// The mapped inputs by their bytes, for that line.
struct MappedInputName {
  std::atomic<const char*> bytes{nullptr};
  std::size_t size = 0;
  char name[256];
  std::size_t nameSize = 0;
};
MappedInputName mappedInputs[64];

// Copies `text` into `into` of `room` bytes, cut where it does not fit.
std::size_t CopyCut(std::string_view text, char* into, std::size_t room) {
  const std::size_t size = std::min(text.size(), room);
  std::memcpy(into, text.data(), size);
  return size;
}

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

// The name of the mapped input that holds `address`: its size is 0 where
// none does.
std::string_view MappedInputAt(const void* address) {
  const char* at = static_cast<const char*>(address);
  for (MappedInputName& input : mappedInputs) {
    const char* bytes = input.bytes.load(std::memory_order_acquire);
    if (bytes && at >= bytes && at < bytes + input.size) {
      return {input.name, input.nameSize};
    }
  }
  return {};
}

void OnReadFault(int, siginfo_t* info, void*) {
  UndoPendingOutput();
  const int set = readFaultLineSet.load();
  if (set < 0) {
    [[maybe_unused]] ssize_t ignored =
        ::write(readErrorReportStream, readErrorReport, readErrorReportSize);
    ::_exit(kDiskReadError);
  }
  const ReadFaultLine& line = readFaultLines[set];
  std::string_view name = MappedInputAt(info->si_addr);
  const bool found = name.data() != nullptr;
  if (found && name.empty()) {
    name = {line.standardInput, line.standardInputSize};
  } else if (!found) {
    name = "an input file";
  }
  char text[sizeof line.head + sizeof MappedInputName::name + sizeof line.tail];
  std::size_t size = 0;
  size += CopyCut({line.head, line.headSize}, text + size, sizeof text - size);
  size += CopyCut(name, text + size, sizeof text - size);
  size += CopyCut({line.tail, line.tailSize}, text + size, sizeof text - size);
  [[maybe_unused]] ssize_t ignored = ::write(STDERR_FILENO, text, size);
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
  readFault.sa_sigaction = OnReadFault;
  readFault.sa_flags = SA_SIGINFO;
  Handle(SIGBUS, readFault);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, nullptr);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

void SetReadFaultLine(std::string_view head, std::string_view standardInput,
                      std::string_view tail) {
  sigset_t held = HoldInterrupts();
  if (head.empty() && tail.empty()) {
    readFaultLineSet.store(-1);
  } else {
    // The one that is not set: a fault on another thread may read that one.
    const int next = readFaultLineSet.load() == 0 ? 1 : 0;
    ReadFaultLine& line = readFaultLines[next];
    line.headSize = CopyCut(head, line.head, sizeof line.head);
    line.standardInputSize =
        CopyCut(standardInput, line.standardInput, sizeof line.standardInput);
    line.tailSize = CopyCut(tail, line.tail, sizeof line.tail);
    readFaultLineSet.store(next);
  }
  ReleaseInterrupts(held);
}

void NameMappedInput(const void* bytes, std::size_t size,
                     std::string_view name) {
  for (MappedInputName& input : mappedInputs) {
    if (input.bytes.load(std::memory_order_relaxed)) continue;
    input.size = size;
    input.nameSize = CopyCut(name, input.name, sizeof input.name);
    input.bytes.store(static_cast<const char*>(bytes),
                      std::memory_order_release);
    return;
  }
}

void ForgetMappedInput(const void* bytes) {
  for (MappedInputName& input : mappedInputs) {
    if (input.bytes.load(std::memory_order_relaxed) == bytes) {
      input.bytes.store(nullptr, std::memory_order_release);
    }
  }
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
