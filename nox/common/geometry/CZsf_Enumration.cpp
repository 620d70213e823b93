#include "nox/common/geometry/CZsf_Enumration.h"

#include "nox/common/geometry/CZsf_edseq_tab.h"
#include "platform/qel/QelModeler.h"

#include <algorithm>

namespace {

QelCurve CopyOf(const QelCurve& curve) {
    if (!curve.IsValid()) {
        return QelCurve();
    }
    const QelReturn<QelCurve> copy = curve.Copy();
    return copy.Ok() ? copy.Value() : QelCurve();
}

void DeleteCurves(const QelList<QelCurve>& curves) {
    for (const QelCurve& curve : curves) {
        (void)curve.Delete(); // free curves of the caller's table
    }
}

} // namespace

// ---- elements

CZsf_Curve::CZsf_Curve(const QelCurve& source) : curve(CopyOf(source)) {}

CZsf_Curve::CZsf_Curve(const CZsf_Curve& other) : curve(CopyOf(other.curve)) {}

CZsf_Curve& CZsf_Curve::operator=(const CZsf_Curve& other) {
    if (this != &other) {
        Own(CopyOf(other.curve));
    }
    return *this;
}

CZsf_Curve::~CZsf_Curve() {
    (void)curve.Delete(); // nothing to delete for a null curve
}

void CZsf_Curve::Own(const QelCurve& owned) {
    (void)curve.Delete(); // as in the destructor
    curve = owned;
}

void CZsf_Curve::operator()(const QelCurve& source) {
    Own(CopyOf(source));
}

void CZsf_Curve::GetCurve(QelCurve& copy) const {
    copy = CopyOf(curve);
}

bool CZsf_Curve::GetCurve(const QelEdge& edge, QelCurve* out) {
    const QelReturn<QelCurve> inFrame = edge.GetCurveInCurrentFrame();
    const QelCurve made = inFrame.Ok() ? inFrame.Value() : QelCurve();
    if (out != nullptr) {
        *out = made;
        Own(CopyOf(made));
    } else {
        Own(made);
    }
    return true;
}

void CZsf_Curve::GetStartEndPoint(QelPosition& start, QelPosition& end) const {
    (void)curve.GetEndPositions(start, end); // a curve without ends leaves the positions as they were
}

void CZsf_Curve::GetStartEndPointVector(QelUnitVector& direction) const {
    QelPosition start;
    QelPosition end;
    GetStartEndPoint(start, end);
    direction = QelUnitVector(end - start);
}

bool CZsf_Curve::ProjectionPlane(const QelPlane& plane, QelCurve& projection) const {
    const QelReturn<QelCurve> projected = curve.ProjectOnPlane(plane);
    if (!projected.Ok()) {
        return false;
    }
    projection = projected.Value();
    return true;
}

CZsf_Edge::CZsf_Edge(const QelEdge& source) : edge(source) {
    GetCurve(source);
}

bool CZsf_Edge::GetStartEndVertex(QelVertex& start, QelVertex& end) const {
    (void)edge.GetEndVertices(start, end); // an invalid edge gives null vertices
    return true;
}

// ---- strategies

bool CGetCurveseqTab::GetStartEndKey(const CZsf_Curve& element, QelPosition& start, QelPosition& end) const {
    element.GetStartEndPoint(start, end);
    return true;
}

void CGetCurveseqTab::AddSeqToTable(const std::vector<CZsf_Curve*>& chain, QelList<QelList<QelCurve>>& table) const {
    QelList<QelCurve> curves;
    for (const CZsf_Curve* element : chain) {
        QelCurve copy;
        element->GetCurve(copy);
        curves.push_back(copy);
    }
    CZsf_CurveEnum().AdjustCvStartToEndPoint(curves);
    table.push_back(curves);
}

bool CGetEdgeSeqTabByVertex::GetStartEndKey(const CZsf_Edge& element, QelVertex& start, QelVertex& end) const {
    return element.GetStartEndVertex(start, end);
}

