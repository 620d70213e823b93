// Makes the bend records of the bend list from the unfold argument records at the end of the first stage: reads
// what the bend face carries ("zf_bend", and "ZFPAIR"/"ZFZBINF" for the faces of a Z-bend group), creates the
// record of the matching kind, fills it and gives it the display convention of the unfold conditions.
//
// Plain bends give `CNoxBend`, the faces of a Z-bend group `CNoxZBending` or `CNoxSPZBending`, argument records of
// bend class 5 or -5 `CNoxConeDivBending` (divide flag clear, the deduction taken as it stands).
#pragma once

#include "nox/unfold/bendcalc/CCalculateBendData.h"
#include "nox/unfold/bends/CNoxBend.h"
#include "nox/unfold/model/ZjxUnfoldArgument.h"
#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"
#include "platform/text/WStr.h"

// What a bend face carries (`ReadBendFaceData`).
enum NoxBendFaceKind : int {
    NoxBendFaceNone = 0,
    NoxBendFacePlain = 1,
    NoxBendFaceZBend = 2,
    NoxBendFaceSpecialZBend = 3,
};

class ZRL_EXPORT CNoxBendFactory {
public:
    explicit CNoxBendFactory(const zrl::WStr& material);
    virtual ~CNoxBendFactory();
    CNoxBendFactory(const CNoxBendFactory&) = delete;
    CNoxBendFactory& operator=(const CNoxBendFactory&) = delete;

    // A new record for the argument record (owned by the caller), with the argument record's deduction taken in
    // the display convention (kind, side); null when the face's attributes do not resolve or the face carries no
    // bend record (a cone-divided bend gets its record all the same).
    CNoxBend* CreateBend(const ZJX_UNFOLD_ARGUMENT_SUB_S& record, int displayKind, int displaySide);

    // Clears every output, then fills them from the face's attributes (millimetres and degrees). False when a
    // Z-bend mark names no valid entity, no face of the group carries the Z-bend data, the data has another kind
    // than 1 or 2, or the data's face carries no pair mark.
    bool ReadBendFaceData(const QelFace& face, tagNoxBendData& data, double& thickness, int& sequenceNumber,
                          int& groupId, int& kind, bool& sameSide, bool& ownInfo);

private:
    zrl::WStr materialName;
};
