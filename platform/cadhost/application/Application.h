// The headless CAD host's application: the open documents in opening order and the active one, preferences by
// number, the revision text and date code, the attribute definition table, the event bus, and the fault plan
// and call journal through which every host operation runs.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/base/Export.h"
#include "platform/cadhost/application/MathUtility.h"
#include "platform/cadhost/attributes/AttributeDefinition.h"
#include "platform/cadhost/base/Handles.h"
#include "platform/cadhost/base/Status.h"
#include "platform/cadhost/diagnostics/CallJournal.h"
#include "platform/cadhost/diagnostics/FaultPlan.h"
#include "platform/cadhost/events/EventBus.h"
#include "platform/text/WStr.h"

namespace zrl::cadhost {

class ZRL_EXPORT Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    FaultPlan& faults() { return faults_; }
    CallJournal& journal() { return journal_; }
    EventBus& events() { return events_; }

    // One host call: counts it in the fault plan, records it with its detail and the injected status, and
    // tells the caller what the plan wants (nothing, a failure status, or a null answer).
    FaultPlan::Fault enter(const std::string& operation, const std::string& detail = {});

    // Documents.
    PartDocumentPtr newPart(const WStr& title = {});
    Result<DocumentPtr> newDocument(DocumentType type, const WStr& title = {});
    // A part document with one body per solid or shell of the STEP file, in metres.
    Result<PartDocumentPtr> importStep(const std::filesystem::path& path);
    // A document saved by this host; status kUnreadable for a truncated, damaged or foreign file.
    Result<DocumentPtr> openDocument(const std::filesystem::path& path);
    Result<bool> closeDocument(const DocumentPtr& document);
    const std::vector<DocumentPtr>& documents() const { return documents_; }
    DocumentPtr activeDocument() const { return active_.lock(); }
    // Activates the open document of that title, with or without the type's extension (compared without case).
    Result<DocumentPtr> activateDocument(const WStr& title, bool silent);
    // Whether saved titles keep the file's extension.
    bool titleKeepsExtension = false;
    // The title extension of a document type (compared without case when titles are matched); none at first.
    void setTitleExtension(DocumentType type, WStr extension) { extensions_[static_cast<int>(type)] = extension; }
    WStr titleExtension(DocumentType type) const;

    // Preferences by number.
    bool toggle(int number) const;
    void setToggle(int number, bool value) { toggles_[number] = value; }
    int integerPreference(int number) const;
    void setIntegerPreference(int number, int value) { integers_[number] = value; }
    double doublePreference(int number) const;
    void setDoublePreference(int number, double value) { doubles_[number] = value; }
    WStr stringPreference(int number) const;
    void setStringPreference(int number, WStr value) { strings_[number] = std::move(value); }

    // Revision number "%d.%d.%d" and date code; settable values.
    Result<std::string> revisionNumber();
    void setRevisionNumber(std::string revision) { revision_ = std::move(revision); }
    int dateCode() const { return dateCode_; }
    void setDateCode(int code) { dateCode_ = code; }

    // The math utility; null (status 0) when the fault plan says so.
    Result<MathUtility*> mathUtility();

    // Attribute definitions.
    Result<AttributeDefinitionPtr> defineAttribute(const WStr& name);
    AttributeDefinitionTable& attributeDefinitions() { return definitions_; }

    // Adds a document made elsewhere (a loaded file) to the open documents and activates it.
    void adopt(const DocumentPtr& document, int openedEventType);

private:
    WStr nextTitle(DocumentType type);
    FaultPlan faults_;
    CallJournal journal_;
    EventBus events_;
    std::vector<DocumentPtr> documents_;
    std::weak_ptr<Document> active_;
    std::map<int, int> newCounts_;
    std::map<int, bool> toggles_;
    std::map<int, int> integers_;
    std::map<int, double> doubles_;
    std::map<int, WStr> strings_;
    std::string revision_ = "16.0.0";
    int dateCode_ = 2000104;
    AttributeDefinitionTable definitions_;
    std::map<int, WStr> extensions_;
    MathUtility math_{*this};
};

} // namespace zrl::cadhost
