// The edge records of a face, the one view of a face that the step tests of the thickness-face check share: one
// record per edge in the order of the face's edge-vertex table (loop by loop, each in loop order), with the
// vertex where the edge ends in that order, its curve type and its length. The tests index the list cyclically.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVertex.h"

struct zs_paper_EdgeRecord {
    QelEdge edge;
    QelVertex vertex;    // the vertex the edge shares with the next edge of its loop
    int curveType = 0;   // qel::kCurve...: 1 straight line, 2 circle
    double length = 0.0; // metres
};

using zs_paper_EdgeRecords = QelList<zs_paper_EdgeRecord>;

// Clears the list and fills it for the face. 0; -1 when the edge-vertex table or a length cannot be had.
ZRL_EXPORT int zs_paper_MakeEdgeRecords(const QelFace& face, zs_paper_EdgeRecords& records);

// The record at index i taken cyclically (i may be negative); the list must not be empty.
inline const zs_paper_EdgeRecord& zs_paper_RecordAt(const zs_paper_EdgeRecords& records, long i) {
    const long n = static_cast<long>(records.size());
    return records[static_cast<std::size_t>(((i % n) + n) % n)];
}
