// Host events, raised synchronously on the calling thread in the order of the operations, each recorded in the
// call journal. The host never mutes itself: suppression is the host library's business (platform/hostlib).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

namespace zrl::cadhost {

class CallJournal;
class Document;

enum class EventType {
    DocumentNew,
    DocumentOpened, // after a document was loaded from a file or imported
    DocumentActivated,
    DocumentClosing,
    SavePre,
    SavePost,
    ConfigChangePre,
    ConfigChangePost,
    RegenPre,
    RegenPost,
    FeatureAdded,
    FeatureDeleted,
    SelectionChanged, // once per select, deselect or clear call
    ApplicationDestroying,
};

ZRL_EXPORT const char* EventName(EventType type);

struct Event {
    EventType type;
    Document* document = nullptr; // null for application events
    WStr text;                    // the path of save events, the name of feature events, else empty
};

class ZRL_EXPORT EventBus {
public:
    using Handler = std::function<void(const Event&)>;

    explicit EventBus(CallJournal& journal) : journal_(journal) {}
    int subscribe(Handler handler);
    void unsubscribe(int id);
    void raise(const Event& event);

private:
    CallJournal& journal_;
    std::map<int, Handler> handlers_;
    int next_ = 1;
};

} // namespace zrl::cadhost
