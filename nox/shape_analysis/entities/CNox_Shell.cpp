#include "nox/shape_analysis/entities/CNox_Shell.h"

#include <algorithm>

namespace {

constexpr std::int32_t kTypedByHand = 1;
constexpr std::int32_t kTakenOverByAnalysis = 4;

} // namespace

bool CNox_Shell::RemoveLoop(const CNox_Loop* loop) {
    const auto found = std::find(loops_.begin(), loops_.end(), loop);
    if (found == loops_.end()) {
        return false;
    }
    loops_.erase(found);
    return true;
}

bool CNox_Shell::GetShapeType(zsf_shape_type& record) const {
    record = zsf_shape_type{};
    return !loops_.empty() && loops_.front()->GetShapeType(record);
}

bool CNox_Shell::WriteShapeType(const zsf_shape_type& record) const {
    for (const CNox_Loop* loop : loops_) {
        zsf_shape_type current;
        if (loop->GetShapeType(current) &&
            (current.subKind == kTypedByHand || current.subKind == kTakenOverByAnalysis)) {
            zsf_shape_type kept = record;
            kept.subKind = kTakenOverByAnalysis;
            loop->SetShapeType(kept);
        } else {
            loop->SetShapeType(record);
        }
    }
    return true;
}
