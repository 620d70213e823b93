// A shape-type record held by value, handed between the forming passes.
#pragma once

#include "nox/common/model/CNoxSMEntity.h"
#include "platform/base/Export.h"

#include <cstdint>

// Codes of a shape-type record's kind, as the analysis writes and reads them.
namespace nox::shape_kind {

inline constexpr std::int32_t kFront = 1;
inline constexpr std::int32_t kBack = 2;
inline constexpr std::int32_t kThickness = 3;
inline constexpr std::int32_t kForming = 4;      // a forming without form name
inline constexpr std::int32_t kPress5 = 5;       // press formings: the forming entity names them by code
inline constexpr std::int32_t kNamedForming = 6; // a forming with form name
inline constexpr std::int32_t kPress8 = 8;
inline constexpr std::int32_t kChamfer = 9;
inline constexpr std::int32_t kPress10 = 10;
inline constexpr std::int32_t kPress11 = 11;
inline constexpr std::int32_t kProjectionHole = 12;
inline constexpr std::int32_t kPress14 = 14;

// A forming of the passes: its record is kept aside at set-up (as "SHPMNTE") and read back by the forming
// passes, and the front/back walk treats its faces as a forming. Code 14 is not among them.
constexpr bool IsFormingShapeType(std::int32_t type) {
    return type == kForming || type == kPress5 || type == kNamedForming || type == kPress8 || type == kPress10 ||
           type == kPress11;
}

// A code under which an existing forming entity keeps a face when the model's entities are updated: every
// forming code, the press code 14 included.
constexpr bool IsEntityFormingShapeType(std::int32_t type) {
    return IsFormingShapeType(type) || type == kPress14;
}

// Codes whose records match only when their form names match too; a named forming (6) is matched by its
// numbers alone.
constexpr bool ComparesFormName(std::int32_t type) {
    return type == kForming || type == kPress5 || type == kPress8 || type == kPress10 || type == kPress11;
}

} // namespace nox::shape_kind

class ZRL_EXPORT CZSF_SHAPE_TYPE_ATT {
public:
    // The four numbers copied, the name within its field and terminated, every other byte zero.
    explicit CZSF_SHAPE_TYPE_ATT(const zsf_shape_type& source) { nox::CopyShapeType(record, source); }
    virtual ~CZSF_SHAPE_TYPE_ATT() = default;

    zsf_shape_type record;
};
