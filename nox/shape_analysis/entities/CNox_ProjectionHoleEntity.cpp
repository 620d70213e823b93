#include "nox/shape_analysis/entities/CNox_ProjectionHoleEntity.h"

namespace {

constexpr std::int32_t kProjectionHoleShapeType = 12;

} // namespace

std::int32_t CNox_ProjectionHoleEntity::GetShapeType(zsf_shape_type& record) const {
    record = zsf_shape_type{};
    record.kind = kProjectionHoleShapeType;
    return GetKind();
}

void CNox_ProjectionHoleEntity::WriteShapeType(std::int32_t groupNumber) {
    CNox_SheetMetalEntity::WriteShapeType(groupNumber);
    WriteHoleData();
}

void CNox_ProjectionHoleEntity::WriteHoleData() const {
    for (const CNox_Shell* shell : GetShells()) {
        std::vector<CNox_Loop*> loops;
        (void)shell->GetLoops(loops); // always true
        if (!loops.empty()) {
            (void)zf_utube_atsetPrjHoleData(loops.front()->GetEntity(), holeData); // writes are not examined
        }
    }
}
