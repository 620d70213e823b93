// Placeholder until the registry is merged.
#include "nox/shape_analysis/entities/CNox_Shell.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"

bool CNox_BaseBody::GetEntityRecords(std::vector<CNox_Loop*>& out) const {
    for (const auto& [tag, record] : faceRecords) {
        out.push_back(record.get());
    }
    return true;
}

bool CNox_BaseBody::CreateEntityOfFaceRecords(std::int32_t kind, const std::vector<CNox_Loop*>& records) {
    if (records.empty()) {
        return false;
    }
    CreateSheetMetalEntity(kind, {new CNox_Shell(records)});
    return true;
}
