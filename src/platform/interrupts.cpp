#include "platform/interrupts.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "model/run_error.h"
#include "platform/build_profile.h"
#include "platform/pending_output.h"

namespace tarvelo {
namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What the handlers need of the build, copied before they are installed:
// a handler may read nothing that is made on first use.
bool breakEndsWith255 = false;

// The report of a read error, made ready before any input is mapped: a
// mapped input that cannot be read (an I/O error, a file cut short while it
// is read) stops the run with a signal instead of a failed read.
char readErrorReport[128];
std::size_t readErrorReportSize = 0;
int readErrorReportStream = STDERR_FILENO;

void OnReadFault(int) {
  UndoPendingOutput();
  [[maybe_unused]] ssize_t ignored =
      ::write(readErrorReportStream, readErrorReport, readErrorReportSize);
  ::_exit(kDiskReadError);
}

void OnInterrupt(int signal) {
  UndoPendingOutput();
  if (signal == SIGINT && breakEndsWith255) ::_exit(255);
  // The handler was reset: the signal ends the process once this returns.
  if (::raise(signal) != 0) ::_exit(128 + signal);
}

void Handle(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (int interrupt : kInterrupts) sigaddset(&action.sa_mask, interrupt);
  action.sa_flags = flags;
  ::sigaction(signal, &action, nullptr);
}

}  // namespace

void InstallInterruptHandling() {
  breakEndsWith255 = ThisBuild().breakEndsWith255;
  std::string report =
      RuntimeErrorReportText(kDiskReadError, FailurePoint::kReadInput) +
      ThisBuild().lineEnd;
  readErrorReportSize = std::min(report.size(), sizeof readErrorReport);
  report.copy(readErrorReport, readErrorReportSize);
  readErrorReportStream =
      ThisBuild().runtimeReportOnStandardOutput ? STDOUT_FILENO : STDERR_FILENO;

  for (int interrupt : kInterrupts) {
    Handle(interrupt, OnInterrupt, SA_RESETHAND);
  }
  Handle(SIGBUS, OnReadFault, 0);
  Handle(SIGPIPE, SIG_IGN, 0);
  Handle(SIGXFSZ, SIG_IGN, 0);
}

sigset_t HoldInterrupts() {
  sigset_t held;
  sigset_t previous;
  sigemptyset(&held);
  for (int interrupt : kInterrupts) sigaddset(&held, interrupt);
  ::pthread_sigmask(SIG_BLOCK, &held, &previous);
  return previous;
}

void ReleaseInterrupts(const sigset_t& previous) {
  ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace tarvelo
