#include "nox/common/runtime/CNoxMessage.h"

#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/common/runtime/internal/NoxMessageBox.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"

namespace {

// Division counts of the places whose position is a point along a curve.
constexpr int kCurveDivisions = 5;
constexpr int kCurvePointIndex = 2;
constexpr int kMeanDivisions = 10;

void ShowUnknownType() {
    nox::internal::ShowMessageBox(u"anno to unknown type.", zrl::ui::MB_OK);
}

// The arithmetic mean of the division points of every curve; false when no curve gives a point.
bool MeanOfDivisionPoints(const QelList<QelCurve>& curves, QelPosition& mean) {
    double x = 0.0, y = 0.0, z = 0.0;
    std::size_t count = 0;
    for (const QelCurve& curve : curves) {
        QelList<QelPosition> points;
        if (!curve.GetPositionsByDivnum(kMeanDivisions, points).Ok())
            continue;
        for (const QelPosition& p : points) {
            x += p.x;
            y += p.y;
            z += p.z;
        }
        count += points.size();
    }
    if (count == 0)
        return false;
    const double n = static_cast<double>(count);
    mean = QelPosition(x / n, y / n, z / n);
    return true;
}

} // namespace

CNoxMessage::CNoxMessage(const zrl::WStr& key) : m_key(key) {}

CNoxMessage::CNoxMessage(const zrl::WStr& key, emNoxErrorLevel level, const zrl::WStr& insertWord)
    : m_key(key), m_level(level) {
    if (!insertWord.empty())
        m_insertWord = insertWord;
}

CNoxMessage::~CNoxMessage() = default;

void CNoxMessage::SetDialogStyle(emNoxDialogStyle style) {
    m_dialogStyle = style;
    m_dialog = true;
}

CNoxAnnotateEntity::CNoxAnnotateEntity(const zrl::WStr& key) : CNoxMessage(key) {}

CNoxAnnotateEntity::CNoxAnnotateEntity(const zrl::WStr& key, emNoxErrorLevel level, const QelEntity& what,
                                       bool unfoldSketch)
    : CNoxMessage(key, level, zrl::WStr()) {
    IsUnfoldSketch(unfoldSketch);
    AddEntity(what);
}

CNoxAnnotateEntity::CNoxAnnotateEntity(const zrl::WStr& key, emNoxErrorLevel level, const QelCurve& what,
                                       bool unfoldSketch)
    : CNoxMessage(key, level, zrl::WStr()) {
    IsUnfoldSketch(unfoldSketch);
    Set(what);
}

CNoxAnnotateEntity::CNoxAnnotateEntity(const zrl::WStr& key, emNoxErrorLevel level, const QelPosition& what,
                                       bool unfoldSketch)
    : CNoxMessage(key, level, zrl::WStr()) {
    IsUnfoldSketch(unfoldSketch);
    Set(what);
}

CNoxAnnotateEntity::CNoxAnnotateEntity(const zrl::WStr& key, emNoxErrorLevel level, const MDLEntList& what,
                                       bool unfoldSketch)
    : CNoxMessage(key, level, zrl::WStr()) {
    IsUnfoldSketch(unfoldSketch);
    AddEntityList(what);
}

CNoxAnnotateEntity::CNoxAnnotateEntity(const zrl::WStr& key, emNoxErrorLevel level, const QelList<QelCurve>& what,
                                       bool unfoldSketch)
    : CNoxMessage(key, level, zrl::WStr()) {
    IsUnfoldSketch(unfoldSketch);
    Set(what);
}

void CNoxAnnotateEntity::AddEntity(const QelEntity& what) {
    switch (what.GetEntityType()) {
    case qel::kEntityFace:
        Set(QelFace(what));
        break;
    case qel::kEntityEdge:
        Set(QelEdge(what));
        break;
    case qel::kEntityVertex:
        Set(QelVertex(what));
        break;
    case qel::kEntityBody:
        Set(QelBody(what));
        break;
    case qel::kEntityFrame:
        Set(QelFrame(what));
        break;
    default:
        ShowUnknownType();
        break;
    }
}

