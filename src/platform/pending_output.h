#ifndef TARVELO_PLATFORM_PENDING_OUTPUT_H_
#define TARVELO_PLATFORM_PENDING_OUTPUT_H_

// The control file a run has begun and not yet put in place, as the
// interrupt handlers must find it: held in fixed storage, so that a handler
// touches nothing else.

#include <string>

namespace tarvelo {

// Records the temporary file that holds the new control file.
void RememberPendingTemporary(const std::string& path);

// The temporary is renamed over the control file: nothing is pending.
void ForgetPendingTemporary();

// Removes the pending temporary, if there is one. Safe in a signal handler.
void RemovePendingTemporary();

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_PENDING_OUTPUT_H_
