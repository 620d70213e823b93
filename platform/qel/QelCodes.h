// The codes callers of the modelling wrapper test: entity types, body types, surface and curve types, loop
// types, containment, continuity, corner types and intersection kinds.
#pragma once

namespace qel {

// `QelEntity::GetEntityType`.
inline constexpr int kEntityNone = 0;
inline constexpr int kEntityFrame = 1;
inline constexpr int kEntityBody = 2;
inline constexpr int kEntityLoop = 3;
inline constexpr int kEntityEdge = 4;
inline constexpr int kEntityVertex = 5;
inline constexpr int kEntityCoEdge = 6;
inline constexpr int kEntityCurve = 7;
inline constexpr int kEntitySurface = 8;
inline constexpr int kEntityBodyGroup = 9;
inline constexpr int kEntityFace = 39;

// `QelBody::GetBodyType`.
inline constexpr int kBodyEmpty = 0;
inline constexpr int kBodyWire = 1;
inline constexpr int kBodySheet = 2;
inline constexpr int kBodySolid = 3;

// `QelFace::GetType`, `QelSurface::GetType`.
inline constexpr int kSurfaceFreeForm = 0; // B-spline, Bezier, offset, extrusion, revolution
inline constexpr int kSurfacePlane = 1;
inline constexpr int kSurfaceSphere = 2;
inline constexpr int kSurfaceCylinder = 3;
inline constexpr int kSurfaceCone = 4;
inline constexpr int kSurfaceTorus = 5;

// `QelEdge::GetType`, `QelCurve::GetType`.
inline constexpr int kCurveLine = 1;
inline constexpr int kCurveCircle = 2; // circle or arc
inline constexpr int kCurveEllipse = 3;
inline constexpr int kCurveBSpline = 4; // B-spline or Bezier
inline constexpr int kCurveOffset = 5;
inline constexpr int kCurveOther = 6; // parabola, hyperbola, ...
inline constexpr int kCurveTrimmed = 7;

// `QelLoop::GetType`; selector of `QelBody::GetAllLoops`.
inline constexpr int kLoopOuter = 0;
inline constexpr int kLoopInner = 1;
inline constexpr int kLoopWire = 2;
inline constexpr int kLoopWinding = 3;       // first loop that winds round a periodic face
inline constexpr int kLoopWindingSecond = 4; // the other ones
inline constexpr int kLoopUnclear = 5;
inline constexpr int kAllLoops = 6;

// `QelFace::IsOnFace`, `QelLoop::IsOnLoop` (QelContainmentType).
inline constexpr int kContainInside = 0;
inline constexpr int kContainBoundary = 1;
inline constexpr int kContainOutside = 2;

// `QelEdge::GetContinuity`, `QelCurve::GetContinuity`.
inline constexpr int kContinuitySharp = 0;
inline constexpr int kContinuityG1 = 1;
inline constexpr int kContinuityG2 = 2;
inline constexpr int kContinuityReverseSecond = -2;

// `QelLoop::GetCornerType` (QelVertexAngleType): the corner seen from the material of the face.
inline constexpr int kCornerSmooth = 0;
inline constexpr int kCornerConcave = 1; // material angle above pi (the inner corner of a notch)
inline constexpr int kCornerConvex = 2;  // material angle below pi

// Intersection kinds of `QelIntersect`.
inline constexpr int kIntersectCross = 0;
inline constexpr int kIntersectOverlap = 1;
inline constexpr int kIntersectTouch = 2;
inline constexpr int kIntersectNone = 3;

// Kinds of the correspondence records of a face-set offset (OffsetEntity::kind).
inline constexpr int kOffsetEdgeImage = 0;   // source edge -> its image edge (edge table)
inline constexpr int kOffsetFaceUnknown = 1; // a face of the result with no source found
inline constexpr int kOffsetFaceImage = 273; // source face -> its offset face
inline constexpr int kOffsetEdgeStrip = 801; // source edge -> the blend strip grown along it

} // namespace qel
