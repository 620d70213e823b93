#include "platform/ui/MessageBox.h"

#include "platform/ui/ConsoleMessageBoxes.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace zrl::ui {

namespace {

// The process-wide handler and the number of calls running in each handler, so that a scope can wait for
// them before its handler goes away.
struct HandlerSlot {
    std::mutex mutex;
    std::condition_variable idle;
    MessageBoxHandler* current = nullptr;
    std::map<MessageBoxHandler*, int> running;
};

HandlerSlot& Slot() {
    static HandlerSlot slot;
    return slot;
}

MessageBoxHandler& ConsoleFallback() {
    // Never destroyed: boxes raised while statics are torn down still find it.
    static auto* console = new ConsoleMessageBoxes();
    return *console;
}

// Marks one call as running in a handler for as long as it lives.
class RunningCall {
public:
    RunningCall() {
        auto& slot = Slot();
        std::lock_guard lock(slot.mutex);
        handler_ = slot.current != nullptr ? slot.current : &ConsoleFallback();
        ++slot.running[handler_];
    }
    ~RunningCall() {
        auto& slot = Slot();
        std::lock_guard lock(slot.mutex);
        auto it = slot.running.find(handler_);
        if (--it->second == 0) {
            slot.running.erase(it);
            slot.idle.notify_all();
        }
    }
    RunningCall(const RunningCall&) = delete;
    RunningCall& operator=(const RunningCall&) = delete;

    MessageBoxHandler& Handler() const { return *handler_; }

private:
    MessageBoxHandler* handler_;
};

} // namespace

int FirstButton(std::uint32_t flags) {
    switch (flags & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDYES;
    default:
        return IDOK;
    }
}

bool HasButton(std::uint32_t flags, int answer) {
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return answer == IDOK || answer == IDCANCEL;
    case MB_YESNO:
        return answer == IDYES || answer == IDNO;
    case MB_YESNOCANCEL:
        return answer == IDYES || answer == IDNO || answer == IDCANCEL;
    default:
        return answer == IDOK;
    }
}

MessageBoxHandler::~MessageBoxHandler() = default;

MessageBoxHandlerScope::MessageBoxHandlerScope(MessageBoxHandler& handler) : installed_(&handler) {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    previous_ = slot.current;
    slot.current = installed_;
}

MessageBoxHandlerScope::~MessageBoxHandlerScope() {
    auto& slot = Slot();
    std::unique_lock lock(slot.mutex);
    slot.current = previous_;
    slot.idle.wait(lock, [&] { return slot.running.count(installed_) == 0; });
}

int MessageBox(void* owner, const WStr& text, const WStr& caption, std::uint32_t flags) {
    const MessageBoxRequest request{owner, text, caption, flags, std::this_thread::get_id()};
    const RunningCall call;
    return call.Handler().Show(request);
}

} // namespace zrl::ui
