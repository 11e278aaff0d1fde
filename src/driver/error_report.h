#ifndef TARVELO_DRIVER_ERROR_REPORT_H_
#define TARVELO_DRIVER_ERROR_REPORT_H_

#include "model/run_error.h"

namespace tarvelo {

// The message of a file error code, or nullptr for a code the table lacks.
const char* FileErrorMessage(int code);

// Writes the console lines for a file that could not be opened or created:
// "An error has occured ! Error is : " and, when the code is in the table,
// its message. The code itself is never shown. Returns the exit code, 1.
int ReportFileError(int code);

// Turns a failure that ended the run into its console text; returns the
// run's exit code.
int ReportRunError(const RunError& error);

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_ERROR_REPORT_H_
