// The geometry routines the sheet-metal model's pre-processing calls (`CNoxSMModel::PreProcess`): the check of
// the base body group and body, the deletion of conversion-marked inner loops and the re-binding of formings to
// the face under their base frame after the hole editing. Also the outline matching a forming entity asks when an
// edge may belong to the front outline of its sketch. They are free routines of the library, answering 0 for
// success and -1 for failure.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelModel.h"

class CNoxSMModel;
class CNoxSMFormInfo;

// 0 when both the group and the body are valid, else -1; changes nothing.
[[nodiscard]] ZRL_EXPORT int zjx_get_surfaceForextendloops(QelModel& model, QelBodyGroup& group, QelBody& body);

// Deletes the inner loops of the group's faces whose edges carry the "K7DELCL" mark; `count` receives how many.
[[nodiscard]] ZRL_EXPORT int zjx_del_fcnvattcloop4(QelBodyGroup& group, int* count);

// Gives every forming whose on-face is no longer a face of the group the face under its base frame.
[[nodiscard]] ZRL_EXPORT int zjx_atset_FRMLOOP_HoleOnlyBackFormFrame(CNoxSMModel* model, QelBodyGroup& group);

// Whether the edge belongs to the curve-sequence table of the forming description; marks the edge for the
// outline conversion when it does.
[[nodiscard]] ZRL_EXPORT int zjx_chk_cvseqtab_match2(QelList<QelList<QelCurve>>& table, QelEdge& edge,
                                                     CNoxSMFormInfo* info, bool* match);
