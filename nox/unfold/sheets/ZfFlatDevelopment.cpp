// The development of the offset faces into the plane and the flat sheets built from it.
#include "nox/unfold/sheets/ZfFlatDevelopment.h"

#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/build/ZfSheetPlacement.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/QelVertex.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <utility>

namespace {

// Lengths below this are one point in the development, metres.
inline constexpr double kFlatPointTolerance = 1e-9;
// Directions closer than this (sine of the angle) are one direction when collinear edges are merged.
inline constexpr double kCollinearSine = 1e-9;
// Points sampled along an edge to tell whether it runs straight, and how far they may stray, metres.
inline constexpr int kStraightnessSamples = 8;
inline constexpr double kStraightnessTolerance = 1e-9;

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

Vec3 Sub(const QelPosition& a, const QelPosition& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3 Scaled(const Vec3& a, double f) {
    return {a.x * f, a.y * f, a.z * f};
}
double Norm(const Vec3& a) {
    return std::sqrt(Dot(a, a));
}

Vec3 Add3(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

ZfFlatPoint Add(const ZfFlatPoint& p, const ZfFlatPoint& d, double f) {
    return {p.u + d.u * f, p.v + d.v * f};
}
double Distance(const ZfFlatPoint& a, const ZfFlatPoint& b) {
    return std::hypot(a.u - b.u, a.v - b.v);
}

// A face's edges with their end vertices, from its outer loop; holes are not developed.
struct FaceEdge {
    QelEdge edge;
    int start = 0;
    int end = 0;
};

bool OuterEdges(const QelFace& face, std::vector<FaceEdge>& out) {
    QelList<QelEdge> edges;
    if (!face.GetAllExternalEdges(edges).Ok() || edges.empty()) {
        return false;
    }
    for (const QelEdge& edge : edges) {
        const QelVertex start = edge.GetStartVertex();
        const QelVertex end = edge.GetEndVertex();
        if (!start.IsValid() || !end.IsValid()) {
            return false;
        }
        out.push_back({edge, start.GetTag(), end.GetTag()});
    }
    return true;
}

// The face's vertices, each once.
std::vector<int> VerticesOf(const std::vector<FaceEdge>& edges) {
    std::vector<int> tags;
    for (const FaceEdge& e : edges) {
        for (const int tag : {e.start, e.end}) {
            if (std::find(tags.begin(), tags.end(), tag) == tags.end()) {
                tags.push_back(tag);
            }
        }
    }
    return tags;
}

bool Point(int vertexTag, QelPosition& out) {
    const QelReturn<QelPosition> point = QelVertex(vertexTag).GetPoint();
    if (!point.Ok()) {
        return false;
    }
    out = point.Value();
    return true;
}

void DeleteCurves(QelList<QelList<QelCurve>>& table) {
    for (const QelList<QelCurve>& sequence : table) {
        for (const QelCurve& curve : sequence) {
            (void)curve.Delete(); // a curve that is gone already needs nothing more
        }
    }
    table.clear();
}

// Development state of one connected set of faces.
struct Development {
    Development() = default;
    ~Development() { DeleteCurves(holes); }
    Development(const Development&) = delete;
    Development& operator=(const Development&) = delete;
    QelList<QelList<QelCurve>> holes;           // flat hole curves, owned until a sheet takes them
    std::map<int, ZfFlatPoint> vertices;        // vertex tag -> flat point
    std::map<int, std::vector<FaceEdge>> edges; // face tag -> its edges
    std::map<int, ZfFlatPoint> centres;         // face tag -> flat centre of its vertices
    std::vector<ZfFlatBendLine> bends;
};

ZfFlatPoint FlatCentre(const Development& dev, const std::vector<FaceEdge>& edges) {
    ZfFlatPoint centre;
    const std::vector<int> tags = VerticesOf(edges);
    for (const int tag : tags) {
        const ZfFlatPoint& p = dev.vertices.at(tag);
        centre.u += p.u / static_cast<double>(tags.size());
        centre.v += p.v / static_cast<double>(tags.size());
    }
    return centre;
}

// The frame of the attaching edge: 3D start a and unit direction x; flat start a2, direction ex and the normal
// n2 pointing away from the face already laid.
struct Attachment {
    QelPosition a;
    Vec3 x;
    ZfFlatPoint a2;
    ZfFlatPoint ex;
    ZfFlatPoint n2;
};

// The holes of a planar face moved by the face's placement: the point p goes to a2 + ex (p - a).x + n2 (p - a).across.
bool LayHoles(const QelFace& face, const Attachment& at, const Vec3& across, Development& dev) {
    QelList<QelLoop> holes;
    if (!face.GetAllInnerLoops(holes).Ok()) {
        return false;
    }
    if (holes.empty()) {
        return true;
    }
    QelTransf move;
    const Vec3 normal = Cross(at.x, across);
    const Vec3 rows[3] = {Add3(Scaled(at.x, at.ex.u), Scaled(across, at.n2.u)),
                          Add3(Scaled(at.x, at.ex.v), Scaled(across, at.n2.v)), normal};
    const double origin[3] = {at.a2.u, at.a2.v, 0.0};
    for (int r = 0; r < 3; ++r) {
        const Vec3& row = rows[r];
        move.SetValue(r, 0, row.x);
        move.SetValue(r, 1, row.y);
        move.SetValue(r, 2, row.z);
        move.SetValue(r, 3, origin[r] - (row.x * at.a.x + row.y * at.a.y + row.z * at.a.z));
    }
    QelModeler* modeler = QelModeler::Instance();
    for (const QelLoop& hole : holes) {
        QelList<QelEdge> edges;
        if (modeler == nullptr || !hole.GetAllEdges(edges).Ok() || edges.empty()) {
            return false;
        }
        QelList<QelCurve> sequence;
        for (const QelEdge& edge : edges) {
            const QelReturn<QelCurve> trimmed = edge.GetTrimmedCurve();
            if (!trimmed.Ok()) {
                return false;
            }
            const QelReturn<QelCurve> moved = trimmed.Value().Transform(move);
            (void)trimmed.Value().Delete(); // a copy of ours
            if (!moved.Ok()) {
                return false;
            }
            sequence.push_back(moved.Value());
        }
        dev.holes.push_back(sequence);
        if (!modeler->MakeCurvesSequential(dev.holes.back()).Ok()) {
            return false;
        }
    }
    return true;
}

// Lays a planar face: each vertex keeps its distance along and across the attaching edge.
bool LayPlanar(const QelFace& face, const std::vector<FaceEdge>& edges, const Attachment& at, Development& dev) {
    const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
    if (!normal.Ok()) {
        return false;
    }
    const Vec3 n{normal.Value().x, normal.Value().y, normal.Value().z};
    Vec3 across = Cross(n, at.x);
    const std::vector<int> tags = VerticesOf(edges);
    QelPosition sum(0, 0, 0);
    for (const int tag : tags) {
        QelPosition p;
        if (!Point(tag, p)) {
            return false;
        }
        sum = QelPosition(sum.x + p.x, sum.y + p.y, sum.z + p.z);
    }
    const double count = static_cast<double>(tags.size());
    const QelPosition centre(sum.x / count, sum.y / count, sum.z / count);
    if (Dot(Sub(centre, at.a), across) < 0.0) {
        across = Scaled(across, -1.0);
    }
    for (const int tag : tags) {
        QelPosition p;
        if (!Point(tag, p)) {
            return false;
        }
        const Vec3 d = Sub(p, at.a);
        dev.vertices.try_emplace(tag, Add(Add(at.a2, at.ex, Dot(d, at.x)), at.n2, Dot(d, across)));
    }
    return LayHoles(face, at, across, dev);
}

// Lays a cylinder bend face: the distance along the axis is kept, the turn about the axis from the attaching edge
// is stretched to the unbend value over the face's whole sweep. The bend line is the centre of the strip.
bool LayBend(const QelFace& face, const std::vector<FaceEdge>& edges, const Attachment& at, double thickness,
             Development& dev) {
    zf_battribute record{};
    if (!zf_bReadBendAttribute(face, record)) {
        return false;
    }
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok()) {
        return false;
    }
    QelPosition axisPoint;
    double radius = 0.0;
    QelUnitVector axis;
    QelUnitVector reference;
    if (!surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok()) {
        return false;
    }
    const Vec3 ax{axis.x, axis.y, axis.z};
    auto radial = [&](const QelPosition& p) {
        const Vec3 d = Sub(p, axisPoint);
        return Cross(ax, Cross(d, ax)); // the part of d across the axis
    };
    const Vec3 r0 = radial(at.a);
    const std::vector<int> tags = VerticesOf(edges);
    std::map<int, double> turn;
    double sweep = 0.0;
    for (const int tag : tags) {
        QelPosition p;
        if (!Point(tag, p)) {
            return false;
        }
        const Vec3 r = radial(p);
        const double angle = std::atan2(Norm(Cross(r0, r)), Dot(r0, r));
        turn[tag] = angle;
        sweep = std::max(sweep, angle);
    }
    if (sweep <= 0.0) {
        return false;
    }
    const double width = GetUnbendInfo(record, radius, thickness);
    if (width <= 0.0) {
        return false; // a model radius so far beyond the record's leaves no zone to lay
    }
    for (const int tag : tags) {
        QelPosition p;
        if (!Point(tag, p)) {
            return false;
        }
        const double along = Dot(Sub(p, at.a), at.x);
        dev.vertices.try_emplace(tag, Add(Add(at.a2, at.ex, along), at.n2, width * turn[tag] / sweep));
    }
    // The centre line runs along the axis over the face's extent, half the width from the attaching edge.
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const int tag : tags) {
        QelPosition p;
        if (!Point(tag, p)) {
            return false;
        }
        const double along = Dot(Sub(p, at.a), at.x);
        low = std::min(low, along);
        high = std::max(high, along);
    }
    const ZfFlatPoint middle = Add(at.a2, at.n2, width / 2.0);
    dev.bends.push_back({Add(middle, at.ex, low), Add(middle, at.ex, high), record, width});
    return true;
}

// A line, or a curve that runs along the chord of its ends (an offset may give straight edges as free curves).
bool IsStraight(const FaceEdge& e) {
    if (e.edge.IsLine()) {
        return true;
    }
    QelList<QelPosition> points;
    QelPosition a;
    QelPosition b;
    if (!e.edge.GetPositionsByDivnum(kStraightnessSamples, points).Ok() || !Point(e.start, a) || !Point(e.end, b)) {
        return false;
    }
    const Vec3 chord = Sub(b, a);
    const double length = Norm(chord);
    if (length < kFlatPointTolerance) {
        return false;
    }
    for (const QelPosition& p : points) {
        if (Norm(Cross(Sub(p, a), chord)) / length > kStraightnessTolerance) {
            return false;
        }
    }
    return true;
}

bool IsBendFace(const QelFace& face) {
    return face.IsCylinder() && face.IsAttributeExist(nox::kAttrBend);
}

bool Lay(const QelFace& face, const std::vector<FaceEdge>& edges, const Attachment& at, double thickness,
         Development& dev) {
    if (IsBendFace(face)) {
        QelList<QelLoop> holes;
        if (!face.GetAllInnerLoops(holes).Ok() || !holes.empty()) {
            return false; // holes across a bend zone are not developed
        }
        return LayBend(face, edges, at, thickness, dev);
    }
    if (!face.IsPlanar()) {
        return false;
    }
    for (const FaceEdge& e : edges) {
        if (!IsStraight(e)) {
            return false;
        }
    }
    return LayPlanar(face, edges, at, dev);
}

// The attachment of a face across an edge whose ends are laid already; the first face of a set is laid from its
// own first edge.
bool AttachAt(const FaceEdge& e, const ZfFlatPoint* awayFrom, const Development& dev, Attachment& at) {
    QelPosition a;
    QelPosition b;
    if (!Point(e.start, a) || !Point(e.end, b)) {
        return false;
    }
    const Vec3 d = Sub(b, a);
    const double length = Norm(d);
    if (length < kFlatPointTolerance) {
        return false;
    }
    at.a = a;
    at.x = Scaled(d, 1.0 / length);
    if (awayFrom == nullptr) {
        at.a2 = {0.0, 0.0};
        at.ex = {1.0, 0.0};
        at.n2 = {0.0, 1.0};
        return true;
    }
    const ZfFlatPoint a2 = dev.vertices.at(e.start);
    const ZfFlatPoint b2 = dev.vertices.at(e.end);
    const double flatLength = Distance(a2, b2);
    if (flatLength < kFlatPointTolerance) {
        return false;
    }
    at.a2 = a2;
    at.ex = {(b2.u - a2.u) / flatLength, (b2.v - a2.v) / flatLength};
    at.n2 = {-at.ex.v, at.ex.u};
    if ((awayFrom->u - a2.u) * at.n2.u + (awayFrom->v - a2.v) * at.n2.v > 0.0) {
        at.n2 = {-at.n2.u, -at.n2.v};
    }
    return true;
}

// The boundary of the laid faces (edges used by one face only), chained into one closed outline; collinear runs
// merged, counter-clockwise.
bool Outline(const Development& dev, std::vector<ZfFlatPoint>& outline) {
    std::map<int, int> uses;
    for (const auto& [tag, edges] : dev.edges) {
        for (const FaceEdge& e : edges) {
            ++uses[e.edge.GetTag()];
        }
    }
    std::map<int, std::vector<int>> next; // vertex -> neighbours along boundary edges
    std::size_t boundary = 0;
    for (const auto& [tag, edges] : dev.edges) {
        for (const FaceEdge& e : edges) {
            if (uses[e.edge.GetTag()] == 1) {
                next[e.start].push_back(e.end);
                next[e.end].push_back(e.start);
                ++boundary;
            }
        }
    }
    if (boundary < 3) {
        return false;
    }
    for (const auto& [vertex, neighbours] : next) {
        if (neighbours.size() != 2) {
            return false; // several outlines or a boundary that branches
        }
    }
    std::vector<int> chain{next.begin()->first};
    int previous = -1;
    while (chain.size() <= boundary) {
        const std::vector<int>& around = next[chain.back()];
        const int step = around[0] != previous ? around[0] : around[1];
        previous = chain.back();
        if (step == chain.front()) {
            break;
        }
        chain.push_back(step);
    }
    if (chain.size() != boundary) {
        return false;
    }
    std::vector<ZfFlatPoint> points;
    for (int vertex : chain) {
        points.push_back(dev.vertices.at(vertex));
    }
    // Merge collinear runs: drop a point where the outline goes straight on.
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ZfFlatPoint& p = points[(i + n - 1) % n];
        const ZfFlatPoint& q = points[i];
        const ZfFlatPoint& r = points[(i + 1) % n];
        const double l1 = Distance(p, q);
        const double l2 = Distance(q, r);
        const double sine = ((q.u - p.u) * (r.v - q.v) - (q.v - p.v) * (r.u - q.u)) / (l1 * l2);
        const double cosine = ((q.u - p.u) * (r.u - q.u) + (q.v - p.v) * (r.v - q.v)) / (l1 * l2);
        if (l1 < kFlatPointTolerance || l2 < kFlatPointTolerance || std::abs(sine) > kCollinearSine || cosine < 0.0) {
            outline.push_back(q);
        }
    }
    double area = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const ZfFlatPoint& p = outline[i];
        const ZfFlatPoint& q = outline[(i + 1) % outline.size()];
        area += p.u * q.v - q.u * p.v;
    }
    if (area < 0.0) {
        std::reverse(outline.begin(), outline.end());
    }
    return outline.size() >= 3;
}

