#include "platform/cadhost/persistence/DocumentFile.h"

#include <BinTools.hxx>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

#include "platform/cadhost/KernelMessages.h"
#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/attributes/AttributeInstance.h"
#include "platform/cadhost/base/KernelGuard.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/persistence/ShapeStream.h"
#include "platform/cadhost/topology/Body.h"
#include "platform/core/ByteReader.h"
#include "platform/core/ByteWriter.h"
#include "platform/text/Utf.h"

namespace zrl::cadhost {

namespace {

constexpr char kMagic[6] = {'C', 'H', 'D', 'O', 'C', '\0'};
constexpr std::uint16_t kFormatVersion = 1;
constexpr std::size_t kHeaderSize = 6 + 2 + 1 + 8;
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

std::uint64_t checksum(const std::uint8_t* data, std::size_t size) {
    std::uint64_t h = kFnvOffset;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= kFnvPrime;
    }
    return h;
}

// ---- writing ----

void putText(core::ByteWriter& w, const WStr& text) {
    w.WriteU32(static_cast<std::uint32_t>(text.size()));
    for (const char16_t c : text)
        w.WriteU16(c);
}

void putAscii(core::ByteWriter& w, const std::string& text) {
    w.WriteU32(static_cast<std::uint32_t>(text.size()));
    w.WriteBytes(text.data(), text.size());
}

void putRaw(core::ByteWriter& w, const RawValue& v) {
    for (const std::uint64_t b : v.bits)
        w.WriteU64(b);
    putText(w, v.text);
}

void putChunk(core::ByteWriter& out, const char (&tag)[5], const core::ByteWriter& body) {
    out.WriteBytes(tag, 4);
    out.WriteU32(0); // chunk name: unused by this version
    out.WriteU64(body.Size());
    out.WriteBytes(body.Bytes().data(), body.Size());
}

void putFeatures(core::ByteWriter& w, const std::vector<FeaturePtr>& list) {
    w.WriteU32(static_cast<std::uint32_t>(list.size()));
    for (const FeaturePtr& f : list) {
        w.WriteU64(f->uid());
        putAscii(w, f->typeName());
        putText(w, f->name());
        w.WriteU8(f->hiddenInTree() ? 1 : 0);
        w.WriteU8(f->blanked() ? 1 : 0);
        w.WriteU32(static_cast<std::uint32_t>(f->suppressedConfigurations().size()));
        for (const WStr& c : f->suppressedConfigurations())
            putText(w, c);
        if (f->attribute()) {
            w.WriteU8(1);
        } else if (const BodyPtr b = f->body()) {
            w.WriteU8(2);
            w.WriteU64(b->uid());
        } else if (const SketchPtr s = f->sketch()) {
            w.WriteU8(3);
            w.WriteU64(s->uid());
            w.WriteU8(s->is3D() ? 1 : 0);
            w.WriteI32(s->ordinal());
            w.WriteI32(s->nextNumber());
            w.WriteU32(static_cast<std::uint32_t>(s->segmentList().size()));
            for (const SketchSegmentPtr& seg : s->segmentList()) {
                w.WriteU64(seg->uid());
                w.WriteI32(seg->typeCode());
                w.WriteI32(seg->idPair()[0]);
                w.WriteI32(seg->idPair()[1]);
            }
            w.WriteU32(static_cast<std::uint32_t>(s->pointList().size()));
            for (const SketchPointPtr& p : s->pointList()) {
                w.WriteU64(p->uid());
                w.WriteI32(p->idPair()[0]);
                w.WriteI32(p->idPair()[1]);
            }
        } else {
            w.WriteU8(0);
        }
        putFeatures(w, f->subFeatures());
    }
}

void putAppearance(core::ByteWriter& w, const Appearance& a) {
    for (const double v : a)
        w.WriteF64(v);
}

std::vector<std::uint8_t> serialise(const Document& doc) {
    core::ByteWriter out;
    out.WriteBytes(kMagic, sizeof kMagic);
    out.WriteU16(kFormatVersion);
    out.WriteU8(static_cast<std::uint8_t>(doc.type()));
    out.WriteU64(doc.uidCounter());

    core::ByteWriter info;
    putText(info, doc.title());
    info.WriteI32(doc.blockingState());
    const auto* part = dynamic_cast<const PartDocument*>(&doc);
    putText(info, part ? part->materialName() : WStr());
    info.WriteU32(doc.references().stamp());
    putChunk(out, "INFO", info);

    core::ByteWriter conf;
    conf.WriteU32(static_cast<std::uint32_t>(doc.configurations().names().size()));
    for (const WStr& n : doc.configurations().names())
        putText(conf, n);
    putText(conf, doc.configurations().active());
    putChunk(out, "CONF", conf);

    core::ByteWriter prop;
    prop.WriteU32(static_cast<std::uint32_t>(doc.customProperties().all().size()));
    for (const auto& [config, list] : doc.customProperties().all()) {
        putText(prop, config);
        prop.WriteU32(static_cast<std::uint32_t>(list.size()));
        for (const auto& p : list) {
            putText(prop, p.name);
            prop.WriteI32(p.type);
            putText(prop, p.value);
        }
    }
    putChunk(out, "PROP", prop);

    if (part) {
        for (const BodyPtr& b : part->bodies()) {
            core::ByteWriter body;
            body.WriteU64(b->uid());
            body.WriteI32(b->bodyType());
            body.WriteU8(b->visible() ? 1 : 0);
            putText(body, b->name());
            const std::vector<std::uint64_t> uids = b->indexUids();
            body.WriteU32(static_cast<std::uint32_t>(uids.size()));
            for (const std::uint64_t u : uids)
                body.WriteU64(u);
            std::ostringstream shape(std::ios::binary);
            BinTools::Write(b->shape(), shape);
            const std::string bytes = shape.str();
            body.WriteU64(bytes.size());
            body.WriteBytes(bytes.data(), bytes.size());
            putChunk(out, "BODY", body);
        }
    }

    core::ByteWriter tree;
    putFeatures(tree, doc.topLevelFeatures());
    putChunk(out, "FTRE", tree);

    core::ByteWriter attr;
    attr.WriteU32(static_cast<std::uint32_t>(doc.attributes().size()));
    for (const AttributeInstancePtr& a : doc.attributes()) {
        const FeaturePtr f = a->feature();
        attr.WriteU64(f ? f->uid() : 0);
        putText(attr, a->definitionObject()->name());
        putText(attr, a->nameText());
        attr.WriteU64(a->ownerUid());
        attr.WriteU8(a->hidden() ? 1 : 0);
        attr.WriteU8(a->allConfigurations() ? 1 : 0);
        putText(attr, a->configuration());
        const auto& params = a->definitionObject()->parameters();
        attr.WriteU32(static_cast<std::uint32_t>(params.size()));
        for (std::size_t i = 0; i < params.size(); ++i) {
            putText(attr, params[i].name);
            attr.WriteU8(static_cast<std::uint8_t>(params[i].type));
            attr.WriteU64(params[i].defaultBits);
            attr.WriteI32(params[i].options);
            const ParameterSlot& slot = a->slots()[i];
            attr.WriteU8(slot.all ? 1 : 0);
            if (slot.all)
                putRaw(attr, *slot.all);
            attr.WriteU32(static_cast<std::uint32_t>(slot.perConfiguration.size()));
            for (const auto& [config, value] : slot.perConfiguration) {
                putText(attr, config);
                putRaw(attr, value);
            }
        }
    }
    putChunk(out, "ATTR", attr);

    if (part) {
        core::ByteWriter appr;
        appr.WriteU8(part->documentAppearance() ? 1 : 0);
        if (part->documentAppearance())
            putAppearance(appr, *part->documentAppearance());
        appr.WriteU32(static_cast<std::uint32_t>(part->appearances().size()));
        for (const auto& [uid, values] : part->appearances()) {
            appr.WriteU64(uid);
            putAppearance(appr, values);
        }
        putChunk(out, "APPR", appr);

        core::ByteWriter names;
        names.WriteU32(static_cast<std::uint32_t>(part->entityNames().size()));
        for (const auto& [uid, name] : part->entityNames()) {
            names.WriteU64(uid);
            putText(names, name);
        }
        putChunk(out, "NAME", names);
    }

    for (const auto& [name, bytes] : doc.streams().all()) {
        core::ByteWriter strm;
        putText(strm, name);
        strm.WriteU64(bytes.size());
        strm.WriteBytes(bytes.data(), bytes.size());
        putChunk(out, "STRM", strm);
    }

    core::ByteWriter retd;
    retd.WriteU32(static_cast<std::uint32_t>(doc.references().retired().size()));
    for (const std::uint64_t uid : doc.references().retired())
        retd.WriteU64(uid);
    putChunk(out, "RETD", retd);

    core::ByteWriter end;
    end.WriteU64(checksum(out.Bytes().data(), out.Size()));
    putChunk(out, "END ", end);
    return out.Take();
}

// ---- reading ----

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : r_(data, size) {}
    core::ByteReader& raw() { return r_; }
    bool text(WStr& out) {
        std::uint32_t n = 0;
        if (!r_.ReadU32(n) || n > r_.Remaining() / 2)
            return fail();
        out.resize(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            std::uint16_t c = 0;
            (void)r_.ReadU16(c); // the length was checked above
            out[i] = static_cast<char16_t>(c);
        }
        return true;
    }
    bool ascii(std::string& out) {
        std::uint32_t n = 0;
        if (!r_.ReadU32(n) || n > r_.Remaining())
            return fail();
        out.resize(n);
        return r_.ReadBytes(out.data(), n) || fail();
    }
    bool count(std::uint32_t& n, std::size_t minItemSize) {
        if (!r_.ReadU32(n) || (minItemSize && n > r_.Remaining() / minItemSize))
            return fail();
        return true;
    }
    bool u8(std::uint8_t& v) { return r_.ReadU8(v) || fail(); }
    bool i32(std::int32_t& v) { return r_.ReadI32(v) || fail(); }
    bool u64(std::uint64_t& v) { return r_.ReadU64(v) || fail(); }
    bool f64(double& v) { return r_.ReadF64(v) || fail(); }
    bool raw(RawValue& v) {
        for (std::uint64_t& b : v.bits)
            if (!u64(b))
                return false;
        return text(v.text);
    }
    bool atEnd() const { return r_.Remaining() == 0; }

private:
    bool fail() { return false; }
    core::ByteReader r_;
};

