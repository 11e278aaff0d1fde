#ifndef TARVELO_DRIVER_RUN_SEQUENCE_H_
#define TARVELO_DRIVER_RUN_SEQUENCE_H_

#include <string>
#include <vector>

namespace tarvelo {

// One whole run: the configuration, the area list, the tosser's
// configuration and the control file, in this order, and the check of what
// was written. With --check (Unix build) nothing is written, and the exit
// code is 3 when the check warns. The Unix build writes no file that would
// hold fewer than half the areas of the one it replaces (exit code 4, or 3
// with --check) unless --force. Returns the exit code; a failure travels up
// as RunError.
int RunConverter(const std::vector<std::string>& arguments);

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_RUN_SEQUENCE_H_
