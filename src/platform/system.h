#ifndef TARVELO_PLATFORM_SYSTEM_H_
#define TARVELO_PLATFORM_SYSTEM_H_

// The operating system as the program sees it, the one header the rest of
// the program includes for it: the console (console.h), the files it reads
// (input_file.h) and what they were when opened (input_stamps.h), the file
// it writes and its replacement (output_file.h), the interrupts
// (interrupts.h), the DOS-style codes of a failed open (file_errors.h), and
// the environment (environment.h).

#include "platform/console.h"
#include "platform/environment.h"
#include "platform/file_errors.h"
#include "platform/input_file.h"
#include "platform/input_stamps.h"
#include "platform/interrupts.h"
#include "platform/output_file.h"

#endif  // TARVELO_PLATFORM_SYSTEM_H_
