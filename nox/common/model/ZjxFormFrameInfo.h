// What ties a forming frame (a modeller frame at a forming's base position) to the sheet: the forming-frame
// record that carries a forming's name, kinds, flags and curve tables to the engines working on the frame; the
// choice of the loop whose face lies in the frame's plane; the classification of a position against a flat
// face's outer loop; and the search for the flat face of a body group on which a frame's origin lies. Routines
// answer 0 for success and -1 for failure; the current frame, mode flag and tolerance they change are given back
// before they return.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

class CNoxSMFormInfo;

// The forming-frame information of one forming. A new record has every text and number zero and every table
// empty. The tables hold curve handles: destroying a record drops the handles, the curves stay in the model.
struct zsf_formframe_inf {
    using CurveSeqTable = QelList<QelList<QelCurve>>;

    char name[256] = {};
    std::int32_t formingType = 0;
    std::int32_t upDown = 0;
    CurveSeqTable frontCurves;
    CurveSeqTable backCurves;
    CurveSeqTable sketchCurves;
    char baseCalculated = 0;
    char press = 0;
    char spareByte = 0;
    char afterBend = 0;
    char autoAnalyze = 0;
    std::int16_t spareShort = 0;
    std::int32_t spareInt = 0;
    CurveSeqTable spareCurves1;
    CurveSeqTable spareCurves2;
    char spareText1[256] = {};
    char spareText2[256] = {};
};

// A new record in `*record` (the caller deletes it): the name (at most 255 bytes), the kinds and flags, the front
// and back tables (the same curve handles) and one sketch sequence of new copies of all curves of the sketch
// table (press kinds 2 and 7), else of the back table (when the front table is empty, or the back table is not
// and `upDown` is 2), else of the front table. -1 with `*record` null for a null name.
[[nodiscard]] ZRL_EXPORT int zjx_formframeinf_infset(const char* name, int formingType, int upDown, char baseCalculated,
                                                     char press, const QelList<QelList<QelCurve>>& front,
                                                     const QelList<QelList<QelCurve>>& back,
                                                     const QelList<QelList<QelCurve>>& sketch,
                                                     zsf_formframe_inf** record);

// Of the two loops, the first whose face is flat (seen from the frame) goes into `found`; -1 when neither is.
[[nodiscard]] ZRL_EXPORT int zjx_frmloopidinf_search(const QelFrame& frame, const QelLoop& loop1, const QelLoop& loop2,
                                                     QelLoop& found);
// The containment of the position in the flat face's outer loop (qel::kContain...), or -1 when the position is
// not on the face (or the face is not flat). The double argument is not used. Always 0.
ZRL_EXPORT int zjx_frmloopidinf_pointonloop(const QelFace& face, double unused, const QelPosition& position,
                                            int* containment);
// The flat face of the group on which the frame's origin lies (inside it, or on its boundary with the face in
// the frame's plane); -1 (face unchanged) when there is none. The second form makes the forming frame of the
// description for the search and deletes it afterwards.
[[nodiscard]] ZRL_EXPORT int zjx_reference_frameOnloop_currenOnPlane(const QelBodyGroup& group, const QelFrame& frame,
                                                                     QelFace& face);
[[nodiscard]] ZRL_EXPORT int zjx_reference_frameOnloop_currenOnPlane(const QelBodyGroup& group,
                                                                     CNoxSMFormInfo* description, QelFace& face);