void CNoxAnnotateEntity::AddEntityList(const MDLEntList& what) {
    if (what.empty())
        return;
    switch (QelEntity(what.front()).GetEntityType()) {
    case qel::kEntityEdge: {
        QelList<QelEdge> edges;
        edges.reserve(what.size());
        for (const int tag : what)
            edges.emplace_back(tag);
        Set(edges);
        break;
    }
    case qel::kEntityFace:
    case qel::kEntityVertex:
    case qel::kEntityBody:
        break;
    default:
        ShowUnknownType();
        break;
    }
}

bool CNoxAnnotateEntity::Set(const QelEdge& edge) {
    const QelModeler* modeler = QelModeler::Instance();
    const QelReturn<QelPosition> start = edge.GetStartPos();
    const QelReturn<QelPosition> end = edge.GetEndPos();
    if (modeler == nullptr || !start.Ok() || !end.Ok())
        return false;
    m_positions.push_back(modeler->MiddlePoint(*start, *end));
    return true;
}

bool CNoxAnnotateEntity::Set(const QelList<QelEdge>& edges) {
    bool all = true;
    for (const QelEdge& edge : edges)
        all = Set(edge) && all;
    return all;
}

bool CNoxAnnotateEntity::Set(const QelCurve& curve) {
    const CNoxMcMode modelCoordinates(true);
    const QelReturn<QelCurve> copy = curve.GetCurveInCurrentFrame();
    if (!copy.Ok() || !copy->IsValid())
        return false;
    const CNoxSetCurve deleteCopy(*copy);
    QelList<QelPosition> points;
    if (!copy->GetPositionsByDivnum(kCurveDivisions, points).Ok() || points.size() <= kCurvePointIndex)
        return false;
    m_positions.push_back(points[kCurvePointIndex]);
    return true;
}

bool CNoxAnnotateEntity::Set(const QelPosition& position) {
    m_positions.push_back(position);
    return true;
}

bool CNoxAnnotateEntity::Set(const QelFace& face) {
    QelModeler* modeler = QelModeler::Instance();
    const QelReturn<QelLoop> outer = face.GetOuterLoop();
    QelList<QelEdgeVertex> pairs;
    if (modeler == nullptr || !outer.Ok() || !outer->GetEdgeVertexPairs(pairs).Ok())
        return false;
    QelList<QelCurve> curves;
    const QelReturnStatus made = modeler->GetCurveSeqInCurrentFrame(pairs, curves);
    const CNoxSetCurveSeq deleteCurves(curves);
    QelPosition mean;
    if (!made.Ok() || !MeanOfDivisionPoints(curves, mean))
        return false;
    m_positions.push_back(mean);
    return true;
}

bool CNoxAnnotateEntity::Set(const QelBody& /*body*/) {
    // The centre of mass needs the modeller's mass properties, which it does not offer yet: nothing is added.
    return false;
}

bool CNoxAnnotateEntity::Set(const QelFrame& frame) {
    QelPosition origin;
    QelUnitVector x, y, z;
    if (!frame.GetAxes(origin, x, y, z).Ok())
        return false;
    m_positions.push_back(origin.TransformToModelFrame());
    return true;
}

bool CNoxAnnotateEntity::Set(const QelVertex& vertex) {
    const QelReturn<QelPosition> point = vertex.GetPoint();
    if (!point.Ok())
        return false;
    m_positions.push_back(*point);
    return true;
}

bool CNoxAnnotateEntity::Set(const QelList<QelCurve>& curves) {
    QelList<QelCurve> copies;
    const CNoxMcMode modelCoordinates(true);
    for (const QelCurve& curve : curves) {
        const QelReturn<QelCurve> copy = curve.GetCurveInCurrentFrame();
        if (copy.Ok() && copy->IsValid())
            copies.push_back(*copy);
    }
    const CNoxSetCurveSeq deleteCopies(copies);
    QelPosition mean;
    if (!MeanOfDivisionPoints(copies, mean))
        return false;
    m_positions.push_back(mean);
    return true;
}

bool CNoxAnnotateEntity::Set(const QelList<QelPosition>& positions) {
    m_positions = positions;
    return true;
}

bool CNoxAnnotateEntity::Get(QelList<QelPosition>& positions) const {
    positions = m_positions;
    return true;
}
