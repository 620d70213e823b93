#include "platform/cadhost/document/Document.h"

#include <algorithm>
#include <random>

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/attributes/AttributeInstance.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/persistence/DocumentFile.h"
#include "platform/cadhost/topology/Body.h"
#include "platform/text/Str.h"
#include "platform/text/Utf.h"

namespace zrl::cadhost {

namespace {

template <class T> Result<T> refused(const FaultPlan::Fault& fault) {
    return Result<T>::failure(fault.status);
}

} // namespace

namespace {

// A stamp per document, so that ids of different documents differ even where their uids are equal.
std::uint32_t newStamp() {
    static std::mt19937 generator{std::random_device{}()};
    std::uint32_t stamp = 0;
    while (stamp == 0)
        stamp = static_cast<std::uint32_t>(generator());
    return stamp;
}

} // namespace

Document::Document(Application& application, DocumentType type, WStr title)
    : application_(application), type_(type), title_(std::move(title)) {
    references_.setStamp(newStamp());
}

Document::~Document() = default;

PartDocumentPtr Document::asPart() {
    return type_ == DocumentType::Part ? std::static_pointer_cast<PartDocument>(shared_from_this()) : nullptr;
}

void Document::raise(int eventType, const WStr& text) {
    if (quiet_)
        return;
    application_.events().raise({static_cast<EventType>(eventType), this, text});
}

Result<IdBytes> Document::persistentId(const EntityPtr& object) {
    const auto fault = application_.enter("doc.persistentId", object ? std::to_string(object->uid()) : "null");
    if (fault.failed())
        return refused<IdBytes>(fault);
    if (fault.null())
        return Ok(IdBytes{});
    if (!object || object->document().get() != this)
        return Result<IdBytes>::failure(kWrongDocument);
    if (!object->alive())
        return Result<IdBytes>::failure(kNotFound);
    return Ok(MakeIdBytes(object->kind(), references_.stamp(), object->uid()));
}

Result<EntityPtr> Document::objectOfId(const IdBytes& id) {
    const auto fault = application_.enter("doc.objectOfId");
    if (fault.failed())
        return refused<EntityPtr>(fault);
    if (fault.null())
        return Ok<EntityPtr>(nullptr);
    int error = kIdResolved;
    EntityPtr object = references_.resolve(id, error);
    return Result<EntityPtr>(error, std::move(object));
}

Result<WStr> Document::activeConfigurationName() {
    const auto fault = application_.enter("doc.activeConfiguration");
    if (fault.failed())
        return refused<WStr>(fault);
    return Ok(fault.null() ? WStr() : configurations_.active());
}

Result<bool> Document::addConfiguration(const WStr& name) {
    const auto fault = application_.enter("doc.addConfiguration", text::ToUtf8(name));
    if (fault.failed())
        return refused<bool>(fault);
    if (fault.null() || !configurations_.add(name))
        return Ok(false);
    markDirty();
    return Ok(true);
}

Result<bool> Document::showConfiguration(const WStr& name) {
    const auto fault = application_.enter("doc.showConfiguration", text::ToUtf8(name));
    if (fault.failed())
        return refused<bool>(fault);
    if (fault.null() || !configurations_.contains(name))
        return Ok(false);
    raise(static_cast<int>(EventType::ConfigChangePre), name);
    (void)configurations_.setActive(name); // the name was checked above
    raise(static_cast<int>(EventType::ConfigChangePost), name);
    return Ok(true);
}

Result<bool> Document::writeStream(const WStr& name, std::vector<std::uint8_t> bytes) {
    const auto fault = application_.enter("stream.write", text::ToUtf8(name));
    if (fault.failed())
        return refused<bool>(fault);
    if (!StreamStore::validName(name))
        return Result<bool>::failure(kBadArgument);
    if (fault.null())
        return Ok(false);
    streams_.write(name, std::move(bytes));
    markDirty();
    return Ok(true);
}

Result<Document::StreamRead> Document::readStream(const WStr& name) {
    const auto fault = application_.enter("stream.read", text::ToUtf8(name));
    if (fault.failed())
        return refused<StreamRead>(fault);
    if (!StreamStore::validName(name))
        return Result<StreamRead>::failure(kBadArgument);
    StreamRead read;
    if (const auto* bytes = streams_.find(name); bytes && !fault.null()) {
        read.found = true;
        read.bytes = *bytes;
    }
    return Ok(std::move(read));
}

Result<bool> Document::releaseStream(const WStr& name) {
    const auto fault = application_.enter("stream.release", text::ToUtf8(name));
    if (fault.failed())
        return refused<bool>(fault);
    if (!StreamStore::validName(name))
        return Result<bool>::failure(kBadArgument);
    return Ok(!fault.null());
}

Result<std::vector<FeaturePtr>> Document::features() {
    const auto fault = application_.enter("doc.features");
    if (fault.failed())
        return refused<std::vector<FeaturePtr>>(fault);
    return Ok(fault.null() ? std::vector<FeaturePtr>{} : features_);
}

Result<int> Document::featureCount() {
    const auto fault = application_.enter("doc.featureCount");
    if (fault.failed())
        return refused<int>(fault);
    return Ok(fault.null() ? 0 : static_cast<int>(features_.size()));
}

namespace {

FeaturePtr findIn(const std::vector<FeaturePtr>& list, const WStr& name) {
    for (const FeaturePtr& f : list) {
        if (f->name() == name)
            return f;
        if (FeaturePtr sub = findIn(f->subFeatures(), name))
            return sub;
    }
    return nullptr;
}

} // namespace

FeaturePtr Document::findFeatureNamed(const WStr& name) const {
    return findIn(features_, name);
}

Result<FeaturePtr> Document::featureByName(const WStr& name) {
    const auto fault = application_.enter("doc.featureByName", text::ToUtf8(name));
    if (fault.failed())
        return refused<FeaturePtr>(fault);
    return Ok<FeaturePtr>(fault.null() ? nullptr : findFeatureNamed(name));
}

bool Document::nameInUse(const WStr& name) const {
    if (findFeatureNamed(name))
        return true;
    return std::any_of(attributes_.begin(), attributes_.end(),
                       [&](const AttributeInstancePtr& a) { return !a->feature() && a->nameText() == name; });
}

FeaturePtr Document::addFeature(const std::string& typeName, const WStr& name, const FeaturePtr& parent,
                                std::uint64_t uid) {
    auto feature = std::make_shared<Feature>(weak_from_this(), uid ? uid : newUid(), typeName, name);
    if (uid > uidCounter_)
        uidCounter_ = uid;
    if (parent) {
        feature->parent_ = parent;
        parent->children_.push_back(feature);
    } else {
        features_.push_back(feature);
    }
    references_.add(feature);
    markDirty();
    raise(static_cast<int>(EventType::FeatureAdded), name);
    return feature;
}

Result<FeaturePtr> Document::insertSketchFeature(const WStr& name, bool is3D) {
    const auto fault = application_.enter("doc.insertSketch", text::ToUtf8(name));
    if (fault.failed())
        return refused<FeaturePtr>(fault);
    if (fault.null())
        return Ok<FeaturePtr>(nullptr);
    if (name.empty() || nameInUse(name))
        return Result<FeaturePtr>::failure(kFailed);
    FeaturePtr feature = addFeature(is3D ? "3DProfileFeature" : "ProfileFeature", name);
    auto sketch = std::make_shared<Sketch>(weak_from_this(), newUid(), is3D, ++sketchCount_);
    sketch->feature_ = feature;
    feature->sketch_ = sketch;
    references_.add(sketch);
    return Ok(feature);
}

AttributeInstancePtr Document::addAttribute(const AttributeDefinitionPtr& definition, const WStr& name,
                                            const EntityPtr& owner, std::uint64_t ownerUid, bool hidden,
                                            bool allConfigurations, std::uint64_t featureUid) {
    auto instance =
        std::make_shared<AttributeInstance>(weak_from_this(), definition, name, ownerUid, hidden, allConfigurations,
                                            allConfigurations ? WStr() : configurations_.active());
    // An instance owned by a feature (or by a sketch, through its feature) is that feature's sub-feature;
    // the others are top-level features in creation order.
    FeaturePtr parent;
    if (owner) {
        if (FeaturePtr f = std::dynamic_pointer_cast<Feature>(owner))
            parent = f;
        else if (SketchPtr s = std::dynamic_pointer_cast<Sketch>(owner))
            parent = s->feature();
    }
    FeaturePtr feature = addFeature("Attribute", name, parent, featureUid);
    feature->attribute_ = instance;
    instance->feature_ = feature;
    attributes_.push_back(instance);
    return instance;
}

AttributeInstancePtr Document::findAttributeOn(std::uint64_t ownerUid, const AttributeDefinitionPtr& definition,
                                               int index) const {
    if (index < 0 || !definition)
        return nullptr;
    int seen = 0;
    for (const AttributeInstancePtr& a : attributes_) {
        // An instance is of the definition when it was made with it, or read back under its name with the same
        // parameters (a definition of that name with other parameters is another definition).
        const AttributeDefinitionPtr& own = a->definitionObject();
        const bool same =
            own == definition || (own->name() == definition->name() && own->parameters() == definition->parameters());
        if (a->ownerUid() != ownerUid || !same)
            continue;
        if (!a->allConfigurations() && a->configuration() != configurations_.active())
            continue;
        if (seen++ == index)
            return a;
    }
    return nullptr;
}

void Document::removeFeature(const FeaturePtr& feature, bool withChildren) {
    for (const FeaturePtr& child : std::vector<FeaturePtr>(feature->subFeatures())) {
        if (withChildren) {
            removeFeature(child, true);
        } else {
            // Sub-features left behind move up to the top level.
            child->parent_.reset();
            features_.push_back(child);
        }
    }
    feature->children_.clear();
    if (FeaturePtr parent = feature->parent()) {
        auto& list = parent->children_;
        list.erase(std::remove(list.begin(), list.end(), feature), list.end());
    } else {
        features_.erase(std::remove(features_.begin(), features_.end(), feature), features_.end());
    }
    if (AttributeInstancePtr a = feature->attribute())
        attributes_.erase(std::remove(attributes_.begin(), attributes_.end(), a), attributes_.end());
    if (SketchPtr s = feature->sketch())
        references_.retire(s->uid());
    (void)selection_.remove(feature); // a deleted feature leaves the selection, if it was in it
    references_.retire(feature->uid());
    markDirty();
    raise(static_cast<int>(EventType::FeatureDeleted), feature->name());
}

void Document::removeAttribute(const AttributeInstancePtr& instance, bool notify) {
    FeaturePtr feature = instance->feature();
    if (feature) {
        if (notify) {
            removeFeature(feature, true);
            return;
        }
        // Without notification the feature goes quietly.
        if (FeaturePtr parent = feature->parent()) {
            auto& list = parent->children_;
            list.erase(std::remove(list.begin(), list.end(), feature), list.end());
        } else {
            features_.erase(std::remove(features_.begin(), features_.end(), feature), features_.end());
        }
        references_.retire(feature->uid());
    }
    attributes_.erase(std::remove(attributes_.begin(), attributes_.end(), instance), attributes_.end());
    markDirty();
}

Result<bool> Document::select(const EntityPtr& object, bool append, int mark, const char* operation) {
    const auto fault = application_.enter(operation, object ? std::to_string(object->uid()) : "null");
    if (fault.failed())
        return refused<bool>(fault);
    if (fault.null())
        return Ok(false);
    if (!object || object->document().get() != this || !object->alive())
        return Ok(false);
    if (!append)
        selection_.clear();
    selection_.add({object, SelectionTypeOf(*object), mark});
    raise(static_cast<int>(EventType::SelectionChanged));
    return Ok(true);
}

Result<bool> Document::deselect(const EntityPtr& object) {
    const auto fault = application_.enter("doc.deselect", object ? std::to_string(object->uid()) : "null");
    if (fault.failed())
        return refused<bool>(fault);
    const bool removed = !fault.null() && selection_.remove(object);
    raise(static_cast<int>(EventType::SelectionChanged));
    return Ok(removed);
}

Result<bool> Document::selectByName(const WStr& name, const std::string& type, bool append, int mark) {
    const auto fault = application_.enter("doc.selectByName", text::ToUtf8(name) + " " + type);
    if (fault.failed())
        return refused<bool>(fault);
    if (fault.null())
        return Ok(false);
    EntityPtr object;
    if (FeaturePtr feature = findFeatureNamed(name)) {
        const std::string& t = feature->typeName();
        const bool matches = (type == "ATTRIBUTE" && t == "Attribute") || (type == "PLANE" && t == "RefPlane") ||
                             (type == "SKETCH" && (t == "ProfileFeature" || t == "3DProfileFeature")) ||
                             (type == "BODYFEATURE" && t != "Attribute" && t != "RefPlane");
        if (matches)
            object = feature;
    }
    if (!object)
        return Ok(false);
    if (!append)
        selection_.clear();
    selection_.add({object, SelectionTypeOf(*object), mark});
    raise(static_cast<int>(EventType::SelectionChanged));
    return Ok(true);
}

Result<bool> Document::clearSelection() {
    const auto fault = application_.enter("doc.clearSelection");
    if (fault.failed())
        return refused<bool>(fault);
    selection_.clear();
    raise(static_cast<int>(EventType::SelectionChanged));
    return Ok(!fault.null());
}

Result<bool> Document::deleteSelection(int options) {
    const auto fault = application_.enter("doc.deleteSelection", std::to_string(options));
    if (fault.failed())
        return refused<bool>(fault);
    if (fault.null())
        return Ok(false);
    constexpr int kAbsorbedAndChildren = 2;
    std::vector<FeaturePtr> doomed;
    for (const SelectionSet::Entry& e : selection_.entries())
        if (FeaturePtr f = e.object->asFeature())
            doomed.push_back(f);
    if (doomed.empty())
        return Ok(false);
    selection_.clear();
    for (const FeaturePtr& f : doomed)
        if (f->alive())
            removeFeature(f, (options & kAbsorbedAndChildren) != 0);
    raise(static_cast<int>(EventType::SelectionChanged));
    return Ok(true);
}

Result<bool> Document::setBlockingState(int state) {
    const auto fault = application_.enter("doc.setBlockingState", std::to_string(state));
    if (fault.failed())
        return refused<bool>(fault);
    if (fault.null())
        return Ok(false);
    blockingState_ = state;
    return Ok(true);
}

Result<bool> Document::resetBlockingState() {
    const auto fault = application_.enter("doc.resetBlockingState");
    if (fault.failed())
        return refused<bool>(fault);
    if (fault.null())
        return Ok(false);
    blockingState_ = 0;
    return Ok(true);
}

Result<bool> Document::rebuild(bool force) {
    const auto fault = application_.enter("doc.rebuild", force ? "force" : "");
    if (fault.failed())
        return refused<bool>(fault);
    if (fault.null())
        return Ok(false);
    raise(static_cast<int>(EventType::RegenPre));
    raise(static_cast<int>(EventType::RegenPost));
    return Ok(true);
}

Result<bool> Document::save() {
    if (path_.empty())
        return Result<bool>::failure(kBadArgument);
    return saveAs(path_);
}

Result<bool> Document::saveAs(const std::filesystem::path& path) {
    const auto fault = application_.enter("doc.save", path.string());
    if (fault.failed())
        return refused<bool>(fault);
    if (fault.null())
        return Ok(false);
    const WStr wide = text::FromUtf8(path.string());
    raise(static_cast<int>(EventType::SavePre), wide);
    const std::filesystem::path oldPath = path_;
    const WStr oldTitle = title_;
    path_ = path;
    title_ = text::FromUtf8(application_.titleKeepsExtension ? path.filename().string() : path.stem().string());
    const int status = DocumentFile::Write(*this, path);
    if (status != kOk) {
        path_ = oldPath;
        title_ = oldTitle;
        return Result<bool>::failure(status);
    }
    dirty_ = false;
    raise(static_cast<int>(EventType::SavePost), wide);
    return Ok(true);
}

void Document::restoreState(std::uint64_t uidCounter, int blockingState, WStr title, std::filesystem::path path) {
    uidCounter_ = uidCounter;
    blockingState_ = blockingState;
    title_ = std::move(title);
    path_ = std::move(path);
    dirty_ = false;
}

void Document::linkBody(const FeaturePtr& feature, const BodyPtr& body) {
    feature->body_ = body;
    body->setCreatingFeature(feature);
}

SketchPtr Document::linkSketch(const FeaturePtr& feature, std::uint64_t sketchUid, bool is3D, int ordinal) {
    auto sketch = std::make_shared<Sketch>(weak_from_this(), sketchUid, is3D, ordinal);
    sketch->feature_ = feature;
    feature->sketch_ = sketch;
    references_.add(sketch);
    sketchCount_ = std::max(sketchCount_, ordinal);
    return sketch;
}

AttributeInstancePtr Document::restoreAttribute(const AttributeDefinitionPtr& definition, const WStr& name,
                                                std::uint64_t ownerUid, bool hidden, bool allConfigurations,
                                                const WStr& configuration, std::uint64_t featureUid) {
    const EntityPtr found = references_.find(featureUid);
    const FeaturePtr feature = found ? found->asFeature() : nullptr;
    if (!feature || feature->typeName() != "Attribute" || feature->attribute())
        return nullptr;
    auto instance = std::make_shared<AttributeInstance>(weak_from_this(), definition, name, ownerUid, hidden,
                                                        allConfigurations, configuration);
    feature->attribute_ = instance;
    instance->feature_ = feature;
    attributes_.push_back(instance);
    return instance;
}

void Document::markClosed() {
    closed_ = true;
    selection_.clear();
}

} // namespace zrl::cadhost