struct Loader {
    Application& app;
    DocumentPtr doc;
    PartDocument* part = nullptr;

    bool info(Reader& r) {
        WStr title, material;
        std::int32_t blocking = 0;
        std::uint32_t stamp = 0;
        if (!r.text(title) || !r.i32(blocking) || !r.text(material) || !r.raw().ReadU32(stamp) || stamp == 0)
            return false;
        doc->references().setStamp(stamp);
        doc->restoreState(doc->uidCounter(), blocking, title, doc->pathName());
        if (part)
            part->setMaterialName(material);
        return true;
    }
    bool conf(Reader& r) {
        std::uint32_t n = 0;
        if (!r.count(n, 4))
            return false;
        std::vector<WStr> names(n);
        for (WStr& name : names)
            if (!r.text(name) || name.empty())
                return false;
        WStr active;
        if (!r.text(active) || names.empty() || std::find(names.begin(), names.end(), active) == names.end())
            return false;
        doc->restoreConfigurations(std::move(names), std::move(active));
        return true;
    }
    bool prop(Reader& r) {
        std::uint32_t configs = 0;
        if (!r.count(configs, 8))
            return false;
        for (std::uint32_t c = 0; c < configs; ++c) {
            WStr config;
            std::uint32_t n = 0;
            if (!r.text(config) || !r.count(n, 12))
                return false;
            for (std::uint32_t i = 0; i < n; ++i) {
                WStr name, value;
                std::int32_t type = 0;
                if (!r.text(name) || !r.i32(type) || !r.text(value))
                    return false;
                if (!doc->customProperties().add(config, name, type, value))
                    return false;
            }
        }
        return true;
    }
    bool body(Reader& r) {
        std::uint64_t uid = 0, shapeSize = 0;
        std::int32_t type = 0;
        std::uint8_t visible = 0;
        WStr name;
        std::uint32_t n = 0;
        if (!part || !r.u64(uid) || !r.i32(type) || !r.u8(visible) || !r.text(name) || !r.count(n, 8))
            return false;
        std::vector<std::uint64_t> uids(n);
        for (std::uint64_t& u : uids)
            if (!r.u64(u) || u == 0 || u > doc->uidCounter())
                return false;
        if (!r.u64(shapeSize) || shapeSize > r.raw().Remaining())
            return false;
        std::string bytes(shapeSize, '\0');
        if (!r.raw().ReadBytes(bytes.data(), bytes.size()))
            return false;
        TopoDS_Shape shape;
        std::string reason;
        if (!ReadShapeStream(bytes, shape, reason))
            return false;
        if (!fresh(uid))
            return false;
        BodyPtr b = part->restoreBody(uid, shape, type, uids);
        // The stored uids must name exactly the body's faces, edges, vertices and loops.
        if (b->indexUids() != uids)
            return false;
        b->setVisible(visible != 0);
        b->setName(name);
        return true;
    }
    bool features(Reader& r, const FeaturePtr& parent, int depth) {
        constexpr int kMaxDepth = 64;
        std::uint32_t n = 0;
        if (depth > kMaxDepth || !r.count(n, 8))
            return false;
        for (std::uint32_t i = 0; i < n; ++i) {
            std::uint64_t uid = 0;
            std::string type;
            WStr name;
            std::uint8_t hidden = 0, blanked = 0, payload = 0;
            std::uint32_t nsup = 0;
            if (!r.u64(uid) || !r.ascii(type) || !r.text(name) || !r.u8(hidden) || !r.u8(blanked) || !r.count(nsup, 4))
                return false;
            if (uid == 0 || uid > doc->uidCounter() || doc->references().find(uid))
                return false;
            FeaturePtr f = doc->addFeature(type, name, parent, uid);
            f->rename(name);
            f->setHiddenFlag(hidden != 0);
            f->setBlanked(blanked != 0);
            for (std::uint32_t s = 0; s < nsup; ++s) {
                WStr config;
                if (!r.text(config))
                    return false;
                f->setSuppressed(config, true);
            }
            if (!r.u8(payload))
                return false;
            if (payload == 2) {
                std::uint64_t bodyUid = 0;
                if (!r.u64(bodyUid))
                    return false;
                const EntityPtr e = doc->references().find(bodyUid);
                if (!e || !e->asBody())
                    return false;
                doc->linkBody(f, e->asBody());
            } else if (payload == 3) {
                std::uint64_t sketchUid = 0;
                std::uint8_t is3D = 0;
                std::int32_t ordinal = 0, next = 0;
                if (!r.u64(sketchUid) || !r.u8(is3D) || !r.i32(ordinal) || !r.i32(next) || !fresh(sketchUid))
                    return false;
                const SketchPtr sketch = doc->linkSketch(f, sketchUid, is3D != 0, ordinal);
                if (!sketchItems(r, sketch, next))
                    return false;
            } else if (payload > 3) {
                return false;
            }
            if (!features(r, f, depth + 1))
                return false;
        }
        return true;
    }
    // A uid the file may give to a new object: within the counter and not taken.
    bool fresh(std::uint64_t uid) const { return uid != 0 && uid <= doc->uidCounter() && !doc->references().find(uid); }
    bool sketchItems(Reader& r, const SketchPtr& sketch, int next) {
        std::uint32_t n = 0;
        std::vector<SketchSegmentPtr> segments;
        std::vector<SketchPointPtr> points;
        if (!r.count(n, 20))
            return false;
        for (std::uint32_t i = 0; i < n; ++i) {
            std::uint64_t uid = 0;
            std::int32_t type = 0, a = 0, b = 0;
            if (!r.u64(uid) || !r.i32(type) || !r.i32(a) || !r.i32(b) || !fresh(uid))
                return false;
            segments.push_back(std::make_shared<SketchSegment>(doc, uid, sketch, IdPair{a, b}, type));
            doc->registerEntity(segments.back());
        }
        if (!r.count(n, 16))
            return false;
        for (std::uint32_t i = 0; i < n; ++i) {
            std::uint64_t uid = 0;
            std::int32_t a = 0, b = 0;
            if (!r.u64(uid) || !r.i32(a) || !r.i32(b) || !fresh(uid))
                return false;
            points.push_back(std::make_shared<SketchPoint>(doc, uid, sketch, IdPair{a, b}));
            doc->registerEntity(points.back());
        }
        sketch->restoreItems(std::move(segments), std::move(points), next);
        return true;
    }
    bool attributes(Reader& r) {
        std::uint32_t n = 0;
        if (!r.count(n, 8))
            return false;
        for (std::uint32_t i = 0; i < n; ++i) {
            std::uint64_t featureUid = 0, ownerUid = 0;
            WStr defName, name, config;
            std::uint8_t hidden = 0, all = 0;
            std::uint32_t nparams = 0;
            if (!r.u64(featureUid) || !r.text(defName) || !r.text(name) || !r.u64(ownerUid) || !r.u8(hidden) ||
                !r.u8(all) || !r.text(config) || !r.count(nparams, 4))
                return false;
            std::vector<ParameterSpec> specs(nparams);
            std::vector<ParameterSlot> slots(nparams);
            for (std::uint32_t p = 0; p < nparams; ++p) {
                std::uint8_t type = 0, hasAll = 0;
                std::int32_t options = 0;
                std::uint32_t overrides = 0;
                if (!r.text(specs[p].name) || !r.u8(type) || !r.u64(specs[p].defaultBits) || !r.i32(options) ||
                    !r.u8(hasAll))
                    return false;
                if (type != 0 && type != 1 && type != 3)
                    return false;
                specs[p].type = static_cast<ParameterType>(type);
                specs[p].options = options;
                if (hasAll) {
                    RawValue v;
                    if (!r.raw(v))
                        return false;
                    slots[p].all = v;
                }
                if (!r.count(overrides, 28))
                    return false;
                for (std::uint32_t o = 0; o < overrides; ++o) {
                    WStr c;
                    RawValue v;
                    if (!r.text(c) || !r.raw(v))
                        return false;
                    slots[p].perConfiguration[c] = v;
                }
            }
            // Instances find their definition by name; the stored parameters are matched by name, so a
            // definition registered with the same parameters reads the values back.
            AttributeDefinitionPtr def = app.attributeDefinitions().find(defName);
            if (!def || def->parameters().size() != specs.size()) {
                def = AttributeDefinition::Detached(defName, specs);
            } else {
                for (std::size_t p = 0; p < specs.size(); ++p)
                    if (def->parameters()[p].name != specs[p].name || def->parameters()[p].type != specs[p].type)
                        def = AttributeDefinition::Detached(defName, specs);
            }
            AttributeInstancePtr a =
                doc->restoreAttribute(def, name, ownerUid, hidden != 0, all != 0, config, featureUid);
            if (!a)
                return false;
            a->mutableSlots() = std::move(slots);
        }
        return true;
    }
    bool appearance(Reader& r) {
        if (!part)
            return false;
        std::uint8_t hasDoc = 0;
        Appearance a{};
        if (!r.u8(hasDoc))
            return false;
        if (hasDoc) {
            for (double& v : a)
                if (!r.f64(v))
                    return false;
            part->restoreDocumentAppearance(a);
        }
        std::uint32_t n = 0;
        if (!r.count(n, 80))
            return false;
        for (std::uint32_t i = 0; i < n; ++i) {
            std::uint64_t uid = 0;
            if (!r.u64(uid))
                return false;
            for (double& v : a)
                if (!r.f64(v))
                    return false;
            part->restoreAppearance(uid, a);
        }
        return true;
    }
    bool names(Reader& r) {
        std::uint32_t n = 0;
        if (!part || !r.count(n, 12))
            return false;
        for (std::uint32_t i = 0; i < n; ++i) {
            std::uint64_t uid = 0;
            WStr name;
            if (!r.u64(uid) || !r.text(name))
                return false;
            part->restoreEntityName(uid, std::move(name));
        }
        return true;
    }
    bool stream(Reader& r) {
        WStr name;
        std::uint64_t size = 0;
        if (!r.text(name) || !StreamStore::validName(name) || !r.u64(size) || size > r.raw().Remaining())
            return false;
        std::vector<std::uint8_t> bytes(size);
        if (!r.raw().ReadBytes(bytes.data(), bytes.size()))
            return false;
        doc->mutableStreams().write(name, std::move(bytes));
        return true;
    }
    bool retired(Reader& r) {
        std::uint32_t n = 0;
        if (!r.count(n, 8))
            return false;
        for (std::uint32_t i = 0; i < n; ++i) {
            std::uint64_t uid = 0;
            // Only a uid no object holds can be retired.
            if (!r.u64(uid) || !fresh(uid))
                return false;
            // A retired uid is remembered as such: register a placeholder and retire it at once.
            doc->registerEntity(std::make_shared<Entity>(doc, uid, EntityKind::Feature));
            doc->retire(uid);
        }
        return true;
    }
};

