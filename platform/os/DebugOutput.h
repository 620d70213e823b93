// The debugger output channel: trace lines the system writes for developers (database trace, trace
// window). They are discarded unless ZRL_DEBUG_OUTPUT is "stderr" or the path of a file to append to;
// tests install a sink that receives every text instead.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <functional>

namespace zrl::os {

// Writes `text` as it is (no line end is added).
ZRL_EXPORT void DebugOutput(const WStr& text);

using DebugSink = std::function<void(const WStr&)>;

// Sends every DebugOutput text to a sink while alive, then restores the previous one.
class ZRL_EXPORT ScopedDebugSink {
public:
    explicit ScopedDebugSink(DebugSink sink);
    ~ScopedDebugSink();
    ScopedDebugSink(const ScopedDebugSink&) = delete;
    ScopedDebugSink& operator=(const ScopedDebugSink&) = delete;

private:
    DebugSink previous_;
};

} // namespace zrl::os
