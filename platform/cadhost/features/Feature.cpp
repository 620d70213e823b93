#include "platform/cadhost/features/Feature.h"

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/document/Document.h"
#include "platform/text/Utf.h"

namespace zrl::cadhost {

Feature::Feature(std::weak_ptr<Document> document, std::uint64_t uid, std::string typeName, WStr name)
    : Entity(std::move(document), uid, EntityKind::Feature), typeName_(std::move(typeName)), name_(std::move(name)) {}

Result<bool> Feature::setName(const WStr& name) {
    const DocumentPtr doc = document();
    if (!doc)
        return Result<bool>::failure(kFailed);
    const auto fault = doc->application().enter("feature.setName", text::ToUtf8(name));
    if (fault.failed())
        return Result<bool>::failure(fault.status);
    if (fault.null())
        return Ok(false);
    if (name.empty() || (name != name_ && doc->nameInUse(name)))
        return Result<bool>::failure(kFailed);
    name_ = name;
    doc->markDirty();
    return Ok(true);
}

Result<bool> Feature::setHiddenInTree(bool hidden) {
    const DocumentPtr doc = document();
    if (!doc)
        return Result<bool>::failure(kFailed);
    const auto fault = doc->application().enter("feature.setHidden", hidden ? "1" : "0");
    if (fault.failed())
        return Result<bool>::failure(fault.status);
    if (fault.null())
        return Ok(false);
    hidden_ = hidden;
    doc->markDirty();
    return Ok(true);
}

void Feature::setSuppressed(const WStr& configuration, bool suppressed) {
    if (suppressed)
        suppressed_.insert(configuration);
    else
        suppressed_.erase(configuration);
}

Result<bool> Feature::select(bool append, int mark) {
    const DocumentPtr doc = document();
    if (!doc)
        return Result<bool>::failure(kFailed);
    return doc->select(shared_from_this(), append, mark, "feature.select");
}

Sketch::Sketch(std::weak_ptr<Document> document, std::uint64_t uid, bool is3D, int ordinal)
    : Entity(std::move(document), uid, EntityKind::Sketch), is3D_(is3D), ordinal_(ordinal) {}

namespace {

template <class T>
Result<T> hostCall(const std::weak_ptr<Document>& document, const char* operation, const std::string& detail,
                   FaultPlan::Fault& fault) {
    const DocumentPtr doc = document.lock();
    if (!doc)
        return Result<T>::failure(kFailed);
    fault = doc->application().enter(operation, detail);
    return fault.failed() ? Result<T>::failure(fault.status) : Result<T>();
}

} // namespace

Result<SketchSegmentPtr> Sketch::createSegment(int type) {
    FaultPlan::Fault fault;
    auto r = hostCall<SketchSegmentPtr>(document_, "sketch.createSegment", std::to_string(type), fault);
    if (!r.ok() || fault.null() || !alive())
        return r;
    const DocumentPtr doc = document();
    auto segment =
        std::make_shared<SketchSegment>(document_, doc->newUid(), std::static_pointer_cast<Sketch>(shared_from_this()),
                                        IdPair{ordinal_, ++next_}, type);
    segments_.push_back(segment);
    doc->registerEntity(segment);
    doc->markDirty();
    return Ok(segment);
}

Result<SketchPointPtr> Sketch::createPoint() {
    FaultPlan::Fault fault;
    auto r = hostCall<SketchPointPtr>(document_, "sketch.createPoint", {}, fault);
    if (!r.ok() || fault.null() || !alive())
        return r;
    const DocumentPtr doc = document();
    auto point = std::make_shared<SketchPoint>(
        document_, doc->newUid(), std::static_pointer_cast<Sketch>(shared_from_this()), IdPair{ordinal_, ++next_});
    points_.push_back(point);
    doc->registerEntity(point);
    doc->markDirty();
    return Ok(point);
}

Result<std::vector<SketchSegmentPtr>> Sketch::segments() {
    FaultPlan::Fault fault;
    auto r = hostCall<std::vector<SketchSegmentPtr>>(document_, "sketch.segments", {}, fault);
    if (!r.ok())
        return r;
    return Ok(fault.null() ? std::vector<SketchSegmentPtr>{} : segments_);
}

Result<std::vector<SketchPointPtr>> Sketch::points() {
    FaultPlan::Fault fault;
    auto r = hostCall<std::vector<SketchPointPtr>>(document_, "sketch.points", {}, fault);
    if (!r.ok())
        return r;
    return Ok(fault.null() ? std::vector<SketchPointPtr>{} : points_);
}

Result<bool> Sketch::deleteItem(const EntityPtr& item) {
    FaultPlan::Fault fault;
    auto r = hostCall<bool>(document_, "sketch.delete", item ? std::to_string(item->uid()) : "null", fault);
    if (!r.ok())
        return r;
    if (fault.null() || !item)
        return Ok(false);
    const auto drop = [&](auto& list) {
        const auto before = list.size();
        std::erase_if(list, [&](const auto& e) { return e == item; });
        return list.size() != before;
    };
    if (!drop(segments_) && !drop(points_))
        return Ok(false);
    const DocumentPtr doc = document();
    doc->retire(item->uid());
    doc->markDirty();
    return Ok(true);
}

void Sketch::restoreItems(std::vector<SketchSegmentPtr> segments, std::vector<SketchPointPtr> points, int next) {
    segments_ = std::move(segments);
    points_ = std::move(points);
    next_ = next;
}

SketchSegment::SketchSegment(std::weak_ptr<Document> document, std::uint64_t uid, std::weak_ptr<Sketch> sketch,
                             IdPair id, int type)
    : Entity(std::move(document), uid, EntityKind::SketchSegment), sketch_(std::move(sketch)), id_(id), type_(type) {}

Result<SketchPtr> SketchSegment::sketch() const {
    FaultPlan::Fault fault;
    auto r = hostCall<SketchPtr>(document_, "segment.sketch", std::to_string(uid()), fault);
    if (!r.ok())
        return r;
    return Ok<SketchPtr>(fault.null() ? nullptr : sketch_.lock());
}

Result<IdPair> SketchSegment::segmentId() const {
    FaultPlan::Fault fault;
    auto r = hostCall<IdPair>(document_, "segment.id", std::to_string(uid()), fault);
    return r.ok() ? Ok(id_) : r;
}

Result<int> SketchSegment::type() const {
    FaultPlan::Fault fault;
    auto r = hostCall<int>(document_, "segment.type", std::to_string(uid()), fault);
    return r.ok() ? Ok(type_) : r;
}

SketchPoint::SketchPoint(std::weak_ptr<Document> document, std::uint64_t uid, std::weak_ptr<Sketch> sketch, IdPair id)
    : Entity(std::move(document), uid, EntityKind::SketchPoint), sketch_(std::move(sketch)), id_(id) {}

Result<SketchPtr> SketchPoint::sketch() const {
    FaultPlan::Fault fault;
    auto r = hostCall<SketchPtr>(document_, "point.sketch", std::to_string(uid()), fault);
    if (!r.ok())
        return r;
    return Ok<SketchPtr>(fault.null() ? nullptr : sketch_.lock());
}

Result<IdPair> SketchPoint::pointId() const {
    FaultPlan::Fault fault;
    auto r = hostCall<IdPair>(document_, "point.id", std::to_string(uid()), fault);
    return r.ok() ? Ok(id_) : r;
}

} // namespace zrl::cadhost
