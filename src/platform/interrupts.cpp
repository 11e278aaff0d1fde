#include "platform/interrupts.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "model/run_error.h"
#include "platform/build_profile.h"
#include "platform/pending_output.h"

namespace tarvelo {
namespace {

// The report of a read error, made ready before any input is mapped: a
// mapped input that cannot be read (an I/O error, a file cut short while it
// is read) stops the run with a signal instead of a failed read.
char readErrorReport[128];
std::size_t readErrorReportSize = 0;
int readErrorReportStream = STDERR_FILENO;

void OnReadFault(int) {
  RemovePendingTemporary();
  [[maybe_unused]] ssize_t ignored =
      ::write(readErrorReportStream, readErrorReport, readErrorReportSize);
  ::_exit(kDiskReadError);
}

void OnInterrupt(int signal) {
  RemovePendingTemporary();
  if (signal == SIGINT && ThisBuild().breakEndsWith255) ::_exit(255);
  // The handler was reset: the signal ends the process once this returns.
  if (::raise(signal) != 0) ::_exit(128 + signal);
}

}  // namespace

void InstallInterruptHandling() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    ::sigaction(signal, &action, nullptr);
  }
  std::string report =
      RuntimeErrorReportText(kDiskReadError, FailurePoint::kReadInput) +
      ThisBuild().lineEnd;
  readErrorReportSize = std::min(report.size(), sizeof readErrorReport);
  report.copy(readErrorReport, readErrorReportSize);
  readErrorReportStream =
      ThisBuild().runtimeReportOnStandardOutput ? STDOUT_FILENO : STDERR_FILENO;
  struct sigaction fault {};
  fault.sa_handler = OnReadFault;
  sigemptyset(&fault.sa_mask);
  ::sigaction(SIGBUS, &fault, nullptr);

  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace tarvelo