constexpr std::size_t kChunkHead = 4 + 4 + 8;
constexpr std::size_t kEndChunk = kChunkHead + 8;

// The file ends with the end chunk, whose checksum covers every byte before it.
bool checksumHolds(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < kHeaderSize + kEndChunk)
        return false;
    const std::size_t at = bytes.size() - kEndChunk;
    if (std::memcmp(bytes.data() + at, "END ", 4) != 0)
        return false;
    core::ByteReader r(bytes.data() + at + 4, kEndChunk - 4);
    std::uint32_t nameSize = 1;
    std::uint64_t size = 0, stored = 0;
    if (!r.ReadU32(nameSize) || !r.ReadU64(size) || !r.ReadU64(stored) || nameSize != 0 || size != 8)
        return false;
    return stored == checksum(bytes.data(), at);
}

bool parse(Application& app, const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path,
           DocumentPtr& out) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return false;
    core::ByteReader header(bytes.data() + sizeof kMagic, kHeaderSize - sizeof kMagic);
    std::uint16_t version = 0;
    std::uint8_t type = 0;
    std::uint64_t uidCounter = 0;
    if (!header.ReadU16(version) || !header.ReadU8(type) || !header.ReadU64(uidCounter) || version != kFormatVersion)
        return false;
    if (type < static_cast<int>(DocumentType::Part) || type > static_cast<int>(DocumentType::Drawing))
        return false;
    const auto docType = static_cast<DocumentType>(type);
    DocumentPtr doc = docType == DocumentType::Part
                          ? std::static_pointer_cast<Document>(std::make_shared<PartDocument>(app, WStr()))
                          : std::make_shared<Document>(app, docType, WStr());
    doc->setQuiet(true);
    doc->restoreState(uidCounter, 0, WStr(), path);
    Loader loader{app, doc, dynamic_cast<PartDocument*>(doc.get())};

    // The checksum is checked before any chunk is read: the shape reader must never see damaged bytes.
    if (!checksumHolds(bytes))
        return false;
    std::size_t at = kHeaderSize;
    bool ended = false;
    while (at < bytes.size() && !ended) {
        if (bytes.size() - at < kChunkHead)
            return false;
        const std::string tag(reinterpret_cast<const char*>(bytes.data() + at), 4);
        core::ByteReader head(bytes.data() + at + 4, kChunkHead - 4);
        std::uint32_t nameSize = 0;
        std::uint64_t size = 0;
        (void)head.ReadU32(nameSize); // the head's size was checked above
        (void)head.ReadU64(size);
        const std::size_t start = at + kChunkHead;
        if (nameSize != 0 || size > bytes.size() - start)
            return false;
        Reader r(bytes.data() + start, size);
        bool ok = false;
        if (tag == "INFO")
            ok = loader.info(r);
        else if (tag == "CONF")
            ok = loader.conf(r);
        else if (tag == "PROP")
            ok = loader.prop(r);
        else if (tag == "BODY")
            ok = loader.body(r);
        else if (tag == "FTRE")
            ok = loader.features(r, nullptr, 0);
        else if (tag == "ATTR")
            ok = loader.attributes(r);
        else if (tag == "APPR")
            ok = loader.appearance(r);
        else if (tag == "NAME")
            ok = loader.names(r);
        else if (tag == "STRM")
            ok = loader.stream(r);
        else if (tag == "RETD")
            ok = loader.retired(r);
        else if (tag == "END ") {
            std::uint64_t stored = 0;
            ok = r.u64(stored) && stored == checksum(bytes.data(), at);
            ended = true;
        }
        if (!ok || !r.atEnd())
            return false;
        at = start + size;
    }
    if (!ended || at != bytes.size())
        return false;
    doc->setQuiet(false);
    doc->setTitle(text::FromUtf8(app.titleKeepsExtension ? path.filename().string() : path.stem().string()));
    out = doc;
    return true;
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The file's bytes reach the disk before the rename makes them the document, and the rename itself is made
// durable through the folder: after a crash the path holds the old document or the new one, never a part.
bool writeDurably(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace

int DocumentFile::Write(const Document& document, const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = serialise(document);
    std::filesystem::path aside = path;
    aside += ".writing-" + std::to_string(::getpid());
    std::error_code ec;
    if (!writeDurably(aside, bytes)) {
        std::filesystem::remove(aside, ec);
        return kWriteFailed;
    }
    std::filesystem::rename(aside, path, ec);
    if (ec) {
        std::filesystem::remove(aside, ec);
        return kWriteFailed;
    }
    // The document is in place; a folder that cannot be synced leaves it there, as a rename alone would.
    (void)syncFolder(path.parent_path());
    return kOk;
}

Result<DocumentPtr> DocumentFile::Read(Application& application, const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Result<DocumentPtr>::failure(kUnreadable);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Whatever the kernel throws or faults on while the file's shapes are rebuilt makes the file unreadable;
    // the half-built document is dropped.
    DocumentPtr doc;
    bool parsed = false;
    std::string reason;
    if (!RunGuarded([&] { parsed = parse(application, bytes, path, doc); }, reason) || !parsed)
        return Result<DocumentPtr>::failure(kUnreadable);
    return Ok(doc);
}

bool DocumentFile::LooksLikeDocument(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char head[sizeof kMagic] = {};
    return in.read(head, sizeof head) && std::memcmp(head, kMagic, sizeof kMagic) == 0;
}

} // namespace zrl::cadhost
