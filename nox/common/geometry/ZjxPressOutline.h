// Press-outline curve sequences. A press forming cuts into the outline of the face it sits on; before unfolding,
// a run of consecutive outline edges marked for the forming is replaced by the forming's own outline curves.
// `zjx_getCvseq_PRESSOUTLINE` picks, from the forming's press-outline table (in the forming's base frame, that
// frame current), the one sequence that joins the run's two end vertices or, when none does and the table holds
// a single sequence, fits that sequence to the vertices by cutting it there or extending it to them with straight
// segments. Also here: the re-binding of formings to the face under their base frame (NoxPreProcessRoutines.h).
#pragma once

#include "nox/common/model/NoxPreProcessRoutines.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVertex.h"

class CNoxSMFormInfo;
class CNoxSMModel;

// The sequence of the candidates that joins the run's first and last vertex. `matchCount`: -1 nothing to join
// (both vertices at one point and no candidate), 0 none found (the run keeps its edges), 1 or more the number of
// sequences found; the curves of the first (new curves the caller owns) go to `curves` and its position to
// `matchIndex`. Warnings "IDS_NoxERRLOG_179" to "IDS_NoxERRLOG_182" go to the current model, annotated between the
// two vertices with the forming's name. -1 (the count left as it was) when a candidate is not a connected chain.
// The model argument is not consulted.
[[nodiscard]] ZRL_EXPORT int zjx_getCvseq_PRESSOUTLINE(CNoxSMModel* model, QelVertex firstVertex, QelVertex lastVertex,
                                                       QelEdge firstEdge, QelEdge lastEdge, CNoxSMFormInfo* description,
                                                       zsf_press_outline_inf& candidates, int* matchCount,
                                                       QelList<QelCurve>& curves, int* matchIndex);
// Fits the table's one sequence to run from the first vertex to the last, cutting it at a vertex it passes
// through or extending it along a straight neighbour edge; `fitted` tells whether it now does. -1 when a modeller
// call fails or the sequence's ends are ambiguous.
[[nodiscard]] ZRL_EXPORT int zjx_adjustCvseq_PRESSOUTLINE(QelVertex firstVertex, QelVertex lastVertex,
                                                          QelEdge firstEdge, QelEdge lastEdge,
                                                          zsf_press_outline_inf& candidates, bool* fitted);