void CGetEdgeSeqTabByVertex::AddSeqToTable(const std::vector<CZsf_Edge*>& chain, CZsf_edseq_tab& table) const {
    table.Add(chain);
}

bool CGetEdgeSeqTabByCurve::GetStartEndKey(const CZsf_Edge& element, QelPosition& start, QelPosition& end) const {
    element.GetStartEndPoint(start, end);
    return true;
}

void CGetEdgeSeqTabByCurve::AddSeqToTable(const std::vector<CZsf_Edge*>& chain, CZsf_edseq_tab& table) const {
    table.Add(chain);
}

// ---- curve enumeration

bool CZsf_CurveEnum::Add(const QelCurve& curve) {
    elements.push_back(std::make_unique<CZsf_Curve>(curve));
    return true;
}

bool CZsf_CurveEnum::Set(const QelList<QelEdge>& edges) {
    for (const QelEdge& edge : edges) {
        auto element = std::make_unique<CZsf_Curve>();
        QelCurve inFrame;
        element->GetCurve(edge, &inFrame);
        (void)inFrame.Delete(); // the element owns its own copy
        elements.push_back(std::move(element));
    }
    return true;
}

bool CZsf_CurveEnum::GetCurvSeqTab(QelList<QelList<QelCurve>>& table) const {
    return CGetCurveseqTab().GetSequenceTable(Elements(), table);
}

bool CZsf_CurveEnum::AdjustCvStartToEndPoint(QelList<QelCurve>& curves) const {
    QelModeler* modeler = QelModeler::Instance();
    if (curves.size() > 1 && modeler != nullptr) {
        // Curves that form no chain stay as they are: the caller's list is still usable.
        (void)modeler->MakeCurvesSequential(curves);
    }
    return true;
}

bool CZsf_CurveEnum::GetStartEndPointOfCvseq(QelList<QelCurve>& curves, QelPosition& start, QelPosition& end) const {
    AdjustCvStartToEndPoint(curves);
    if (curves.empty()) {
        return false;
    }
    if (curves.size() == 2) {
        QelPosition s1;
        QelPosition e1;
        QelPosition s2;
        QelPosition e2;
        (void)curves[0].GetEndPositions(s1, e1); // curves without ends compare as the origin
        (void)curves[1].GetEndPositions(s2, e2);
        if (s1 == e2) {
            start = s2;
            end = e1;
            return true;
        }
        if (e1 == s2) {
            start = s1;
            end = e2;
            return true;
        }
        return false;
    }
    QelPosition ignored;
    (void)curves.front().GetEndPositions(start, ignored);
    (void)curves.back().GetEndPositions(ignored, end);
    return true;
}

bool CZsf_CurveEnum::CvseqChgOrder(QelList<QelCurve>& curves) const {
    AdjustCvStartToEndPoint(curves);
    for (QelCurve& curve : curves) {
        const QelReturn<QelCurve> reversed = curve.Reverse();
        if (reversed.Ok()) {
            (void)curve.Delete(); // replaced by its reverse
            curve = reversed.Value();
        }
    }
    std::reverse(curves.begin(), curves.end());
    return true;
}

CZsf_CurveEnum::link_type CZsf_CurveEnum::CheckCurveSeqLink(QelList<QelCurve>& a, QelList<QelCurve>& b) const {
    QelPosition startA;
    QelPosition endA;
    QelPosition startB;
    QelPosition endB;
    (void)GetStartEndPointOfCvseq(a, startA, endA); // unjoined ends stay at the origin
    (void)GetStartEndPointOfCvseq(b, startB, endB);
    if (endA == startB) {
        return link_end_start;
    }
    if (endA == endB) {
        return link_end_end;
    }
    if (startA == startB) {
        return link_start_start;
    }
    if (startA == endB) {
        return link_start_end;
    }
    return link_none;
}

