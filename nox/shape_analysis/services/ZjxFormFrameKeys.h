// The forming record of a frame ("ZFRMAT2"). The frame's 8 bytes hold a key into a table of this process, never
// an address: a frame read back from a saved model, or copied into another model, carries a key the table does
// not know, and such a frame reads as one without a record. Writing a record also marks the frame as changed
// ("MKCVFR", int32 1). The table does not own the records.
#pragma once

#include "nox/common/model/ZjxFormFrameInfo.h"
#include "platform/base/Export.h"
#include "platform/qel/QelFrame.h"

namespace nox {

inline constexpr char kAttrFormFrame[] = "ZFRMAT2";
inline constexpr char kAttrChangedFrame[] = "MKCVFR";

// Registers the record and writes its key on the frame, then marks the frame as changed; false for an invalid
// frame or a null record (nothing written).
ZRL_EXPORT bool SetFormFrameRecord(const QelFrame& frame, zsf_formframe_inf* record);
// The record the frame's key names; null without the attribute, for a key of another size or for a key this
// process did not hand out (or withdrew).
ZRL_EXPORT zsf_formframe_inf* GetFormFrameRecord(const QelFrame& frame);
// The frame's key leaves the frame and the table (the record itself is the caller's).
ZRL_EXPORT void DeleteFormFrameRecord(const QelFrame& frame);

ZRL_EXPORT bool IsChangedFrame(const QelFrame& frame);
ZRL_EXPORT void ClearChangedFrame(const QelFrame& frame);

} // namespace nox
