#include "platform/basekit/internal/DebugLine.h"

#include <cstdio>
#include <cstdlib>

namespace basekit::internal {

void DebugLine(const std::string& line) {
    const char* setting = std::getenv("ZRL_DEBUG_OUTPUT");
    if (setting == nullptr || *setting == '\0')
        return;
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace basekit::internal