bool Transform(ZfFlatSheet& sheet, double cosine, double sine, double du, double dv) {
    QelTransf move;
    move.SetValue(0, 0, cosine);
    move.SetValue(0, 1, -sine);
    move.SetValue(1, 0, sine);
    move.SetValue(1, 1, cosine);
    move.SetValue(0, 3, du);
    move.SetValue(1, 3, dv);
    for (QelList<QelCurve>& sequence : sheet.holes) {
        for (QelCurve& curve : sequence) {
            const QelReturn<QelCurve> moved = curve.Transform(move);
            if (!moved.Ok()) {
                return false;
            }
            (void)curve.Delete(); // replaced by the moved copy
            curve = moved.Value();
        }
    }
    auto apply = [&](ZfFlatPoint& p) { p = {p.u * cosine - p.v * sine + du, p.u * sine + p.v * cosine + dv}; };
    for (ZfFlatPoint& p : sheet.outline) {
        apply(p);
    }
    for (ZfFlatBendLine& bend : sheet.bends) {
        apply(bend.start);
        apply(bend.end);
    }
    return true;
}

} // namespace

ZfFlatSheet::~ZfFlatSheet() {
    DeleteCurves(holes);
}

ZfFlatSheet::ZfFlatSheet(ZfFlatSheet&& other) noexcept
    : outline(std::move(other.outline)), holes(std::move(other.holes)), bends(std::move(other.bends)) {
    other.holes.clear();
}

