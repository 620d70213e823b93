// Diagnostics of the framework for developers: a line on stderr, written only when ZRL_DEBUG_OUTPUT is set.
#pragma once

#include <string>

namespace basekit::internal {

void DebugLine(const std::string& line);

} // namespace basekit::internal
