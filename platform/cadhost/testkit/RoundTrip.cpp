#include "platform/cadhost/testkit/RoundTrip.h"

#include <sstream>

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/text/Utf.h"

namespace zrl::cadhost::testkit {

namespace {

void walk(const std::vector<FeaturePtr>& list, std::uint64_t parent, DocumentSnapshot& s) {
    for (const FeaturePtr& f : list) {
        std::ostringstream line;
        line << parent << " " << f->typeName() << " " << text::ToUtf8(f->name()) << " " << f->hiddenInTree()
             << f->blanked() << " " << f->suppressedConfigurations().size();
        s.features[f->uid()] = line.str();
        walk(f->subFeatures(), f->uid(), s);
    }
}

template <class Map, class Print>
void compare(const char* what, const Map& a, const Map& b, Print print, std::ostringstream& out) {
    for (const auto& [key, value] : a) {
        const auto it = b.find(key);
        if (it == b.end())
            out << what << " " << print(key) << " lost\n";
        else if (!(it->second == value))
            out << what << " " << print(key) << " changed\n";
    }
    for (const auto& [key, value] : b)
        if (a.find(key) == a.end())
            out << what << " " << print(key) << " appeared\n";
}

} // namespace

DocumentSnapshot Snapshot(const Document& document) {
    DocumentSnapshot s;
    for (const auto& [uid, entity] : document.references().live())
        s.ids[uid] = MakeIdBytes(entity->kind(), document.references().stamp(), uid);
    walk(document.topLevelFeatures(), 0, s);
    for (const AttributeInstancePtr& a : document.attributes()) {
        std::ostringstream line;
        const FeaturePtr f = a->feature();
        line << text::ToUtf8(a->definitionObject()->name()) << " owner " << a->ownerUid() << " feature "
             << (f ? f->uid() : 0) << " all " << a->allConfigurations() << " " << text::ToUtf8(a->configuration());
        s.attributes[a->nameText()] = line.str();
        s.values[a->nameText()] = a->slots();
    }
    s.streams = document.streams().all();
    if (const auto* part = dynamic_cast<const PartDocument*>(&document)) {
        s.names = part->entityNames();
        s.appearances = part->appearances();
    }
    s.configurations = document.configurations().names();
    s.activeConfiguration = document.configurations().active();
    s.properties = document.customProperties().all();
    s.retired.assign(document.references().retired().begin(), document.references().retired().end());
    return s;
}

std::string Differences(const DocumentSnapshot& a, const DocumentSnapshot& b) {
    std::ostringstream out;
    const auto number = [](std::uint64_t v) { return std::to_string(v); };
    const auto wide = [](const WStr& v) { return text::ToUtf8(v); };
    compare("id", a.ids, b.ids, number, out);
    compare("feature", a.features, b.features, number, out);
    compare("attribute", a.attributes, b.attributes, wide, out);
    compare("values of", a.values, b.values, wide, out);
    compare("stream", a.streams, b.streams, wide, out);
    compare("name of", a.names, b.names, number, out);
    compare("appearance of", a.appearances, b.appearances, number, out);
    compare("properties of", a.properties, b.properties, wide, out);
    if (a.configurations != b.configurations || a.activeConfiguration != b.activeConfiguration)
        out << "configurations changed\n";
    if (a.retired != b.retired)
        out << "retired ids changed\n";
    return out.str();
}

DocumentPtr SaveReload(Application& app, const DocumentPtr& document, const std::filesystem::path& file) {
    const DocumentSnapshot before = Snapshot(*document);
    const Result<bool> saved = document->saveAs(file);
    if (!saved.ok() || !saved.value)
        return nullptr;
    const Result<bool> closed = app.closeDocument(document);
    if (!closed.ok() || !closed.value)
        return nullptr;
    const Result<DocumentPtr> opened = app.openDocument(file);
    if (!opened.ok() || !opened.value)
        return nullptr;
    for (const auto& [uid, bytes] : before.ids) {
        int error = kIdResolved;
        const EntityPtr e = opened.value->references().resolve(bytes, error);
        if (error != kIdResolved || !e || e->uid() != uid)
            return nullptr;
    }
    return opened.value;
}

} // namespace zrl::cadhost::testkit
