#include "nox/shape_analysis/thickness/ZsPaperThicknessCheck.h"

int zs_paper_chk_tickf_unfold(QelBodyGroup& group, double t, int mark, int& count) {
    (void)group;
    (void)t;
    (void)mark;
    count = 0;
    return 0;
}

int zs_paper_chk_smooth_join(const QelFace& face1, const QelEdge& edge1, const QelFace& face2, const QelEdge& edge2,
                             bool& flag) {
    (void)face1;
    (void)face2;
    (void)edge2;
    const QelReturn<int> continuity = edge1.GetContinuity(1e-6);
    if (!continuity.Ok()) {
        return -1;
    }
    flag = continuity.Value() == 1 || continuity.Value() == 2;
    return 0;
}
