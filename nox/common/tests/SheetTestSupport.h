// For the tests of the geometry routines: flat sheets built through the modeller from polygons and curves, and
// lookups of their edges, faces and vertices by position.
#pragma once

#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelSheetEdit.h"
#include "platform/qel/tests/GeomTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace nox::testing {

using qel::testing::Made;
using qel::testing::Near;

// Segments through the points in order, closing back to the first.
inline QelList<QelCurve> PolygonCurves(const std::vector<QelPosition>& points) {
    QelList<QelCurve> curves;
    for (std::size_t i = 0; i < points.size(); ++i) {
        curves.push_back(Made(QelModeler::Instance()->CreateLineSegment(points[i], points[(i + 1) % points.size()])));
    }
    return curves;
}

// A flat sheet of one face bounded by the polygon (its normal by the right-hand rule), with holes.
inline QelBody PolygonSheet(const std::vector<QelPosition>& points, const QelList<QelList<QelCurve>>& holes = {}) {
    const QelList<QelCurve> curves = PolygonCurves(points);
    const QelBody body = Made(qel::CreateSheetBodyFromCurves(curves, holes));
    for (const QelCurve& c : curves) {
        c.Delete();
    }
    return body;
}

inline QelList<QelEdge> EdgesOf(const QelBody& body) {
    QelList<QelEdge> edges;
    body.GetAllEdges(edges);
    return edges;
}

inline QelList<QelFace> FacesOf(const QelBody& body) {
    QelList<QelFace> faces;
    body.GetAllFaces(faces);
    return faces;
}

// The edge of the body from p to q (either way), or the null edge.
inline QelEdge EdgeBetween(const QelBody& body, const QelPosition& p, const QelPosition& q) {
    for (const QelEdge& e : EdgesOf(body)) {
        const QelPosition s = Made(e.GetStartPos()), t = Made(e.GetEndPos());
        if ((Near(s, p, 1e-7) && Near(t, q, 1e-7)) || (Near(s, q, 1e-7) && Near(t, p, 1e-7))) {
            return e;
        }
    }
    return QelEdge();
}

// The vertex of the body at the point, or the null vertex.
inline QelVertex VertexAt(const QelBody& body, const QelPosition& p) {
    QelList<QelVertex> vertices;
    body.GetAllVertices(vertices);
    for (const QelVertex& v : vertices) {
        if (Near(Made(v.GetPoint()), p, 1e-7)) {
            return v;
        }
    }
    return QelVertex();
}

} // namespace nox::testing
