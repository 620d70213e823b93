#include "nox/shape_analysis/entities/CNox_Loop.h"

bool CNox_Loop::GetShapeType(zsf_shape_type& record) const {
    return nox::ReadShapeTypeAttribute(entity_, record);
}

void CNox_Loop::SetShapeType(const zsf_shape_type& record) const {
    nox::WriteShapeTypeAttribute(entity_, record);
}

void CNox_Loop::ClearShapeType() const {
    // Absent already is the wanted state.
    (void)entity_.DeleteAttribute(nox::kAttrShapeType);
}

void CNox_Loop::SaveShapeType(const zsf_shape_type& record) const {
    zsf_shape_type copy;
    nox::CopyShapeType(copy, record);
    // A failed write leaves the face without the saved copy, which the forming passes read as none.
    (void)entity_.SetAttribute(nox::kAttrSavedShapeType, nox::kShapeTypeBlockSize, &copy);
}
