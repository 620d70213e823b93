// Placeholder until the thickness-face check is merged.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"

ZRL_EXPORT int zs_paper_chk_tickf_unfold(QelBodyGroup& group, double t, int mark, int& count);
ZRL_EXPORT int zs_paper_chk_smooth_join(const QelFace& face1, const QelEdge& edge1, const QelFace& face2,
                                        const QelEdge& edge2, bool& flag);