ZfFlatSheet& ZfFlatSheet::operator=(ZfFlatSheet&& other) noexcept {
    if (this != &other) {
        DeleteCurves(holes);
        outline = std::move(other.outline);
        holes = std::move(other.holes);
        bends = std::move(other.bends);
        other.holes.clear();
    }
    return *this;
}

int zf_u_DevelopFaces(const QelList<QelFace>& faces, double thickness, std::vector<ZfFlatSheet>& sheets) {
    std::map<int, QelFace> members;
    std::map<int, std::vector<FaceEdge>> edgesOf;
    for (const QelFace& face : faces) {
        std::vector<FaceEdge> edges;
        if (!OuterEdges(face, edges)) {
            return -1;
        }
        members[face.GetTag()] = face;
        edgesOf[face.GetTag()] = std::move(edges);
    }
    std::set<int> laid;
    // Sets start from a planar face in the order given, so the base side's first face leads.
    std::vector<QelFace> starts;
    for (const QelFace& face : faces) {
        if (!IsBendFace(face)) {
            starts.push_back(face);
        }
    }
    for (const QelFace& face : faces) {
        if (IsBendFace(face)) {
            starts.push_back(face);
        }
    }
    for (const QelFace& first : starts) {
        if (laid.contains(first.GetTag())) {
            continue;
        }
        Development dev;
        Attachment at;
        const std::vector<FaceEdge>& firstEdges = edgesOf[first.GetTag()];
        if (!AttachAt(firstEdges.front(), nullptr, dev, at) || !Lay(first, firstEdges, at, thickness, dev)) {
            return -1;
        }
        laid.insert(first.GetTag());
        dev.edges[first.GetTag()] = firstEdges;
        dev.centres[first.GetTag()] = FlatCentre(dev, firstEdges);
        std::deque<int> queue{first.GetTag()};
        while (!queue.empty()) {
            const int current = queue.front();
            queue.pop_front();
            for (const FaceEdge& e : edgesOf[current]) {
                QelList<QelFace> across;
                if (!e.edge.GetAdjFaces(across).Ok()) {
                    return -1;
                }
                for (const QelFace& next : across) {
                    if (next.GetTag() == current || !members.contains(next.GetTag()) || laid.contains(next.GetTag())) {
                        continue;
                    }
                    const std::vector<FaceEdge>& nextEdges = edgesOf[next.GetTag()];
                    if (!AttachAt(e, &dev.centres[current], dev, at) || !Lay(next, nextEdges, at, thickness, dev)) {
                        return -1;
                    }
                    laid.insert(next.GetTag());
                    dev.edges[next.GetTag()] = nextEdges;
                    dev.centres[next.GetTag()] = FlatCentre(dev, nextEdges);
                    queue.push_back(next.GetTag());
                }
            }
        }
        ZfFlatSheet sheet;
        if (!Outline(dev, sheet.outline)) {
            return -1;
        }
        sheet.bends = std::move(dev.bends);
        sheet.holes = std::move(dev.holes);
        dev.holes.clear();
        sheets.push_back(std::move(sheet));
    }
    return 0;
}

