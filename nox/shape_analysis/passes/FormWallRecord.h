// The wall records of the forming recognisers: one step wall found around a planar face (the face, the wall, the
// face beyond it, what joins them, the wall's angle and height), the pair of a wall's records on both sheet
// sides, and an edge with the face across it. Plain values: copying, assignment and exchange go member by
// member; a default record holds null handles.
#pragma once

#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"

struct FormWallRecord {
    QelFace baseFace;    // the face the walls were collected around
    QelFace wallFace;    // the face across an edge of baseFace
    QelFace farFace;     // the face beyond the wall
    QelEntity baseJoin;  // the common edge of baseFace and wallFace, or the curved face between them
    QelEntity farJoin;   // the same between wallFace and farFace
    double angle = 0.0;  // radians between the normals of baseFace and wallFace; 0 when one is not planar
    double height = 0.0; // the step's extent along the reference face's normal; -1 when it cannot be measured
};

// A wall's record on the front side and the record of the same wall on the back.
struct FormWallPair {
    FormWallRecord front;
    FormWallRecord back;
};

struct EdgeFacePair {
    QelEdge edge;
    QelFace face;
};
