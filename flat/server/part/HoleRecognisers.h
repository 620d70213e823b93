// The recognisers of standard hole shapes: each measures one closed loop of its shape (code 1 a circle
// loop, codes 2 to 7 a poly-loop running clockwise), refuses it when its size exceeds the limit by more
// than the linear tolerance, and otherwise builds the standard hole and a single-hole pattern around it
// (base point the hole's centre; the caller owns the pattern).
#pragma once

#include "flat/server/stdhole/StdPattern.h"

namespace flat {

ZRL_EXPORT bool MakeCircleHolePattern(HolePattern*& out, const CLoop* loop, const double* limit);
ZRL_EXPORT bool MakeSquareHolePattern(HolePattern*& out, const CLoop* loop, const double* limit);
ZRL_EXPORT bool MakeRectangleHolePattern(HolePattern*& out, const CLoop* loop, const double* limit);
ZRL_EXPORT bool MakeObroundHolePattern(HolePattern*& out, const CLoop* loop, const double* limit);
ZRL_EXPORT bool MakeSingleDHolePattern(HolePattern*& out, const CLoop* loop, const double* limit);
ZRL_EXPORT bool MakeDoubleDHolePattern(HolePattern*& out, const CLoop* loop, const double* limit);
ZRL_EXPORT bool MakeCornerHolePattern(HolePattern*& out, const CLoop* loop, const double* limit);
// The recogniser of a shape code 1 to 7, or null.
using HoleRecogniser = bool (*)(HolePattern*&, const CLoop*, const double*);
ZRL_EXPORT HoleRecogniser RecogniserForShape(int code);

} // namespace flat
