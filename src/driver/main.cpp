/*
 * Runs the converter and returns its exit code. On a RunError or exhausted memory, pending output
 * is discarded before the report, whose result becomes the exit code.
 */
#include <new>
#include <string>
#include <vector>

#include "driver/error_report.h"
#include "driver/run_sequence.h"
#include "model/run_error.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  tarvelo::InstallInterruptHandling();
  // With argc 0 there is no program name to skip.
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  try {
    return tarvelo::RunConverter(arguments);
  } catch (const tarvelo::RunError& error) {
    tarvelo::DiscardPendingOutput();
    return tarvelo::ReportRunError(error);
  } catch (const std::bad_alloc&) {
    tarvelo::DiscardPendingOutput();
    return tarvelo::ReportRunError(tarvelo::RuntimeError(
        tarvelo::kOutOfMemory, tarvelo::FailurePoint::kMemory));
  }
}
