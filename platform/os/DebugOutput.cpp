#include "platform/os/DebugOutput.h"

#include "platform/text/Utf.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>

namespace zrl::os {

namespace {

std::recursive_mutex& SinkMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

DebugSink& CurrentSink() {
    static DebugSink sink;
    return sink;
}

} // namespace

void DebugOutput(const WStr& text) {
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) {
        CurrentSink()(text);
        return;
    }
    const char* target = std::getenv("ZRL_DEBUG_OUTPUT");
    if (target == nullptr || *target == '\0')
        return;
    const std::string bytes = text::ToUtf8(text);
    if (std::string_view(target) == "stderr") {
        std::fwrite(bytes.data(), 1, bytes.size(), stderr);
        std::fflush(stderr);
        return;
    }
    if (std::FILE* file = std::fopen(target, "ab")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

ScopedDebugSink::ScopedDebugSink(DebugSink sink) {
    std::lock_guard lock(SinkMutex());
    previous_ = std::exchange(CurrentSink(), std::move(sink));
}

ScopedDebugSink::~ScopedDebugSink() {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = std::move(previous_);
}

} // namespace zrl::os
