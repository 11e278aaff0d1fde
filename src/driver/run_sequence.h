#ifndef TARVELO_DRIVER_RUN_SEQUENCE_H_
#define TARVELO_DRIVER_RUN_SEQUENCE_H_

#include <optional>
#include <string>
#include <vector>

namespace tarvelo {

// The first word of the command tail that `arguments` make: any character
// of code 32 or less separates words, and there is no quoting.
std::optional<std::string> FirstCommandWord(
    const std::vector<std::string>& arguments);

// One whole run: the configuration, the area list, the tosser's
// configuration and the control file, in this order. Returns the exit code;
// a failure travels up as RunError.
int RunConverter(const std::vector<std::string>& arguments);

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_RUN_SEQUENCE_H_
