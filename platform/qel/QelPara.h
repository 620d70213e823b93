// The modelling wrapper as the engines include it in one line: the modeller and its models, frames and body groups,
// the topology handles (body, face, loop, co-edge, edge, vertex, and the edge-vertex and edge-loop pairs), curves
// and surfaces, intersections and the sheet edits, with the value half of `QelUtils.h`. Handles are copied by value
// and tell a live entity by `IsValid`; a default handle is the null handle. Curve and surface copies (`Copy`,
// `GetCurveInCurrentFrame`, `Reverse`, ...) are new entities that the caller deletes.
#pragma once

#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelCurveFactory.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEdgeLoop.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelSheetEdit.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelUtils.h"
#include "platform/qel/QelVertex.h"
