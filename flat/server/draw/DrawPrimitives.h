// The drawing primitives through which the flat-pattern entities draw themselves into the host drawing.
// They belong to the unfold data manager and are resolved when the libraries are loaded; this library only
// declares them. Coordinates are part-data millimetres, except the spline and marking primitives, which
// take metres. Each primitive reports its own failures; the entities do not read the results.
#pragma once

#include "platform/base/Export.h"

extern "C" {
ZRL_EXPORT bool DrawLineInDoc(double x1, double y1, double x2, double y2, int kind);
ZRL_EXPORT bool DrawArcInDoc(double cx, double cy, double x1, double y1, double x2, double y2, int layer);
ZRL_EXPORT bool DrawCirleInDoc(double cx, double cy, double radius, int layer);
ZRL_EXPORT bool DrawPointInDoc(int kind, double x, double y);
ZRL_EXPORT bool DrawJointPoint(double x, double y);
// knots: order + count values; controlPoints: count x {x, y, z, weight}, metres.
ZRL_EXPORT bool DrawNurbInDocByEqn(int order, int count, double* knots, double* controlPoints, int layer);
// points: count x {x, y, z}, metres.
ZRL_EXPORT bool DrawNurbsInDocByPassPoints(int count, double* points, int layer);
// base, position and vector in metres; texts as UTF-16 strings.
ZRL_EXPORT bool DrawMarking(double base[3], double position[3], double vector[3], double vectorScale, double angle,
                            const char16_t* text, double height, const char16_t* fontName, bool useDocumentTextFormat,
                            const char16_t* layerName);
}
