#include "platform/cadhost/events/EventBus.h"

#include <vector>

#include "platform/cadhost/diagnostics/CallJournal.h"
#include "platform/text/Utf.h"

namespace zrl::cadhost {

const char* EventName(EventType type) {
    switch (type) {
    case EventType::DocumentNew:
        return "DocumentNew";
    case EventType::DocumentOpened:
        return "DocumentOpened";
    case EventType::DocumentActivated:
        return "DocumentActivated";
    case EventType::DocumentClosing:
        return "DocumentClosing";
    case EventType::SavePre:
        return "SavePre";
    case EventType::SavePost:
        return "SavePost";
    case EventType::ConfigChangePre:
        return "ConfigChangePre";
    case EventType::ConfigChangePost:
        return "ConfigChangePost";
    case EventType::RegenPre:
        return "RegenPre";
    case EventType::RegenPost:
        return "RegenPost";
    case EventType::FeatureAdded:
        return "FeatureAdded";
    case EventType::FeatureDeleted:
        return "FeatureDeleted";
    case EventType::SelectionChanged:
        return "SelectionChanged";
    case EventType::ApplicationDestroying:
        return "ApplicationDestroying";
    }
    return "Unknown";
}

int EventBus::subscribe(Handler handler) {
    const int id = next_++;
    handlers_.emplace(id, std::move(handler));
    return id;
}

void EventBus::unsubscribe(int id) {
    handlers_.erase(id);
}

void EventBus::raise(const Event& event) {
    journal_.recordEvent(EventName(event.type), text::ToUtf8(event.text));
    // A handler may subscribe or unsubscribe while it runs: call a copy of the current list.
    std::vector<Handler> now;
    now.reserve(handlers_.size());
    for (const auto& [id, handler] : handlers_)
        now.push_back(handler);
    for (const Handler& handler : now)
        handler(event);
}

} // namespace zrl::cadhost
