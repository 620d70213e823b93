// The forming record of a frame ("ZFRMAT2"). The frame's 8 bytes hold the record's key in the process-wide
// registry of records (ZjxRecordRegistry.h), never an address: a frame read back from a saved model, or one whose
// record was released through a copy, reads as one without a record. Writing a record also marks the frame as
// changed ("MKCVFR", int32 1).
#pragma once

#include "nox/common/model/ZjxFormFrameInfo.h"
#include "platform/base/Export.h"
#include "platform/qel/QelFrame.h"

namespace nox {

inline constexpr char kAttrFormFrame[] = "ZFRMAT2";
inline constexpr char kAttrChangedFrame[] = "MKCVFR";

// The registry takes the record over (a registered record keeps its key) and the frame gets its key, then the
// changed mark; false for an invalid frame or a null record (nothing written, nothing taken).
ZRL_EXPORT bool SetFormFrameRecord(const QelFrame& frame, zsf_formframe_inf* record);
// The record the frame's key names; null without the attribute, for a key of another size or for a key the
// registry does not know (another session's, or released).
ZRL_EXPORT zsf_formframe_inf* GetFormFrameRecord(const QelFrame& frame);
// The key leaves the frame and its record is released (frames that share the key read as without one).
ZRL_EXPORT void DeleteFormFrameRecord(const QelFrame& frame);

ZRL_EXPORT bool IsChangedFrame(const QelFrame& frame);
ZRL_EXPORT void ClearChangedFrame(const QelFrame& frame);

} // namespace nox
