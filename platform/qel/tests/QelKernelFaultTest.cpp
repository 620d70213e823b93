// The wrapper never throws: with the kernel failing at every guarded call, each public entry point that calls
// the kernel answers code 99 (or, for a plain answer, its neutral value), and the bodies stay as they were.
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/internal/QelFaultHook.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <BRepBuilderAPI_MakeVertex.hxx>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace qel::testing;
using qel::internal::ScopedKernelFault;

template <class R> QelReturnStatus StatusOf(const R& result) {
    return result;
}

// A plain answer as a status: Ok when it is the neutral one the entry point gives on a kernel failure.
QelReturnStatus Neutral(bool isNeutral) {
    return isNeutral ? QelReturnStatus() : QelReturnStatus::Failure(qel::kErrorNotFound);
}

class KernelFaultTest : public ModellerTest {
protected:
    void SetUp() override {
        ModellerTest::SetUp();
        model = modeler->GetCurrentModel();
        solid = ImportFixture(zrl::testing::LBracket());
        for (const QelFace& f : FacesOf(solid)) {
            if (f.IsCylinder() && !bend.IsValid()) {
                bend = f;
            }
            if (f.IsPlane() && !flat.IsValid()) {
                flat = f;
            }
        }
        ASSERT_TRUE(bend.IsValid() && flat.IsValid());
        QelList<QelEdge> edges;
        ASSERT_TRUE(flat.GetAllEdges(edges).Ok());
        ASSERT_GE(edges.size(), 2u);
        edge = edges.front();
        other = edges[1];
        edgeStart = edgeStart;
        flatSurface = Made(flat.GetSurface());
        vertex = edge.GetStartVertex().IsValid() ? edge.GetStartVertex() : edge.GetEndVertex();
        loop = Made(flat.GetOuterLoop());
        QelList<QelCoEdge> coedges;
        ASSERT_TRUE(loop.GetAllCoEdges(coedges).Ok());
        coedge = coedges.front();
        ASSERT_TRUE(modeler->CopyFaceSet({flat, bend}, sheet).Ok());
        sheetFace = Made(sheet.GetFirstFace());
        QelList<QelEdge> sheetEdges;
        ASSERT_TRUE(sheetFace.GetAllEdges(sheetEdges).Ok());
        sheetEdge = sheetEdges.front();

        const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
        QelList<QelFace> plateFaces = FacesOf(plate);
        const auto holed = std::find_if(plateFaces.begin(), plateFaces.end(), [](const QelFace& f) {
            QelList<QelLoop> inner;
            return f.GetAllInnerLoops(inner).Ok() && !inner.empty();
        });
        ASSERT_NE(holed, plateFaces.end());
        ASSERT_TRUE(holed->CopyFace(holedSheet).Ok());
        QelList<QelLoop> holes;
        ASSERT_TRUE(Made(holedSheet.GetFirstFace()).GetAllInnerLoops(holes).Ok());
        hole = holes.front();

        segment = Made(modeler->CreateLineSegment({0, 0, 0}, {1, 0, 0}));
        line = Made(modeler->CreateLineSegment({0.5, -1, 0}, {0.5, 1, 0}));
        arc = Made(modeler->CreateArc({0, 0, 0}, kZ, 1.0, {1, 0, 0}, {0, 1, 0}));
        square = PolygonCurves({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        plane = Made(modeler->CreatePlaneSurface({0, 0, 0}, kZ));
        cylinder = Made(modeler->CreateCylinder({0, 0, 0}, kZ, kX, 1.0));
        group = Made(model.CreateBodyGroup());
        ASSERT_TRUE(group.AddBody(ImportFixture(zrl::testing::FlatPlate())).Ok());
        frame = Made(model.CreateFrame({0, 0, 0}, kX, kY));
        savePath =
            (std::filesystem::temp_directory_path() / ("qel_kernel_fault_" + std::to_string(::getpid()) + ".brep"))
                .string();
        ASSERT_TRUE(model.Save(savePath).Ok());
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove(savePath, ec);
        ModellerTest::TearDown();
    }

    QelModel model;
    QelBody solid, sheet, holedSheet;
    QelFace flat, bend, sheetFace;
    QelEdge edge, other, sheetEdge;
    QelVertex vertex;
    QelLoop loop, hole;
    QelCoEdge coedge;
    QelPosition edgeStart;
    QelCurve segment, line, arc;
    QelList<QelCurve> square;
    QelSurface plane, cylinder, flatSurface;
    QelBodyGroup group;
    QelFrame frame;
    std::string savePath;
};

TEST_F(KernelFaultTest, EveryEntryPointAnswersAFailureAndNeverThrows) {
    struct Case {
        const char* name;
        std::function<QelReturnStatus()> call;
        bool plain = false; // a plain answer: Ok means it answered its neutral value
    };
    QelBox box;
    QelPosition p, q;
    QelUnitVector n, x;
    QelVector dv, dw;
    double d = 0.0, e = 0.0, u = 0.0, v = 0.0;
    QelBody made;
    QelList<QelBody> bodies;
    QelList<QelCurve> curves;
    QelList<QelPosition> points;
    QelList<QelList<QelEdge>> chains;
    QelList<QelList<QelEdgeVertex>> boundary;
    QelList<QelEdge> newEdges;
    QelList<QelFace> newFaces;
    QelList<int> header;
    QelList<double> knots;
    QelList<QelBCurvePole> poles;
    QelList<QelVector> derivatives;
    QelTransf t1, t2;
    FRParBox uv;
    QelCurve before, after;
    const QelPosition at(0.01, 0.01, 0);
    const FRInterval whole(0.0, 1.0);
    const std::vector<Case> cases = {
        // bodies, groups, models, frames
        {"QelBody::GetBox", [&] { return solid.GetBox(box); }},
        {"QelBody::GetLaminarEdges", [&] { return sheet.GetLaminarEdges(chains); }},
        {"QelBody::GetBoundaryEdges", [&] { return sheet.GetBoundaryEdges(boundary); }},
        {"QelBody::DeleteFaceFromSheetBody", [&] { return sheet.DeleteFaceFromSheetBody(sheetFace); }},
        {"QelBodyGroup::DuplicateBody", [&] { return group.DuplicateBody(QelBody(), group, bodies); }},
        {"QelBodyGroup::GetBoundBox", [&] { return group.GetBoundBox(box); }},
        {"QelModel::CreateFrame",
         [&] {
             return StatusOf(model.CreateFrame({0, 0, 0}, kY, kZ));
         }},
        {"QelModel::ImportFile", [&] { return model.ImportFile(savePath, bodies); }},
        {"QelModel::Save", [&] { return model.Save(savePath); }},
        {"QelModeler::DeleteFaces",
         [&] {
             QelList<QelBody> out;
             return modeler->DeleteFaces({flat}, out);
         }},
        {"QelBody::CreateSheetBody", [&] { return solid.CreateSheetBody(); }},
        {"QelBody::Translate",
         [&] {
             return solid.Translate({1, 0, 0});
         }},
        {"QelBody::RotateBody",
         [&] {
             return solid.RotateBody(1.0, {0, 0, 0}, {0, 0, 1});
         }},
        {"QelBodyGroup::TransformBodies", [&] { return group.TransformBodies(frame, frame, QelBody()); }},
        {"QelCurve::ScaleCurve",
         [&] {
             return StatusOf(segment.ScaleCurve({1, 0, 0}, 2.0));
         }},
        {"QelCurve::Extend",
         [&] {
             return StatusOf(segment.Extend({2, 0, 0}, true));
         }},
        {"QelSurface::GetIsoParamCurves",
         [&] {
             QelCurve a, b;
             return cylinder.GetIsoParamCurves(0.1, 0.1, a, b);
         }},
        {"QelEdge::GetDirectionAtVertex", [&] { return StatusOf(edge.GetDirectionAtVertex(edge.GetStartVertex())); }},
        {"QelBody::OffsetFaceSet",
         [&] {
             QelList<QelList<QelFace>> groups;
             QelList<OffsetEntity> faceTable, edgeTable;
             return StatusOf(solid.OffsetFaceSet({flat}, 0.001, 1, 1e-7, groups, faceTable, edgeTable));
         }},
        {"QelBody::DelRedundantTopol", [&] { return solid.DelRedundantTopol(); }},
        {"QelEdge::Divide",
         [&] {
             QelVertex madeVertex;
             QelEdge madeEdge;
             return edge.Divide(0.5 * (edge.GetStartParam() + edge.GetEndParam()), madeVertex, madeEdge);
         }},
        {"QelModel::SetMark", [&] { return StatusOf(model.SetMark()); }},
        {"QelModel::RollbackToMark", [&] { return model.RollbackToMark(QelModelMark(model.GetTag(), 0)); }},
        {"qel::ReadStepFile",
         [&] {
             const std::string step = savePath + ".step";
             EXPECT_TRUE(zrl::testing::WriteStepShape(qel::ShapeOf(solid), step));
             TopoDS_Shape shape;
             std::string why;
             const QelReturnStatus read = qel::ReadStepFile(step, qel::StepLengthUnit::Metre, shape, why);
             std::error_code ec;
             std::filesystem::remove(step, ec);
             return read;
         }},
        {"QelFrame::GetTransform", [&] { return frame.GetTransform(t1, t2); }},
        {"QelFrame::GetFrameToFrameTransform", [&] { return frame.GetFrameToFrameTransform(frame, t1, t2); }},
        {"QelModeler::CopyFaceSet", [&] { return modeler->CopyFaceSet({flat}, made); }},
        {"QelModeler::GetEdgeSeqBoundBox", [&] { return modeler->GetEdgeSeqBoundBox({edge}, box); }},
        {"qel::ImportShape", [&] { return StatusOf(qel::ImportShape(model, BRepBuilderAPI_MakeVertex(gp_Pnt()))); }},
        {"qel::ReplaceShape", [&] { return qel::ReplaceShape(solid, qel::ShapeOf(solid)); }},
        // faces
        {"QelFace::GetType", [&] { return Neutral(flat.GetType() == qel::kSurfaceFreeForm); }, true},
        {"QelFace::IsPlanar", [&] { return Neutral(!flat.IsPlanar()); }, true},
        {"QelFace::GetSurface", [&] { return StatusOf(flat.GetSurface()); }},
        {"QelFace::GetSurfaceInCurrentFrame", [&] { return StatusOf(flat.GetSurfaceInCurrentFrame()); }},
        {"QelFace::GetNormal", [&] { return StatusOf(flat.GetNormal(at)); }},
        {"QelFace::GetPlanarNormal", [&] { return StatusOf(flat.GetPlanarNormal()); }},
        {"QelFace::GetCenter", [&] { return StatusOf(flat.GetCenter()); }},
        {"QelFace::GetBox", [&] { return flat.GetBox(box); }},
        {"QelFace::GetArea", [&] { return StatusOf(flat.GetArea()); }},
        {"QelFace::GetUVBounds", [&] { return flat.GetUVBounds(uv); }},
        {"QelFace::GetClosestPointOn", [&] { return flat.GetClosestPointOn(at, p, d); }},
        {"QelFace::GetShortestDistance", [&] { return StatusOf(flat.GetShortestDistance(at)); }},
        {"QelFace::IsOnFace", [&] { return StatusOf(flat.IsOnFace(at)); }},
        {"QelFace::Offset", [&] { return flat.Offset(0.001, made); }},
        {"QelFace::Offset with tables",
         [&] {
             QelList<OffsetEntity> faceTable, edgeTable;
             return flat.Offset(0.001, made, faceTable, edgeTable);
         }},
        {"QelFace::CopyFace", [&] { return flat.CopyFace(made); }},
        {"QelFace::ImprintCurvesOnFaces",
         [&] { return sheetFace.ImprintCurvesOnFaces({segment}, {whole}, newEdges, newFaces); }},
        {"QelFace::AttachSurface with a surface", [&] { return sheetFace.AttachSurface(plane, true); }},
        {"QelFace::SimplifyGeom", [&] { return sheetFace.SimplifyGeom(); }},
        // loops and coedges
        {"QelLoop::IsPlanar", [&] { return Neutral(!loop.IsPlanar()); }, true},
        {"QelLoop::GetBox", [&] { return loop.GetBox(box); }},
        {"QelLoop::GetCenter", [&] { return StatusOf(loop.GetCenter()); }},
        {"QelLoop::GetNormal", [&] { return StatusOf(loop.GetNormal()); }},
        {"QelLoop::GetBoundaryCurveSeq", [&] { return loop.GetBoundaryCurveSeq(curves); }},
        {"QelLoop::IsOnLoop", [&] { return StatusOf(loop.IsOnLoop(at)); }},
        {"QelLoop::GetCornerType", [&] { return StatusOf(loop.GetCornerType(vertex)); }},
        {"QelCoEdge::GetCurve", [&] { return StatusOf(coedge.GetCurve()); }},
        // edges and vertices
        {"QelEdge::GetType", [&] { return Neutral(edge.GetType() == 0); }, true},
        {"QelEdge::IsClose", [&] { return Neutral(!edge.IsClose()); }, true},
        {"QelEdge::IsDegenerated", [&] { return Neutral(!edge.IsDegenerated()); }, true},
        {"QelEdge::IsTolerantEdge", [&] { return Neutral(!edge.IsTolerantEdge()); }, true},
        {"QelEdge::IsOnCurrentFrame", [&] { return Neutral(!edge.IsOnCurrentFrame()); }, true},
        {"QelEdge::GetStartParam", [&] { return Neutral(edge.GetStartParam() == 0.0); }, true},
        {"QelEdge::IsOnEdge", [&] { return Neutral(!edge.IsOnEdge(edgeStart)); }, true},
        {"QelEdge::GetCurve", [&] { return StatusOf(edge.GetCurve()); }},
        {"QelEdge::GetCurveInCurrentFrame", [&] { return StatusOf(edge.GetCurveInCurrentFrame()); }},
        {"QelEdge::GetTrimmedCurve", [&] { return StatusOf(edge.GetTrimmedCurve()); }},
        {"QelEdge::GetStartPos", [&] { return StatusOf(edge.GetStartPos()); }},
        {"QelEdge::GetMidPos", [&] { return StatusOf(edge.GetMidPos()); }},
        {"QelEdge::GetStartEndParamsPos", [&] { return edge.GetStartEndParamsPos(d, e, p, q); }},
        {"QelEdge::EvalAtParam", [&] { return StatusOf(edge.EvalAtParam(0.0)); }},
        {"QelEdge::GetDerivatives", [&] { return edge.GetDerivatives(dv, dw); }},
        {"QelEdge::GetLength", [&] { return StatusOf(edge.GetLength()); }},
        {"QelEdge::GetBox", [&] { return edge.GetBox(box); }},
        {"QelEdge::GetPositionsByDivnum", [&] { return edge.GetPositionsByDivnum(4, points); }},
        {"QelEdge::GetClosestPointOn", [&] { return edge.GetClosestPointOn(at, p, d); }},
        {"QelEdge::GetContinuity across", [&] { return StatusOf(edge.GetContinuity(1e-6)); }},
        {"QelEdge::GetContinuity at a vertex",
         [&] {
             const QelEdge next = vertex.GetEdge() == edge ? QelEdge(other) : vertex.GetEdge();
             return StatusOf(edge.GetContinuity(next, vertex));
         }},
        {"QelEdge::ReplaceCurve", [&] { return sheetEdge.ReplaceCurve(segment); }},
        {"QelEdge::AttachCurveWithSense", [&] { return sheetEdge.AttachCurveWithSense(segment, true); }},
        {"QelVertex::Translate",
         [&] {
             return vertex.Translate({0.001, 0, 0}, edge);
         }},
        {"QelEdge::DetachCurve", [&] { return StatusOf(sheetEdge.DetachCurve()); }},
        {"QelEdge::ResetTolerance", [&] { return sheetEdge.ResetTolerance(); }},
        {"QelVertex::GetPoint", [&] { return StatusOf(vertex.GetPoint()); }},
        {"QelVertex::GetTolerance", [&] { return StatusOf(vertex.GetTolerance()); }},
        {"QelVertex::isUnnecessary", [&] { return Neutral(!vertex.isUnnecessary()); }, true},
        // sheet edits
        {"qel::SewBodies",
         [&] {
             return StatusOf(qel::SewBodies({sheet, holedSheet}, {{sheetEdge, sheetEdge}}));
         }},
        {"qel::MergeG1Edges", [&] { return qel::MergeG1Edges(sheet, {sheetEdge}); }},
        {"qel::MergeVertexList", [&] { return qel::MergeVertexList(sheet, {sheetEdge.GetTag()}, true); }},
        {"qel::MergeEdgeList", [&] { return qel::MergeEdgeList(sheet, {sheetEdge.GetTag()}); }},
        {"qel::DeleteEdge", [&] { return qel::DeleteEdge(sheet, 1, {sheetEdge.GetTag()}); }},
        {"qel::MergeEdgeVertexList", [&] { return qel::MergeEdgeVertexList(sheet, {sheetEdge.GetTag()}); }},
        {"qel::DeleteSlitEdges",
         [&] {
             return qel::DeleteSlitEdges(sheet, {sheetEdge, sheetEdge});
         }},
        {"qel::DeleteStickEdge", [&] { return qel::DeleteStickEdge(sheet, sheetEdge); }},
        {"qel::CreateCutAtEdge", [&] { return StatusOf(qel::CreateCutAtEdge(sheet, {sheetEdge})); }},
        {"qel::CreateCutAtEdge with pieces",
         [&] {
             QelList<QelBody> pieces;
             return qel::CreateCutAtEdge(sheet, {sheetEdge}, pieces);
         }},
        {"qel::SimplifyGeometry", [&] { return qel::SimplifyGeometry(sheet); }},
        {"qel::Reverse", [&] { return qel::Reverse(sheet); }},
        {"qel::DeleteInnerLoopFromSheetBody", [&] { return qel::DeleteInnerLoopFromSheetBody(holedSheet, hole); }},
        {"qel::GetBCurve", [&] { return StatusOf(qel::GetBCurve(segment, whole)); }},
        {"qel::CreateWireBody", [&] { return StatusOf(qel::CreateWireBody(segment, whole)); }},
        {"qel::CreateSheetBodyFromCurves", [&] { return StatusOf(qel::CreateSheetBodyFromCurves(square, {})); }},
        {"QelEulerOperators::DeleteEdgeMergeFaces",
         [&] { return Neutral(!QelEulerOperators::DeleteEdgeMergeFaces(sheetEdge, sheetFace)); }, true},
        // curves
        {"QelCurve::GetType", [&] { return Neutral(segment.GetType() == 0); }, true},
        {"QelCurve::IsLinear", [&] { return Neutral(!segment.IsLinear()); }, true},
        {"QelCurve::IsArc", [&] { return Neutral(!arc.IsArc()); }, true},
        {"QelCurve::IsDegenerate", [&] { return Neutral(!segment.IsDegenerate()); }, true},
        {"QelCurve::IsOnCurve",
         [&] {
             return Neutral(!segment.IsOnCurve({0.5, 0, 0}));
         },
         true},
        {"QelCurve::GetLinearParams", [&] { return segment.GetLinearParams(p, n); }},
        {"QelCurve::GetCircularParams", [&] { return arc.GetCircularParams(p, n, d); }},
        {"QelCurve::GetBCurveParams", [&] { return arc.GetBCurveParams(header, knots, poles); }},
        {"QelCurve::GetStartEndParamsPos", [&] { return segment.GetStartEndParamsPos(d, e, p, q); }},
        {"QelCurve::GetInterval", [&] { return StatusOf(segment.GetInterval()); }},
        {"QelCurve::GetParam",
         [&] {
             return StatusOf(segment.GetParam({0.5, 0, 0}));
         }},
        {"QelCurve::EvalAtParam", [&] { return StatusOf(segment.EvalAtParam(0.5)); }},
        {"QelCurve::Evaluate", [&] { return segment.Evaluate(0.5, 2, p, derivatives); }},
        {"QelCurve::GetLength", [&] { return StatusOf(arc.GetLength()); }},
        {"QelCurve::GetBoundBox", [&] { return arc.GetBoundBox(box); }},
        {"QelCurve::GetPositionsByDivnum", [&] { return arc.GetPositionsByDivnum(3, points); }},
        {"QelCurve::GetClosestPoint",
         [&] {
             return segment.GetClosestPoint({0.5, 1, 0}, d, p, e);
         }},
        {"QelCurve::GetShortestDistance", [&] { return StatusOf(segment.GetShortestDistance(line)); }},
        {"QelCurve::IsCoincident", [&] { return StatusOf(segment.IsCoincident(line)); }},
        {"QelCurve::IsOverlapping", [&] { return StatusOf(segment.IsOverlapping(line)); }},
        {"QelCurve::GetContinuity", [&] { return StatusOf(segment.GetContinuity(line)); }},
        {"QelCurve::Copy", [&] { return StatusOf(segment.Copy()); }},
        {"QelCurve::Reverse", [&] { return StatusOf(segment.Reverse()); }},
        {"QelCurve::Rotate",
         [&] {
             return StatusOf(segment.Rotate(1.0, {0, 0, 0}, kZ));
         }},
        {"QelCurve::GetTrimmedCurve", [&] { return StatusOf(segment.GetTrimmedCurve(0.1, 0.9)); }},
        {"QelCurve::Divide", [&] { return segment.Divide(0.5, before, after); }},
        {"QelCurve::ProjectOnPlane",
         [&] {
             return StatusOf(arc.ProjectOnPlane(QelPlane({0, 0, 1}, kZ)));
         }},
        {"QelCurve::QelCurveSeqCopy",
         [&] {
             return QelCurve::QelCurveSeqCopy({segment, line}, curves);
         }},
        {"QelCurve::QelCurveSeqConvertToCv", [&] { return StatusOf(QelCurve::QelCurveSeqConvertToCv({arc})); }},
        {"QelCurveFactory::CreateLineSegment",
         [&] {
             return StatusOf(modeler->CreateLineSegment(p, {1, 1, 1}));
         }},
        {"QelCurveFactory::CreateArc",
         [&] {
             return StatusOf(modeler->CreateArc({0, 0, 0}, kZ, 1, {1, 0, 0}, {0, 1, 0}));
         }},
        {"QelCurveFactory::CreateCircle",
         [&] {
             return StatusOf(modeler->CreateCircle({0, 0, 0}, kZ, 1));
         }},
        {"QelCurveFactory::CreateSplineCurve",
         [&] {
             return StatusOf(modeler->CreateSplineCurve({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}));
         }},
        {"QelCurveFactory::CreatePlaneSurface",
         [&] {
             return StatusOf(modeler->CreatePlaneSurface({0, 0, 0}, kZ));
         }},
        {"QelCurveFactory::GetCurveSeq",
         [&] {
             QelList<QelEdgeVertex> pairs;
             EXPECT_TRUE(loop.GetEdgeVertexPairs(pairs).Ok());
             return modeler->GetCurveSeq(pairs, curves);
         }},
        // surfaces and intersections
        {"QelSurface::GetType", [&] { return Neutral(plane.GetType() == 0); }, true},
        {"QelSurface::IsPlanar", [&] { return Neutral(!plane.IsPlanar()); }, true},
        {"QelSurface::IsPeriodic", [&] { return Neutral(!cylinder.IsPeriodic()); }, true},
        {"QelSurface::GetPlanarParams", [&] { return plane.GetPlanarParams(p, n, x); }},
        {"QelSurface::GetCylindricalParams", [&] { return cylinder.GetCylindricalParams(p, d, n, x); }},
        {"QelSurface::GetUVBounds", [&] { return flatSurface.GetUVBounds(uv); }},
        {"QelSurface::GetClosestPoint",
         [&] {
             return plane.GetClosestPoint({0, 0, 1}, d, p, u, v);
         }},
        {"QelSurface::EvalAtUVParam", [&] { return plane.EvalAtUVParam(0, 0, p, n); }},
        {"QelSurface::ProjectPointOnSurface",
         [&] {
             return StatusOf(plane.ProjectPointOnSurface({0, 0, 1}, kZ));
         }},
        {"QelSurface::IsCoincident", [&] { return StatusOf(plane.IsCoincident(cylinder)); }},
        {"QelSurface::GetArea", [&] { return StatusOf(flatSurface.GetArea()); }},
        {"QelSurface::Copy", [&] { return StatusOf(plane.Copy()); }},
        {"QelIntersect::CurveCurveIntersection",
         [&] { return StatusOf(QelIntersect::CurveCurveIntersection(segment, line, points)); }},
        {"QelIntersect::SurfCurveIntersection",
         [&] { return StatusOf(QelIntersect::SurfCurveIntersection(plane, line, points)); }},
        {"QelIntersect::SurfSurfIntersection",
         [&] { return StatusOf(QelIntersect::SurfSurfIntersection(plane, cylinder, points, curves)); }},
        {"QelIntersect::FaceCurveIntersection",
         [&] { return StatusOf(QelIntersect::FaceCurveIntersection(flat, line, points)); }},
        // the other queries that reach the kernel
        {"QelFace::IsPlane", [&] { return Neutral(!flat.IsPlane()); }, true},
        {"QelFace::IsCylinder", [&] { return Neutral(!bend.IsCylinder()); }, true},
        {"QelEdge::IsLine", [&] { return Neutral(!edge.IsLine()); }, true},
        {"QelEdge::GetEndParam", [&] { return Neutral(edge.GetEndParam() == 0.0); }, true},
        {"QelEdge::GetEndPos", [&] { return StatusOf(edge.GetEndPos()); }},
        {"QelEdge::GetParamInfo", [&] { return StatusOf(edge.GetParamInfo(0.0)); }},
        {"QelLoop::GetBoundaryCurveSeqInCurrentFrame", [&] { return loop.GetBoundaryCurveSeqInCurrentFrame(curves); }},
        {"QelLoop::GetSurfaceType", [&] { return Neutral(loop.GetSurfaceType() == qel::kSurfaceFreeForm); }, true},
        {"QelCurve::IsCircular", [&] { return Neutral(!arc.IsCircular()); }, true},
        {"QelCurve::IsClose", [&] { return Neutral(!arc.IsClose()); }, true},
        {"QelCurve::IsPeriodic", [&] { return Neutral(!arc.IsPeriodic()); }, true},
        {"QelCurve::IsDegenerate at a point",
         [&] {
             return Neutral(!segment.IsDegenerate({0, 0, 0}));
         },
         true},
        {"QelCurve::IsOnCurve with its parameter",
         [&] {
             return Neutral(!segment.IsOnCurve({0.5, 0, 0}, d));
         },
         true},
        {"QelCurve::GetEllipticalParams", [&] { return arc.GetEllipticalParams(p, d, e, n, x); }},
        {"QelCurve::GetBasisCurveFromTrimmed", [&] { return StatusOf(arc.GetBasisCurveFromTrimmed()); }},
        {"QelCurve::GetBCurveParams as points", [&] { return arc.GetBCurveParams(points); }},
        {"QelCurve::GetBCurve", [&] { return StatusOf(segment.GetBCurve(whole)); }},
        {"QelCurve::CreateWireBody", [&] { return StatusOf(segment.CreateWireBody(whole)); }},
        {"QelCurve::GetEndPositions", [&] { return segment.GetEndPositions(p, q); }},
        {"QelCurve::GetInterval between points",
         [&] {
             return StatusOf(segment.GetInterval({0, 0, 0}, {1, 0, 0}));
         }},
        {"QelCurve::GetLength between parameters", [&] { return StatusOf(segment.GetLength(0.0, 0.5)); }},
        {"QelCurve::GetShortestDistance with points", [&] { return segment.GetShortestDistance(line, d, p, q); }},
        {"QelCurve::Translate", [&] { return StatusOf(segment.Translate(kZ)); }},
        {"QelCurve::Transform", [&] { return StatusOf(segment.Transform(QelTransf())); }},
        {"QelCurve::GetCurveInCurrentFrame", [&] { return StatusOf(segment.GetCurveInCurrentFrame()); }},
        {"QelCurve::TransformToCurrentFrame", [&] { return StatusOf(segment.TransformToCurrentFrame()); }},
        {"QelCurve::GetTrimmedCurve between points",
         [&] {
             return StatusOf(segment.GetTrimmedCurve({0.1, 0, 0}, {0.9, 0, 0}));
         }},
        {"QelCurve::Divide into pieces", [&] { return segment.Divide(2.0, curves); }},
        {"QelCurve::QelCurveSeqReverse",
         [&] {
             QelList<QelCurve> sequence{segment};
             return QelCurve::QelCurveSeqReverse(sequence);
         }},
        {"QelCurve::QelCurveSeqDivide",
         [&] {
             QelList<QelCurve> first, second;
             return QelCurve::QelCurveSeqDivide({segment, line}, 0, 0.5, first, second);
         }},
        {"QelCurveFactory::CreateLine",
         [&] {
             return StatusOf(modeler->CreateLine({0, 0, 0}, {1, 0, 0}));
         }},
        {"QelCurveFactory::CreateArc through points",
         [&] {
             return StatusOf(modeler->CreateArc(QelList<QelPosition>{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}, false));
         }},
        {"QelCurveFactory::CreateEllipse",
         [&] {
             return StatusOf(modeler->CreateEllipse({0, 0, 0}, kZ, 2, kX, 1));
         }},
        {"QelCurveFactory::CreateSplineCurve with tangents",
         [&] {
             return StatusOf(modeler->CreateSplineCurve({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, kX, kX, false));
         }},
        {"QelCurveFactory::CreateCylinder",
         [&] {
             return StatusOf(modeler->CreateCylinder({0, 0, 0}, kZ, kX, 1));
         }},
        {"QelCurveFactory::CopyCurveSeq", [&] { return modeler->CopyCurveSeq({segment}, curves); }},
        {"QelCurveFactory::CopyCurveSeqTable",
         [&] {
             QelList<QelList<QelCurve>> table;
             return modeler->CopyCurveSeqTable({{segment}}, table);
         }},
        {"QelCurveFactory::MakeCurvesSequential",
         [&] {
             QelList<QelCurve> sequence = square;
             return modeler->MakeCurvesSequential(sequence);
         }},
        {"QelCurveFactory::GetCurveSeqBoundBox", [&] { return modeler->GetCurveSeqBoundBox({segment}, box); }},
        {"QelSurface::IsCylindrical", [&] { return Neutral(!cylinder.IsCylindrical()); }, true},
        {"QelSurface::IsConical", [&] { return Neutral(!cylinder.IsConical()); }, true},
        {"QelSurface::IsPointOnSurface",
         [&] {
             return Neutral(!plane.IsPointOnSurface({0, 0, 0}));
         },
         true},
        {"QelSurface::GetPlane", [&] { return StatusOf(plane.GetPlane()); }},
        {"QelSurface::GetPlanerNormal", [&] { return StatusOf(plane.GetPlanerNormal()); }},
        {"QelSurface::GetConicalParams", [&] { return cylinder.GetConicalParams(p, q, d, e, n, x); }},
        {"QelSurface::GetSphericalParams", [&] { return cylinder.GetSphericalParams(p, d); }},
        {"QelSurface::GetClosestPoint distance",
         [&] {
             return StatusOf(plane.GetClosestPoint({0, 0, 1}));
         }},
        {"QelSurface::GetParam",
         [&] {
             return plane.GetParam({0, 0, 0}, u, v);
         }},
        {"QelSurface::EvalAtUVParam point", [&] { return StatusOf(plane.EvalAtUVParam(0, 0)); }},
        {"QelSurface::EvalAtPos",
         [&] {
             return plane.EvalAtPos({0, 0, 1}, p, n);
         }},
        {"QelSurface::EvalNormalAtPos",
         [&] {
             return StatusOf(plane.EvalNormalAtPos({0, 0, 1}));
         }},
        {"QelSurface::GetSurfaceInCurrentFrame", [&] { return StatusOf(plane.GetSurfaceInCurrentFrame()); }},
        // the check itself
        {"qel::CheckBody",
         [&] {
             QelList<std::string> findings;
             return qel::CheckBody(solid, findings);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedKernelFault fault;
        QelReturnStatus status;
        EXPECT_NO_THROW(status = c.call());
        if (c.plain) {
            EXPECT_TRUE(status.Ok()) << "not the neutral answer";
        } else {
            EXPECT_EQ(status.GetQelErrorCode(), qel::kErrorInternal);
        }
        EXPECT_GT(fault.Raised(), 0) << "the call never reached the guard";
    }
    // Nothing that failed changed a body.
    for (const QelBody& b : {solid, sheet, holedSheet}) {
        EXPECT_BODY_VALID(b);
    }
    EXPECT_EQ(FacesOf(sheet).size(), 2u);
}

} // namespace
