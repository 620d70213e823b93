// The plain entity records of the part-data buffer: line (start, end), arc (centre, radius, CCW start and
// end angles, direction), circle (centre, radius, two zero bytes) and curve (the exact NURBS definition or
// its pass points). Numbers are little-endian without alignment. Every size, write and read of one kind
// agrees on the record's length.
//
// The readers are bounded: they take the length of the buffer and refuse (false, position unchanged,
// nothing made) a record that would run past it, whose counts cannot be right, or whose values are damaged (a
// coordinate, radius or angle that is not finite, a radius not above the linear tolerance).
//
// The curve record holds the control-point count in 16 bits: a curve with more control points cannot be
// written, and its writer refuses it (false, nothing written, position unchanged) rather than cut the count.
#pragma once

#include "flat/server/entities/Nurbs.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqLine.h"

#include <cstdint>

namespace flat {

ZRL_EXPORT void GetLineRecordSize(const ZqLine& line, int32_t& size);
ZRL_EXPORT void GetArcRecordSize(const ZqArc& arc, int32_t& size);
ZRL_EXPORT void GetCircleRecordSize(const ZqCircle& circle, int32_t& size);
ZRL_EXPORT void GetNurbsRecordSize(const Nurbs& nurbs, int32_t& size);

ZRL_EXPORT void FillLineRecord(const ZqLine& line, char* buffer, int32_t& position);
ZRL_EXPORT void FillArcRecord(const ZqArc& arc, char* buffer, int32_t& position);
ZRL_EXPORT void FillCircleRecord(const ZqCircle& circle, char* buffer, int32_t& position);
ZRL_EXPORT bool CanFillNurbsRecord(const Nurbs& nurbs);
ZRL_EXPORT bool FillNurbsRecord(const Nurbs& nurbs, char* buffer, int32_t& position);

// The new entity (owned by the caller) from the record at the position.
ZRL_EXPORT bool ReadLineRecord(const char* buffer, int32_t length, ZqLine*& line, int32_t& position);
ZRL_EXPORT bool ReadArcRecord(const char* buffer, int32_t length, ZqArc*& arc, int32_t& position);
ZRL_EXPORT bool ReadCircleRecord(const char* buffer, int32_t length, ZqCircle*& circle, int32_t& position);
ZRL_EXPORT bool ReadNurbsRecord(const char* buffer, int32_t length, Nurbs*& nurbs, int32_t& position);

} // namespace flat
