#include "platform/pending_output.h"

#include <unistd.h>

#include <csignal>

namespace tarvelo {
namespace {

char pendingTemporary[4096];
volatile std::sig_atomic_t pendingTemporarySet = 0;

}  // namespace

void RememberPendingTemporary(const std::string& path) {
  if (path.size() >= sizeof pendingTemporary) return;
  path.copy(pendingTemporary, path.size());
  pendingTemporary[path.size()] = '\0';
  pendingTemporarySet = 1;
}

void ForgetPendingTemporary() { pendingTemporarySet = 0; }

void RemovePendingTemporary() {
  if (pendingTemporarySet) ::unlink(pendingTemporary);
}

}  // namespace tarvelo