int zf_u_PlaceFlatSheets(std::vector<ZfFlatSheet>& sheets) {
    for (ZfFlatSheet& sheet : sheets) {
        // The longest edge (the first of equal ones) along +X.
        std::size_t longest = 0;
        double longestLength = -1.0;
        for (std::size_t i = 0; i < sheet.outline.size(); ++i) {
            const double length = Distance(sheet.outline[i], sheet.outline[(i + 1) % sheet.outline.size()]);
            if (length > longestLength + kFlatPointTolerance) {
                longest = i;
                longestLength = length;
            }
        }
        const ZfFlatPoint& p = sheet.outline[longest];
        const ZfFlatPoint& q = sheet.outline[(longest + 1) % sheet.outline.size()];
        const double angle = -std::atan2(q.v - p.v, q.u - p.u);
        if (!Transform(sheet, std::cos(angle), std::sin(angle), 0.0, 0.0)) {
            return -1;
        }
        double minU = std::numeric_limits<double>::max();
        double minV = minU;
        for (const ZfFlatPoint& point : sheet.outline) {
            minU = std::min(minU, point.u);
            minV = std::min(minV, point.v);
        }
        if (!Transform(sheet, 1.0, 0.0, -minU, -minV)) {
            return -1;
        }
    }
    return 0;
}

