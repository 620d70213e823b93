#include "platform/hostlib/ApplicationManager.h"

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/document/Document.h"

namespace zrl::hostlib {

ApplicationManager* TheAppMgr = nullptr;

ApplicationManager::ApplicationManager(cadhost::Application* app) : app_(app) {
    if (app_)
        subscription_ = app_->events().subscribe([this](const cadhost::Event& e) { onEvent(e); });
}

ApplicationManager::~ApplicationManager() {
    if (app_)
        app_->events().unsubscribe(subscription_);
}

int ApplicationManager::GetSWDateCode() const {
    return app_ ? app_->dateCode() : 0;
}

void ApplicationManager::SetCurMaterialAndBaseFace(WStr material, bool baseFace) {
    material_ = std::move(material);
    baseFace_ = baseFace;
}

void ApplicationManager::PopIgnore(int kind) {
    auto it = ignore_.find(kind);
    if (it != ignore_.end() && --it->second <= 0)
        ignore_.erase(it);
}

int ApplicationManager::IgnoreCount(int kind) const {
    const auto it = ignore_.find(kind);
    return it == ignore_.end() ? 0 : it->second;
}

bool ApplicationManager::IsSuppressed(cadhost::EventType type) const {
    using cadhost::EventType;
    if (IgnoreCount(kIgnoreAll) > 0)
        return true;
    switch (type) {
    case EventType::FeatureAdded:
    case EventType::FeatureDeleted:
        return IgnoreCount(kIgnoreFeatureChange) > 0 || IgnoreCount(kIgnoreDocumentChange) > 0;
    case EventType::RegenPre:
    case EventType::RegenPost:
        return ignoreRegen_ || IgnoreCount(kIgnoreRegeneration) > 0 || IgnoreCount(kIgnoreDocumentChange) > 0;
    case EventType::SelectionChanged:
        return ignoreSelection_ || IgnoreCount(kIgnoreDocumentChange) > 0;
    case EventType::ConfigChangePre:
    case EventType::ConfigChangePost:
        return IgnoreCount(kIgnoreDocumentChange) > 0;
    case EventType::DocumentOpened:
    case EventType::DocumentActivated:
        return IgnoreCount(kIgnoreDocumentOpen) > 0;
    default:
        return false;
    }
}

int ApplicationManager::AddEventReceiver(std::function<void(const cadhost::Event&)> receiver) {
    const int id = nextReceiver_++;
    receivers_.emplace(id, std::move(receiver));
    return id;
}

void ApplicationManager::onEvent(const cadhost::Event& event) {
    using cadhost::EventType;
    // Document hooks are the host library's own duty: they run whatever is suppressed.
    if (event.document) {
        const bool part = event.document->type() == cadhost::DocumentType::Part;
        if (event.type == EventType::DocumentOpened && part && hooks_.load)
            (void)hooks_.load(*event.document); // a hook's failure is its own business; loading goes on
        else if (event.type == EventType::SavePre && hooks_.save)
            (void)hooks_.save(*event.document);
        else if (event.type == EventType::SavePost && hooks_.savePost)
            (void)hooks_.savePost(*event.document);
        else if (event.type == EventType::DocumentClosing && hooks_.close)
            hooks_.close(*event.document);
    }
    if (IsSuppressed(event.type)) {
        ++suppressed_;
        return;
    }
    ++forwarded_;
    if (hooks_.notify) {
        if (event.type == EventType::SelectionChanged)
            hooks_.notify(kNotifySelection);
        else if (event.type == EventType::ApplicationDestroying)
            hooks_.notify(kNotifyHostDestroyed);
    }
    std::vector<std::function<void(const cadhost::Event&)>> now;
    for (const auto& [id, receiver] : receivers_)
        now.push_back(receiver);
    for (const auto& receiver : now)
        receiver(event);
}

ScopedAppManager::ScopedAppManager(ApplicationManager& manager) : previous_(TheAppMgr) {
    TheAppMgr = &manager;
}
ScopedAppManager::~ScopedAppManager() {
    TheAppMgr = previous_;
}

IgnoreEvent::IgnoreEvent(int kind) : manager_(TheAppMgr), kind_(kind) {
    if (manager_)
        manager_->PushIgnore(kind_);
}

IgnoreEvent::~IgnoreEvent() {
    if (manager_)
        manager_->PopIgnore(kind_);
}

} // namespace zrl::hostlib
