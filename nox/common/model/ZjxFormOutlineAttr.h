// The marks a forming leaves on the sheet for the outline conversion: edge attributes naming the forming an edge
// belongs to ("K7CMPED" complement edge, "K7SLDSP" solid-shape edge, "K7EXED" extended-loop edge of a jog), the
// press-outline record hung on a forming frame ("ZPROUAT") and the face of a frame's forming loop ("FRMLPID"),
// small helpers for temporary marks on edges, and the run of consecutive marked edges along a loop. Routines
// answer 0 for success and -1 for failure unless stated otherwise.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVertex.h"

#include <cstdint>

// The value of the three edge marks: the forming identified by its group number and sequence number together.
// A record with either value 0 identifies no forming.
struct frame_id_inf {
    std::int32_t formGroupNumber = 0;
    std::int32_t seqnum = 0;
};

// The press outline of a forming, every curve in the coordinates of the frame that carries the record. Made by
// the shape analysis, reachable through the key "ZPROUAT" holds and freed once by `zjx_atDel_PRESSOUTLINE`.
struct zsf_press_outline_inf {
    QelList<QelList<QelCurve>> outlineTable;
};

namespace nox {

inline constexpr char kAttrComplementEdge[] = "K7CMPED";
inline constexpr char kAttrSolidShapeEdge[] = "K7SLDSP";
inline constexpr char kAttrExtendedLoopEdge[] = "K7EXED";
inline constexpr char kAttrDeleteLoopEdge[] = "K7DELCL";
inline constexpr char kAttrPressOutline[] = "ZPROUAT";
inline constexpr char kAttrFormLoopFace[] = "FRMLPID";

// A mark of the record's 8 bytes on the edge; reading leaves the record as it was when the edge carries none.
ZRL_EXPORT void WriteFrameIdAttribute(const QelEntity& entity, const char* name, const frame_id_inf& record);
[[nodiscard]] ZRL_EXPORT bool ReadFrameIdAttribute(const QelEntity& entity, const char* name, frame_id_inf& record);

} // namespace nox

// Complement edge ("K7CMPED").
ZRL_EXPORT bool zjx_atIsName_NoxCOMPLEMETEEDGE(const QelEdge& edge);
ZRL_EXPORT int zjx_atSet_NoxCOMPLEMETEEDGE(const QelEdge& edge, const frame_id_inf& record);
ZRL_EXPORT int zjx_atGet_NoxCOMPLEMETEEDGE(const QelEdge& edge, frame_id_inf& record);
ZRL_EXPORT int zjx_atDelete_NoxCOMPLEMETEEDGE(const QelEdge& edge);

// Solid-shape edge ("K7SLDSP"); the getter zeroes the record first.
ZRL_EXPORT bool zjx_atIsName_NoxSOLIDSHAPE(const QelEdge& edge);
ZRL_EXPORT int zjx_atSet_NoxSOLIDSHAPE(const QelEdge& edge, const frame_id_inf& record);
ZRL_EXPORT int zjx_atGet_NoxSOLIDSHAPE(const QelEdge& edge, frame_id_inf& record);
ZRL_EXPORT int zjx_atDelete_NoxSOLIDSHAPE(const QelEdge& edge);

// Extended-loop edge of a jog forming ("K7EXED").
ZRL_EXPORT bool zjx_atIsName_NoxCOMPLEMETEXTLPEDGE(const QelEdge& edge);
ZRL_EXPORT int zjx_atGet_NoxCOMPLEMETEXTLPEDGE(const QelEdge& edge, frame_id_inf& record);

// Press outline ("ZPROUAT"): the frame holds the record's key in the registry of ZjxRecordRegistry.h, which takes
// the record over; a key the registry does not know reads as absent. -1 for an invalid frame.
ZRL_EXPORT int zjx_atSet_PRESSOUTLINE(const QelFrame& frame, zsf_press_outline_inf* record);
ZRL_EXPORT bool zjx_atIsName_PRESSOUTLINE(const QelFrame& frame);
ZRL_EXPORT bool zjx_atGet_PRESSOUTLINE(const QelFrame& frame, zsf_press_outline_inf** record);
// Deletes the attribute and frees the record (its curves stay in the model). Always true.
ZRL_EXPORT bool zjx_atDel_PRESSOUTLINE(const QelFrame& frame);

// Forming-loop face ("FRMLPID"): the face's tag on the frame. The getter accepts only a tag that still names a
// valid face, else it answers false and leaves the face alone.
ZRL_EXPORT int zjx_frmloopidinf_atset(const QelFrame& frame, const QelFace& face);
ZRL_EXPORT bool zjx_frmloopidinf_atget(const QelFrame& frame, QelFace& face);

// Temporary marks on edges (4-byte values); -1 for an invalid edge.
ZRL_EXPORT int zjx_tmpatIsExist(const QelEdge& edge, int id, bool& exists);
ZRL_EXPORT int zjx_tmpatDelete(const QelEdge& edge, int id);
ZRL_EXPORT int zjx_tmpatSet(const QelEdge& edge, int id, int value);

// `found` true when any edge of the faces carries "K7SLDSP"; 0.
[[nodiscard]] ZRL_EXPORT int zjx_solidshape_inloops(const QelList<QelFace>& faces, bool& found);

// The run of edges marked with kind 0 "K7CMPED", 1 "K7SLDSP" or 2 "K7EXED" around position `start` of a loop's
// edge-vertex pairs; from position 0 the run may continue backwards past the end of the loop. The run's edges
// and the vertices at its ends and joints (one more than the edges) are appended; `last` is the position of the
// last pair of the run. -1 for another kind.
[[nodiscard]] ZRL_EXPORT int zjx_get_outlineedvtid(const QelList<QelEdgeVertex>& pairs, int start, int kind,
                                                   QelList<QelEdge>& edges, QelList<QelVertex>& vertices, int* last);
