// A shape-type record held by value, handed between the forming passes.
#pragma once

#include "nox/common/model/CNoxSMEntity.h"
#include "platform/base/Export.h"

class ZRL_EXPORT CZSF_SHAPE_TYPE_ATT {
public:
    // The four numbers copied, the name within its field and terminated, every other byte zero.
    explicit CZSF_SHAPE_TYPE_ATT(const zsf_shape_type& source) { nox::CopyShapeType(record, source); }
    virtual ~CZSF_SHAPE_TYPE_ATT() = default;

    zsf_shape_type record;
};