int zf_u_BuildSheetsFromOutlines(CNoxUnfoldData& data, const std::vector<ZfFlatSheet>& sheets) {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    std::vector<CNoxUnfoldSheet*> placed;
    for (const ZfFlatSheet& sheet : sheets) {
        QelList<QelCurve> outer;
        for (std::size_t i = 0; i < sheet.outline.size(); ++i) {
            const ZfFlatPoint& p = sheet.outline[i];
            const ZfFlatPoint& q = sheet.outline[(i + 1) % sheet.outline.size()];
            const QelReturn<QelCurve> line =
                modeler->CreateLineSegment(QelPosition(p.u, p.v, 0.0), QelPosition(q.u, q.v, 0.0));
            if (!line.Ok()) {
                return -1;
            }
            outer.push_back(line.Value());
        }
        const QelReturn<QelBody> made = modeler->CreateSheetBodyFromCurves(outer, sheet.holes);
        if (!made.Ok()) {
            return -1;
        }
        const QelBody body = made.Value();
        const QelBodyGroup group = data.GetUnfoldBody();
        if (group.IsValid() && !group.AddBody(body).Ok()) {
            return -1;
        }
        CNoxUnfoldSheet* unfoldSheet = data.GenerateUnfoldSheet(body);
        for (const ZfFlatBendLine& bend : sheet.bends) {
            CNoxUnfBend* line = nullptr;
            unfoldSheet->SetBendLine(QelPosition(bend.start.u, bend.start.v, 0.0),
                                     QelPosition(bend.end.u, bend.end.v, 0.0), bend.record, line);
            if (line == nullptr) {
                return -1;
            }
            line->SetInside1BendExt(bend.unbendValue);
        }
        // Each sheet lies with its box at the origin; further ones go above those placed.
        QelPosition corner;
        if (zf_uGetNextSheetPlacement(placed, *unfoldSheet, placed.empty(), corner) != 0) {
            return -1;
        }
        if (!placed.empty()) {
            (void)unfoldSheet->Translate(corner - QelPosition(0.0, 0.0, 0.0)); // always answers true
        }
        placed.push_back(unfoldSheet);
    }
    return 0;
}
