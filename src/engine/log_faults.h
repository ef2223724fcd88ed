#pragma once
// Faults of files, logged once each: a damaged or missing file is met again by every object that uses it, and
// the log would say the same line hundreds of times.

#include <string_view>

#include "engine/log.h"

namespace engine {

// A fault of one file (damaged content, a file that cannot be read or is not there): the line is logged the
// first time it is written for that file, and only counted when it comes again. Installing a log sink
// (SetLogSink) starts afresh, so a new listener hears every fault once. Any thread.
void LogFileFault(LogLevel level, std::string_view file, std::string_view message);
// For each file whose faults came again since the last call, one line with the count. The program calls it
// as it ends.
void LogFileFaultRepeats();

}  // namespace engine
