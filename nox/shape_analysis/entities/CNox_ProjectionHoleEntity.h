// A projection hole: the faces of a hole that a projection direction cuts through the sheet. It writes shape
// type 12 on its faces and the direction on the first face of every shell.
#pragma once

#include "nox/common/geometry/ZfTubeShapeAnalysis.h"
#include "nox/shape_analysis/entities/CNox_SheetMetalEntity.h"
#include "platform/base/Export.h"

class ZRL_EXPORT CNox_ProjectionHoleEntity : public CNox_SheetMetalEntity {
public:
    using CNox_SheetMetalEntity::CNox_SheetMetalEntity;

    void SetHoleData(const zsf_projection_hole_data& data) { holeData = data; }
    zsf_projection_hole_data* GetHoleData() { return &holeData; }
    // Shape type 12, everything else zero.
    std::int32_t GetShapeType(zsf_shape_type& record) const override;
    // The records as every entity writes them, then the hole data.
    void WriteShapeType(std::int32_t groupNumber) override;
    // The direction on the first face of every shell that has faces.
    void WriteHoleData() const;

private:
    zsf_projection_hole_data holeData{QelUnitVector(0.0, 0.0, 0.0)};
};
