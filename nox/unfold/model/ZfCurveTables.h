// Curve sequences and tables (a list of lists of curves) that an unfold object owns are deleted from the modeller
// with these.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelList.h"

// Deletes every curve of the sequence from the modeller and empties it.
ZRL_EXPORT void zf_udel_cvseq(QelList<QelCurve>& sequence);
// The same for every sequence of the table, then empties the table.
ZRL_EXPORT void zf_udel_cvseqtab(QelList<QelList<QelCurve>>& table);
