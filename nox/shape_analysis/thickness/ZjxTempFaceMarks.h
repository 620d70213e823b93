// Temporary marks on faces: a 4-byte integer under a temporary attribute id the caller drew from the modeller,
// living only in the modeller's memory. And the fine linear tolerance the face checks compare positions at.
// Each routine answers 0, or -1 when the modeller refuses.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"

ZRL_EXPORT int zjx_tmpat_SetFace(const QelFace& face, int id, int value);
// `present` false, then whether the face carries the id; -1 when the query fails (`present` stays false).
ZRL_EXPORT int zjx_tmpat_ChkFace(const QelFace& face, int id, bool& present);
ZRL_EXPORT int zjx_tmpat_DelFace(const QelFace& face, int id);
// `present` false, then whether the face carries the id and, when it does, its value; the value is untouched
// when the mark is absent.
ZRL_EXPORT int zjx_tmpat_GetFace(const QelFace& face, int id, bool& present, int& value);

// Sets the modeller's linear tolerance to the fine tolerance 1e-6; the caller resets it when done.
ZRL_EXPORT void zjx_RestoreTolerance();
