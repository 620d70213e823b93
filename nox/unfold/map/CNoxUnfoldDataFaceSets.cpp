// The faces of the base side of the sheet and the faces of the other side, for the first stage.
#include "nox/common/geometry/ZjxFaceSets.h"
#include "nox/shape_analysis/thickness/ZsPaperThicknessCheck.h"
#include "nox/unfold/model/CNoxUnfoldData.h"

#include <algorithm>

namespace {

inline constexpr char kAttrShapeType[] = "NoxSHAPETYPE";

} // namespace

int CNoxUnfoldData::GetBaseSideFaceSets(int tempId, QelList<QelFace>& base, QelList<QelFace>& others) {
    QelBodyGroup group;
    if (owner == nullptr || !owner->GetBaseBodyGroup(group) || !group.IsValid()) {
        return -1;
    }
    const double t = GetThickness();
    QelList<QelFace> faces;
    if (!group.GetAllFaces(faces).Ok() || faces.empty()) {
        return -1;
    }
    for (const QelFace& face : faces) {
        if (face.IsAttributeExist(kAttrShapeType)) {
            (void)face.DeleteAttribute(kAttrShapeType); // a record that stays only costs the check nothing
        }
    }
    int marked = 0;
    // A body without a single face as wide as the sheet is thick (a block) has no two sides to tell apart: it is
    // no sheet of this thickness, and offsetting all its faces would pass it off as one.
    if (zs_paper_chk_tickf_unfold(group, t, tempId, marked) != 0 || marked == 0) {
        return -1;
    }
    QelList<QelList<QelFace>> table;
    if (zs_paper_GetFaceSetTableByTempAttID(group, tempId, false, table) != 0) {
        return -1;
    }
    const QelFace baseFace = GetBaseFace();
    const auto holder = std::find_if(table.begin(), table.end(), [&](const QelList<QelFace>& set) {
        return std::find(set.begin(), set.end(), baseFace) != set.end();
    });
    if (holder != table.end()) {
        base = *holder;
        table.erase(holder);
    }
    for (const QelList<QelFace>& set : table) {
        others.insert(others.end(), set.begin(), set.end());
    }
    return 0;
}
