// What the parts of the front/back analysis share: its tolerances, the three-way comparison at a widened
// resolution, and small geometric queries on faces and edges.
#pragma once

#include "nox/shape_analysis/entities/CZSF_SHAPE_TYPE_ATT.h"
#include "nox/shape_analysis/internal/EdgeFaces.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

namespace nox::frontback {

// Allowances.
inline constexpr double kThicknessPermit = 1e-6;   // on a thickness difference, bend-permit check off
inline constexpr double kDistanceTolerance = 1e-5; // on distances that should be equal or zero
// A planar pair may stand this many distance tolerances off the thickness.
inline constexpr double kPlanarPairDistanceFactor = 1000.0;
// Widenings of the default linear tolerance under which the tests compare.
inline constexpr double kWiden10 = 10.0;
inline constexpr double kWiden100 = 100.0;
inline constexpr double kWiden1000 = 1000.0;
inline constexpr double kWiden10000 = 10000.0;
// Boxes: the offset face's and a candidate's grown by this before they are compared.
inline constexpr double kBackSideBoxGrowth = 1e-7;
// The best distance before any candidate.
inline constexpr double kNoDistance = 999999.99;
inline constexpr double kFarDistance = 1e10;
// Source edges of offset edges: boxes grown by t and this.
inline constexpr double kOriginalEdgeBoxSlack = 1e-6;
// Angular tolerances of the continuity tests across edges.
inline constexpr double kContinuityAngle100 = 0.0001;
inline constexpr double kContinuityAngle1000 = 0.001;
inline constexpr double kContinuityAngleFine = 1e-6;
// Partner edges: a curve straight within this counts as a segment; the search radius and the length and jump
// limits in thicknesses or lengths of the edge; division counts of the samples.
inline constexpr double kStraightCurveTolerance = 0.0001;
inline constexpr double kPartnerSearchRadius = 5.0;
inline constexpr double kPartnerLengthLimit = 1.5;
inline constexpr double kPartnerJumpLimit = 1.5;
inline constexpr int kPartnerDivisions = 5;
inline constexpr int kAlongEdgeDivisions = 10;
inline constexpr int kLoopSampleDivisions = 4;

// Shape-type records: front and back faces, typed by hand or taken over from an earlier run.
inline constexpr std::int32_t kShapeFront = shape_kind::kFront;
inline constexpr std::int32_t kShapeBack = shape_kind::kBack;
inline constexpr std::int32_t kDetectManual = 1;
inline constexpr std::int32_t kDetectTakenOver = 4;
using nox::shape_kind::IsFormingShapeType;

// The resolution in force while the default linear tolerance is widened by the factor.
double ResolutionAt(double widening);
// +1 when x > v + eps, -1 when x < v - eps, else 0.
int Compare3(double x, double v, double eps);

using nox::analysis::OtherFace;

// Which way a face looks: for a face round an axis or a centre (cylinder, cone, sphere, a free-form face that
// follows a cylinder), true when its outward normal points away from the axis or centre, whatever the handedness
// of its surface's frame; for other faces the sense of the face against its surface.
bool FaceSense(const QelFace& face);
// The face's cylinder (a B-spline face that follows one through its fitted parameters).
bool CylinderOf(const QelFace& face, QelPosition& axisPoint, double& radius, QelUnitVector& axis);

// Ends and middle of an edge (its start for a missing end).
QelPosition StartOf(const QelEdge& edge);
QelPosition EndOf(const QelEdge& edge);
QelPosition MidOf(const QelEdge& edge);
// The unit vector from the edge's start to the given point (zero when they coincide).
QelUnitVector DirectionTo(const QelEdge& edge, const QelPosition& to);

} // namespace nox::frontback