bool CZsf_CurveEnum::AdjustCvSeqStartToEndPoint(QelList<QelList<QelCurve>>& table) const {
    for (QelList<QelCurve>& sequence : table) {
        AdjustCvStartToEndPoint(sequence);
    }
    if (table.size() < 2) {
        return false;
    }
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return false;
    }
    auto copyOf = [&](const QelList<QelCurve>& sequence) {
        QelList<QelCurve> copy;
        (void)modeler->CopyCurveSeq(sequence, copy); // on failure an empty copy, which links nothing
        return copy;
    };
    QelList<QelList<QelCurve>> output;
    QelList<QelCurve> a = copyOf(table[0]);
    QelList<QelCurve> b = copyOf(table[1]);
    switch (CheckCurveSeqLink(a, b)) {
    case link_start_start:
        CvseqChgOrder(a);
        break;
    case link_end_end:
        CvseqChgOrder(b);
        break;
    case link_start_end:
        CvseqChgOrder(a);
        CvseqChgOrder(b);
        break;
    default:
        break;
    }
    output.push_back(a);
    output.push_back(b);
    for (std::size_t i = 2; i < table.size(); ++i) {
        a = output.back();
        b = copyOf(table[i]);
        switch (CheckCurveSeqLink(a, b)) {
        case link_start_start:
            CvseqChgOrder(a);
            output.back() = a;
            break;
        case link_end_end:
            CvseqChgOrder(b);
            break;
        case link_start_end:
            CvseqChgOrder(a);
            output.back() = a;
            CvseqChgOrder(b);
            break;
        default:
            break;
        }
        output.push_back(b);
    }
    for (const QelList<QelCurve>& sequence : table) {
        DeleteCurves(sequence);
    }
    // The output's curves are new already: they become the table's.
    table = output;
    return true;
}

// ---- edge enumeration

bool CZsf_EdgeEnum::Set(const QelList<QelEdge>& edges) {
    for (const QelEdge& edge : edges) {
        elements.push_back(std::make_unique<CZsf_Edge>(edge));
    }
    return true;
}

bool CZsf_EdgeEnum::GetEdgeSeqTabByVertex(CZsf_edseq_tab& table) const {
    return CGetEdgeSeqTabByVertex().GetSequenceTable(Elements(), table);
}

bool CZsf_EdgeEnum::GetEdgeSeqTab(CZsf_edseq_tab& table) const {
    return CGetEdgeSeqTabByCurve().GetSequenceTable(Elements(), table);
}

bool CZsf_EdgeEnum::GetFcsetBoundEdgeSeq(const QelList<QelFace>& faces, QelList<QelEdgeVertex>& pairs) {
    std::vector<std::unique_ptr<CZsf_Edge>> setAside;
    setAside.swap(elements);
    auto finish = [&](bool result) {
        elements.swap(setAside);
        return result;
    };
    QelList<QelEdge> collected;
    for (const QelFace& face : faces) {
        QelList<QelEdge> external;
        (void)face.GetAllExternalEdges(external); // a face without edges adds none
        collected.insert(collected.end(), external.begin(), external.end());
    }
    for (const QelEdge& edge : collected) {
        QelFace p;
        QelFace q;
        (void)edge.GetAdjFaces(p, q); // unanswered sides stay null and match no face of the set
        bool markP = false;
        bool markQ = false;
        for (const QelFace& face : faces) {
            if (face == p) {
                markP = true;
            } else if (face == q) {
                markQ = true;
            }
            if (markP && markQ) {
                break;
            }
        }
        if (markP != markQ) {
            elements.push_back(std::make_unique<CZsf_Edge>(edge));
        }
    }
    if (elements.empty()) {
        return finish(false);
    }
    CZsf_edseq_tab table;
    GetEdgeSeqTabByVertex(table);
    if (table.size() != 1) {
        return finish(false);
    }
    QelList<QelEdgeVertex> found;
    if (!table[0]->ExtractEdgeSeq(found)) {
        return finish(false);
    }
    pairs.insert(pairs.end(), found.begin(), found.end());
    return finish(true);
}
