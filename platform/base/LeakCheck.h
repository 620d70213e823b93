// Leak checking around an outside library's one-time set-up. Under LeakSanitizer every allocation that is
// still held at exit is reported, also what a library allocates once per process and keeps on purpose
// (OpenCASCADE's STEP translators, for one). Running that set-up once, first, with the check paused keeps
// those allocations out of the report without suppressing anything of ours. Without the sanitizer both are
// plain code.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define ZRL_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define ZRL_LEAK_CHECK 1
#endif
#endif

#if defined(ZRL_LEAK_CHECK)
#include <sanitizer/lsan_interface.h>
#endif

namespace zrl {

// While alive, allocations of this thread are not checked for leaks.
class ScopedLeakCheckPause {
public:
#if defined(ZRL_LEAK_CHECK)
    ScopedLeakCheckPause() {
        __lsan_disable();
    }
    ~ScopedLeakCheckPause() {
        __lsan_enable();
    }
#else
    ScopedLeakCheckPause() = default;
#endif
    ScopedLeakCheckPause(const ScopedLeakCheckPause&) = delete;
    ScopedLeakCheckPause& operator=(const ScopedLeakCheckPause&) = delete;
};

// Runs `setUp` once per call site and process, with leak checking paused: for a one-time set-up whose
// allocations live until the process ends. Thread-safe (a function-local static).
template <class SetUp> void RunOnceUnchecked(SetUp setUp) {
    static const bool done = [&setUp] {
        [[maybe_unused]] const ScopedLeakCheckPause pause;
        setUp();
        return true;
    }();
    (void)done;
}

} // namespace zrl
