#include "platform/cadhost/application/Application.h"

#include <algorithm>

#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/persistence/DocumentFile.h"
#include "platform/cadhost/persistence/StepImport.h"
#include "platform/text/Str.h"
#include "platform/text/Utf.h"

namespace zrl::cadhost {

namespace {

template <class T> Result<T> refused(const FaultPlan::Fault& fault) {
    return Result<T>::failure(fault.status);
}

} // namespace

Application::Application() : events_(journal_) {}

Application::~Application() {
    events_.raise({EventType::ApplicationDestroying, nullptr, {}});
    for (const DocumentPtr& doc : documents_)
        doc->markClosed();
}

FaultPlan::Fault Application::enter(const std::string& operation, const std::string& detail) {
    const FaultPlan::Fault fault = faults_.check(operation);
    journal_.record(operation, detail, fault.status);
    return fault;
}

WStr Application::nextTitle(DocumentType type) {
    const int n = ++newCounts_[static_cast<int>(type)];
    const char* base = type == DocumentType::Part ? "Part" : type == DocumentType::Assembly ? "Assem" : "Draw";
    return text::FromUtf8(base + std::to_string(n));
}

void Application::adopt(const DocumentPtr& document, int openedEventType) {
    documents_.push_back(document);
    active_ = document;
    events_.raise({static_cast<EventType>(openedEventType), document.get(), document->title()});
    events_.raise({EventType::DocumentActivated, document.get(), document->title()});
}

PartDocumentPtr Application::newPart(const WStr& title) {
    auto part = std::make_shared<PartDocument>(*this, title.empty() ? nextTitle(DocumentType::Part) : title);
    part->setQuiet(true);
    part->addOriginPlanes();
    part->setQuiet(false);
    adopt(part, static_cast<int>(EventType::DocumentNew));
    return part;
}

Result<DocumentPtr> Application::newDocument(DocumentType type, const WStr& title) {
    const auto fault = enter("app.newDocument", std::to_string(static_cast<int>(type)));
    if (fault.failed())
        return refused<DocumentPtr>(fault);
    if (fault.null())
        return Ok<DocumentPtr>(nullptr);
    if (type == DocumentType::Part)
        return Ok<DocumentPtr>(newPart(title));
    if (type == DocumentType::None)
        return Result<DocumentPtr>::failure(kBadArgument);
    auto doc = std::make_shared<Document>(*this, type, title.empty() ? nextTitle(type) : title);
    adopt(doc, static_cast<int>(EventType::DocumentNew));
    return Ok<DocumentPtr>(doc);
}

Result<PartDocumentPtr> Application::importStep(const std::filesystem::path& path) {
    const auto fault = enter("app.importStep", path.string());
    if (fault.failed())
        return refused<PartDocumentPtr>(fault);
    if (fault.null())
        return Ok<PartDocumentPtr>(nullptr);
    const StepBodies read = ReadStepBodies(path);
    if (!read.error.empty())
        return Result<PartDocumentPtr>::failure(kUnreadable);
    auto part = std::make_shared<PartDocument>(*this, text::FromUtf8(path.stem().string()));
    part->setQuiet(true);
    part->addOriginPlanes();
    for (const TopoDS_Shape& shape : read.shapes) {
        const Result<BodyPtr> body = part->addBody(shape);
        if (!body.ok() || !body.value)
            return Result<PartDocumentPtr>::failure(body.ok() ? kFailed : body.status);
    }
    part->setQuiet(false);
    adopt(part, static_cast<int>(EventType::DocumentOpened));
    return Ok(part);
}

Result<DocumentPtr> Application::openDocument(const std::filesystem::path& path) {
    const auto fault = enter("app.openDocument", path.string());
    if (fault.failed())
        return refused<DocumentPtr>(fault);
    if (fault.null())
        return Ok<DocumentPtr>(nullptr);
    Result<DocumentPtr> read = DocumentFile::Read(*this, path);
    if (!read.ok())
        return read;
    adopt(read.value, static_cast<int>(EventType::DocumentOpened));
    return read;
}

Result<bool> Application::closeDocument(const DocumentPtr& document) {
    const auto fault = enter("app.closeDocument", document ? text::ToUtf8(document->title()) : "null");
    if (fault.failed())
        return refused<bool>(fault);
    const auto it = std::find(documents_.begin(), documents_.end(), document);
    if (fault.null() || it == documents_.end())
        return Ok(false);
    events_.raise({EventType::DocumentClosing, document.get(), document->title()});
    documents_.erase(it);
    document->markClosed();
    if (active_.lock() == document) {
        active_.reset();
        if (!documents_.empty()) {
            active_ = documents_.back();
            events_.raise({EventType::DocumentActivated, documents_.back().get(), documents_.back()->title()});
        }
    }
    return Ok(true);
}

WStr Application::titleExtension(DocumentType type) const {
    const auto it = extensions_.find(static_cast<int>(type));
    return it == extensions_.end() ? WStr() : it->second;
}

Result<DocumentPtr> Application::activateDocument(const WStr& title, bool silent) {
    const auto fault = enter("app.activateDocument", text::ToUtf8(title) + (silent ? " silent" : ""));
    if (fault.failed())
        return refused<DocumentPtr>(fault);
    if (fault.null())
        return Ok<DocumentPtr>(nullptr);
    const auto bare = [&](const DocumentPtr& doc, const WStr& t) {
        const WStr ext = titleExtension(doc->type());
        if (!ext.empty() && t.size() > ext.size() &&
            text::EqualNoCase(std::u16string_view(t).substr(t.size() - ext.size()), ext))
            return t.substr(0, t.size() - ext.size());
        return t;
    };
    for (const DocumentPtr& doc : documents_) {
        if (text::EqualNoCase(bare(doc, doc->title()), bare(doc, title))) {
            active_ = doc;
            events_.raise({EventType::DocumentActivated, doc.get(), doc->title()});
            return Ok(doc);
        }
    }
    return Result<DocumentPtr>::failure(kNotFound);
}

bool Application::toggle(int number) const {
    const auto it = toggles_.find(number);
    return it != toggles_.end() && it->second;
}

int Application::integerPreference(int number) const {
    const auto it = integers_.find(number);
    return it == integers_.end() ? 0 : it->second;
}

double Application::doublePreference(int number) const {
    const auto it = doubles_.find(number);
    return it == doubles_.end() ? 0.0 : it->second;
}

WStr Application::stringPreference(int number) const {
    const auto it = strings_.find(number);
    return it == strings_.end() ? WStr() : it->second;
}

Result<std::string> Application::revisionNumber() {
    const auto fault = enter("app.revisionNumber");
    if (fault.failed())
        return refused<std::string>(fault);
    return Ok(fault.null() ? std::string() : revision_);
}

Result<MathUtility*> Application::mathUtility() {
    const auto fault = enter("app.mathUtility");
    if (fault.failed())
        return refused<MathUtility*>(fault);
    return Ok<MathUtility*>(fault.null() ? nullptr : &math_);
}

Result<AttributeDefinitionPtr> Application::defineAttribute(const WStr& name) {
    const auto fault = enter("app.defineAttribute", text::ToUtf8(name));
    if (fault.failed())
        return refused<AttributeDefinitionPtr>(fault);
    if (fault.null() || name.empty())
        return Ok<AttributeDefinitionPtr>(nullptr);
    return Ok(std::make_shared<AttributeDefinition>(this, name));
}

} // namespace zrl::cadhost
