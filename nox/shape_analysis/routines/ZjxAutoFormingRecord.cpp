#include "nox/shape_analysis/routines/ZjxAutoFormingRecord.h"

bool zjx_atchk_rcatfm(const QelBodyGroup& group) {
    return group.IsValid() && group.IsAttributeExist(nox::kAttrAutoFormingRecord);
}

int zjx_atget_rcatfm(const QelBodyGroup& group, bool& present, std::int32_t& value) {
    present = false;
    if (!zjx_atchk_rcatfm(group)) {
        return 0;
    }
    std::int32_t read = 0;
    if (!group.GetAttribute(nox::kAttrAutoFormingRecord, sizeof read, &read).Ok()) {
        return -1;
    }
    value = read;
    present = true;
    return 0;
}
