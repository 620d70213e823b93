#include "flat/server/loops/CLoopElement.h"

#include "flat/server/buffer/PlainRecords.h"
#include "flat/server/loops/EntityMergers.h"
#include "flat/server/part/PartData.h"
#include "platform/core/LittleEndian.h"

#include <algorithm>

namespace flat {

namespace {
constexpr double kEmptyExtent = 1e9;

template <class T> void DeleteAll(std::list<T*>& items) {
    for (T* item : items) {
        delete item;
    }
    items.clear();
}

bool ReadCount(const char* buffer, int32_t length, int32_t& at, int32_t& count) {
    if (length - at < 4) {
        return false;
    }
    count = zrl::core::LoadLittleEndian<int32_t>(reinterpret_cast<const std::uint8_t*>(buffer + at));
    at += 4;
    return count >= 0 && count <= length;
}

// A count, then that many records read with `read` onto the list.
template <class T, class Read>
bool ReadCountedRecords(const char* buffer, int32_t length, int32_t& at, Read read, std::list<T*>& out) {
    int32_t n = 0;
    if (!ReadCount(buffer, length, at, n)) {
        return false;
    }
    for (int32_t i = 0; i < n; ++i) {
        T* e = nullptr;
        if (!read(buffer, length, e, at)) {
            return false;
        }
        out.push_back(e);
    }
    return true;
}

void WriteCount(char* buffer, int32_t& at, size_t count) {
    zrl::core::StoreLittleEndian(reinterpret_cast<std::uint8_t*>(buffer + at), static_cast<int32_t>(count));
    at += 4;
}
} // namespace

CLoopElement::CLoopElement(const CLoopElement* other) {
    for (const ZqLine* e : other->loopLines) {
        AddZqLine(e);
    }
    for (const ZqArc* e : other->loopArcs) {
        AddZqArc(e);
    }
    for (const ZqCircle* e : other->loopCircles) {
        AddZqCircle(e);
    }
    for (const Nurbs* e : other->loopNurbs) {
        AddNurbs(e);
    }
}

CLoopElement::CLoopElement(const char* buffer, int32_t& position, int32_t length) {
    int32_t at = position;
    const bool ok = ReadCountedRecords(buffer, length, at, ReadLineRecord, loopLines) &&
                    ReadCountedRecords(buffer, length, at, ReadArcRecord, loopArcs) &&
                    ReadCountedRecords(buffer, length, at, ReadCircleRecord, loopCircles) &&
                    ReadCountedRecords(buffer, length, at, ReadNurbsRecord, loopNurbs);
    if (!ok) {
        Clear();
        valid_ = false;
        return;
    }
    position = at;
}

CLoopElement::~CLoopElement() {
    Clear();
}

void CLoopElement::Clear() {
    DeleteAll(loopLines);
    DeleteAll(loopArcs);
    DeleteAll(loopCircles);
    DeleteAll(loopNurbs);
}

void CLoopElement::AddZqLine(const ZqLine* line) {
    loopLines.push_back(static_cast<ZqLine*>(line->Copy_ZqObject()));
}

void CLoopElement::AddZqArc(const ZqArc* arc) {
    loopArcs.push_back(new ZqArc(*arc));
}

void CLoopElement::AddZqCircle(const ZqCircle* circle) {
    loopCircles.push_back(new ZqCircle(*circle));
}

void CLoopElement::AddNurbs(const Nurbs* nurbs) {
    loopNurbs.push_back(new Nurbs(*nurbs));
}

void CLoopElement::AddEntitiesToList(std::list<ZqLine*>& lines, std::list<ZqArc*>& arcs, std::list<ZqCircle*>& circles,
                                     std::list<Nurbs*>& nurbs) const {
    lines = loopLines;
    arcs = loopArcs;
    circles = loopCircles;
    nurbs = loopNurbs;
}

void CLoopElement::AddNurbsToList(std::list<Nurbs*>& nurbs) const {
    for (const Nurbs* e : loopNurbs) {
        nurbs.push_back(new Nurbs(*e));
    }
}

void CLoopElement::Shift(const Point2D& offset) {
    for (auto* e : loopLines) {
        e->Shift(offset);
    }
    for (auto* e : loopArcs) {
        e->Shift(offset);
    }
    for (auto* e : loopCircles) {
        e->Shift(offset);
    }
    for (auto* e : loopNurbs) {
        e->Shift(offset);
    }
}

void CLoopElement::Scale(const TMatrix2D& matrix) {
    for (auto* e : loopLines) {
        e->Scale(matrix);
    }
    for (auto* e : loopArcs) {
        e->Scale(matrix);
    }
    for (auto* e : loopCircles) {
        e->Scale(matrix);
    }
    for (auto* e : loopNurbs) {
        e->Scale(matrix);
    }
}

Rect2D CLoopElement::BoundingRect() const {
    double xmin = kEmptyExtent;
    double ymin = kEmptyExtent;
    double xmax = -kEmptyExtent;
    double ymax = -kEmptyExtent;
    auto add = [&](const LinearObject* e) {
        const Rect2D r = e->GetBoundingRect();
        xmin = std::min(xmin, r.Xmin());
        ymin = std::min(ymin, r.Ymin());
        xmax = std::max(xmax, r.Xmax());
        ymax = std::max(ymax, r.Ymax());
    };
    std::for_each(loopLines.begin(), loopLines.end(), add);
    std::for_each(loopArcs.begin(), loopArcs.end(), add);
    std::for_each(loopCircles.begin(), loopCircles.end(), add);
    std::for_each(loopNurbs.begin(), loopNurbs.end(), add);
    return Rect2D(Point2D(xmin, ymin), Point2D(xmax, ymax));
}

void CLoopElement::SetHoleFlg(bool flag) {
    if (!flag) {
        return;
    }
    for (auto* e : loopLines) {
        e->SetAsHoleEntity();
    }
    for (auto* e : loopArcs) {
        e->SetAsHoleEntity();
    }
    for (auto* e : loopCircles) {
        e->SetAsHoleEntity();
    }
    for (auto* e : loopNurbs) {
        e->SetAsHoleEntity();
    }
}

void CLoopElement::MergeLine(bool flag) {
    std::list<ZqLine*> merged;
    {
        LineMerger merger;
        merger.AddLines(loopLines);
        merger.MergeEach(merged, flag);
    }
    DeleteAll(loopLines);
    loopLines = std::move(merged);
}

void CLoopElement::MergeArcAndCircle() {
    std::list<ZqArc*> arcs;
    std::list<ZqCircle*> circles;
    {
        ArcMerger merger;
        merger.AddArcs(loopArcs);
        merger.AddCircles(loopCircles);
        DeleteAll(loopArcs);
        DeleteAll(loopCircles);
        merger.MergeEach(arcs, circles);
    }
    loopArcs = std::move(arcs);
    loopCircles = std::move(circles);
}

bool CLoopElement::ConvertNurbsIntoLineArc() {
    if (loopNurbs.empty()) {
        return false;
    }
    for (Nurbs* n : loopNurbs) {
        std::list<ZqLine*> lines;
        n->GetListOfLines(lines);
        for (ZqLine* line : lines) {
            line->SetCurveSegment(0);
            if (n->IsHoleEntity()) {
                line->SetAsHoleEntity();
            }
            loopLines.push_back(line);
        }
    }
    DeleteAll(loopNurbs);
    return true;
}

bool CLoopElement::IsEntitiesPresent(const std::list<ZqLine*>& lines, const std::list<ZqArc*>& arcs,
                                     const std::list<ZqCircle*>& circles, const std::list<Nurbs*>& nurbs) const {
    for (const ZqLine* e : loopLines) {
        if (std::none_of(lines.begin(), lines.end(), [&](const ZqLine* o) { return e->IsSameLine(o, false) != 0; })) {
            return false;
        }
    }
    for (const ZqArc* e : loopArcs) {
        if (std::none_of(arcs.begin(), arcs.end(), [&](const ZqArc* o) {
                ZqArc copy(*o);
                return e->AreArcsEqual(&copy, false);
            })) {
            return false;
        }
    }
    for (const ZqCircle* e : loopCircles) {
        if (std::none_of(circles.begin(), circles.end(),
                         [&](const ZqCircle* o) { return e->AreCirclesEqual(o, false); })) {
            return false;
        }
    }
    for (const Nurbs* e : loopNurbs) {
        if (std::none_of(nurbs.begin(), nurbs.end(), [&](const Nurbs* o) { return e->AreNurbsEqual(o, false); })) {
            return false;
        }
    }
    return true;
}

bool CLoopElement::SearchPattern(int type, const double* holeLimits, const std::vector<ZqBendLine*>& bendLines,
                                 const std::vector<ZqUnFoldSubLine*>& subLines, const std::vector<ZqLine*>& lines,
                                 std::vector<HolePattern*>& patterns) const {
    std::vector<ZqLine*> loopLineCopies;
    for (const ZqLine* e : loopLines) {
        if (!(e->StartPoint() == e->EndPoint())) {
            loopLineCopies.push_back(static_cast<ZqLine*>(e->Copy_ZqObject()));
        }
    }
    std::vector<ZqArc*> arcCopies;
    for (const ZqArc* e : loopArcs) {
        arcCopies.push_back(new ZqArc(*e));
    }
    std::vector<ZqCircle*> circleCopies;
    for (const ZqCircle* e : loopCircles) {
        circleCopies.push_back(new ZqCircle(*e));
    }
    std::vector<Nurbs*> nurbsCopies;
    for (const Nurbs* e : loopNurbs) {
        nurbsCopies.push_back(new Nurbs(*e));
    }
    (void)PartData::SearchPatternsFromEntity(type, holeLimits, bendLines, subLines, lines, loopLineCopies, arcCopies,
                                             circleCopies, nurbsCopies, patterns); // what was found is in the list
    for (auto* e : loopLineCopies) {
        delete e;
    }
    for (auto* e : arcCopies) {
        delete e;
    }
    for (auto* e : circleCopies) {
        delete e;
    }
    for (auto* e : nurbsCopies) {
        delete e;
    }
    return true;
}

void CLoopElement::GetPartDataBufferSize(int32_t& size) const {
    size += 4;
    for (const ZqLine* e : loopLines) {
        GetLineRecordSize(*e, size);
    }
    size += 4;
    for (const ZqArc* e : loopArcs) {
        GetArcRecordSize(*e, size);
    }
    size += 4;
    for (const ZqCircle* e : loopCircles) {
        GetCircleRecordSize(*e, size);
    }
    size += 4;
    for (const Nurbs* e : loopNurbs) {
        GetNurbsRecordSize(*e, size);
    }
}

bool CLoopElement::FillBuffer(char* buffer, int32_t& position) const {
    for (const Nurbs* e : loopNurbs) {
        if (!CanFillNurbsRecord(*e)) {
            return false;
        }
    }
    WriteCount(buffer, position, loopLines.size());
    for (const ZqLine* e : loopLines) {
        FillLineRecord(*e, buffer, position);
    }
    WriteCount(buffer, position, loopArcs.size());
    for (const ZqArc* e : loopArcs) {
        FillArcRecord(*e, buffer, position);
    }
    WriteCount(buffer, position, loopCircles.size());
    for (const ZqCircle* e : loopCircles) {
        FillCircleRecord(*e, buffer, position);
    }
    WriteCount(buffer, position, loopNurbs.size());
    for (const Nurbs* e : loopNurbs) {
        (void)FillNurbsRecord(*e, buffer, position); // every curve was found writable above
    }
    return true;
}

} // namespace flat
