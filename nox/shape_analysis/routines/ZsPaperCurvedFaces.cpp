#include "nox/shape_analysis/routines/ZsPaperCurvedFaces.h"

#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/shape_analysis/routines/ZjxShapeTypeAttr.h"
#include "nox/shape_analysis/routines/internal/RoutineSupport.h"
#include "nox/shape_analysis/thickness/ZjxTempFaceMarks.h"
#include "platform/qel/QelCodes.h"

void zs_paper_MakeFaceTypeTable(const QelBodyGroup& group, QelList<zs_paper_face_type>& records) {
    records.clear();
    QelList<QelFace> faces;
    if (!group.GetAllFaces(faces).Ok()) {
        return;
    }
    for (const QelFace& face : faces) {
        records.push_back({face, face.GetType()});
    }
}

bool zs_paper_IsOtherSurfaceFace(const zs_paper_face_type& record) {
    return record.face.IsValid() && record.surfaceType != qel::kSurfacePlane &&
           record.surfaceType != qel::kSurfaceCylinder;
}

int zs_paper_MarkUnclassifiedCurvedFaces(const QelBodyGroup& group, int mark, int earlierMark, int& count) {
    count = 0;
    QelList<zs_paper_face_type> records;
    zs_paper_MakeFaceTypeTable(group, records);
    bool baseSeen = false;
    int marked = 0;
    for (const zs_paper_face_type& record : records) {
        const QelFace& face = record.face;
        if (record.surfaceType == qel::kSurfacePlane || zjx_atchk_NoxSHAPETYPE(face)) {
            continue;
        }
        if (!baseSeen && zjx_chk_Baseloop(face)) {
            baseSeen = true;
            continue;
        }
        bool claimed = false;
        if (zjx_tmpat_ChkFace(face, earlierMark, claimed) != 0) {
            return -1;
        }
        if (claimed || !zs_paper_IsOtherSurfaceFace(record)) {
            continue;
        }
        if (zjx_tmpat_SetFace(face, mark, nox::kCurvedFaceMark) != 0) {
            return -1;
        }
        ++marked;
    }
    count = marked;
    return 0;
}

int zs_paper_MarkInnerLoopFaces(const QelBodyGroup& group, const std::vector<QelFace>& pair, int tag, double thickness,
                                int& count) {
    (void)group, (void)pair, (void)tag, (void)thickness, (void)count; // no loop class is recognised yet
    return 0;
}
