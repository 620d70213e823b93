// The shim between the system and the headless host (v0): the application manager that hands out the host
// application and keeps the host library's state (current material, base-face flag, date code, event
// suppression), the IgnoreEvent scopes, and the document hooks it calls when the host loads, saves and closes
// documents. The host never mutes itself: the manager decides which host events reach the system's receivers.
#pragma once

#include <functional>
#include <map>

#include "platform/base/Export.h"
#include "platform/cadhost/events/EventBus.h"
#include "platform/text/WStr.h"

namespace zrl::cadhost {
class Application;
class Document;
} // namespace zrl::cadhost

namespace zrl::hostlib {

// Event suppression kinds of IgnoreEvent: 0 suppresses every event; the others map to host events.
constexpr int kIgnoreAll = 0;
constexpr int kIgnoreFeatureChange = 1;  // features added or deleted
constexpr int kIgnoreRegeneration = 2;   // rebuilds
constexpr int kIgnoreDocumentChange = 4; // every change of a document: features, rebuilds, configurations, selection
constexpr int kIgnoreDocumentOpen = 6;   // documents opened or activated

// Event numbers handed to the feature hub's notification hook.
constexpr int kNotifySelection = 1;
constexpr int kNotifyHostDestroyed = 2;

struct DocumentHooks {
    std::function<bool(cadhost::Document&)> load;     // after a part was loaded
    std::function<bool(cadhost::Document&)> save;     // before a document is written
    std::function<bool(cadhost::Document&)> savePost; // after it was written
    std::function<void(cadhost::Document&)> close;    // before it closes
    std::function<void(int)> notify;                  // selection (1) and host destroyed (2)
};

class ZRL_EXPORT ApplicationManager {
public:
    explicit ApplicationManager(cadhost::Application* app);
    ~ApplicationManager();
    ApplicationManager(const ApplicationManager&) = delete;
    ApplicationManager& operator=(const ApplicationManager&) = delete;

    cadhost::Application* GetApp() const { return app_; }
    int GetSWDateCode() const;

    const WStr& GetCurMaterial() const { return material_; }
    void SetCurMaterial(WStr material) { material_ = std::move(material); }
    bool IsExistBaseFace() const { return baseFace_; }
    void SetExistBaseFace(bool exists) { baseFace_ = exists; }
    void SetCurMaterialAndBaseFace(WStr material, bool baseFace);

    void SetIgnorePartRegenEvent(bool ignore) { ignoreRegen_ = ignore; }
    void SetIgnoreNewSelectionEvent(bool ignore) { ignoreSelection_ = ignore; }

    // Suppression counters, changed by IgnoreEvent scopes.
    void PushIgnore(int kind) { ++ignore_[kind]; }
    void PopIgnore(int kind);
    int IgnoreCount(int kind) const;
    // Whether a host event of that type reaches the receivers now.
    bool IsSuppressed(cadhost::EventType type) const;

    // Receivers of the events that are not suppressed, called in the order they were added.
    int AddEventReceiver(std::function<void(const cadhost::Event&)> receiver);
    void RemoveEventReceiver(int id) { receivers_.erase(id); }
    void SetDocumentHooks(DocumentHooks hooks) { hooks_ = std::move(hooks); }

    // Counts for tests: events passed on and events held back.
    int ForwardedCount() const { return forwarded_; }
    int SuppressedCount() const { return suppressed_; }

private:
    void onEvent(const cadhost::Event& event);
    cadhost::Application* app_;
    int subscription_ = 0;
    WStr material_;
    bool baseFace_ = false;
    bool ignoreRegen_ = false;
    bool ignoreSelection_ = false;
    std::map<int, int> ignore_;
    std::map<int, std::function<void(const cadhost::Event&)>> receivers_;
    int nextReceiver_ = 1;
    DocumentHooks hooks_;
    int forwarded_ = 0;
    int suppressed_ = 0;
};

// The process's application manager: set by the driver or a test fixture, null outside the host.
ZRL_EXPORT extern ApplicationManager* TheAppMgr;

// Makes a manager the process's one for its lifetime and restores the previous one afterwards.
class ZRL_EXPORT ScopedAppManager {
public:
    explicit ScopedAppManager(ApplicationManager& manager);
    ~ScopedAppManager();
    ScopedAppManager(const ScopedAppManager&) = delete;
    ScopedAppManager& operator=(const ScopedAppManager&) = delete;

private:
    ApplicationManager* previous_;
};

// Holds back host events of a kind while it lives; scopes nest. Does nothing without an application manager.
class ZRL_EXPORT IgnoreEvent {
public:
    explicit IgnoreEvent(int kind);
    ~IgnoreEvent();
    IgnoreEvent(const IgnoreEvent&) = delete;
    IgnoreEvent& operator=(const IgnoreEvent&) = delete;

private:
    ApplicationManager* manager_;
    int kind_;
};

} // namespace zrl::hostlib
