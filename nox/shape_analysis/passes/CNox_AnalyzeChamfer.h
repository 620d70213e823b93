// The chamfer pass of the base analyser: the narrow faces that bevel or round the edge where a sheet side meets
// the thickness, recorded as chamfer entities of the body, and the measurements of every recorded chamfer.
// Corner triangles and the faces the user typed as chamfers are not recorded yet: those steps answer true.
#pragma once

#include "nox/common/model/CNoxSMEntity.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"

#include <vector>

class CNox_AnalyzeBaseBody;
class CNox_BaseBody;
class CNox_Loop;

class ZRL_EXPORT CNox_AnalyzeChamfer {
public:
    explicit CNox_AnalyzeChamfer(CNox_AnalyzeBaseBody* owner);
    virtual ~CNox_AnalyzeChamfer() = default;
    CNox_AnalyzeChamfer(const CNox_AnalyzeChamfer&) = delete;
    CNox_AnalyzeChamfer& operator=(const CNox_AnalyzeChamfer&) = delete;

    // The automatic recognition (when the run's options ask for it): from every planar front face, the walk across
    // at most three faces to its back face along a straight edge; each such chain that leans away from the front
    // face becomes a chamfer, its faces get the chamfer mark. False when a modeller query fails; what was
    // recorded stays.
    bool AnalyzeChamfer();
    // The designated chamfers, then the measurements of every chamfer; always true.
    bool CompleteChamfer();

    // The neighbour of the front face may be crossed by the walk: it is unanalysed, or a cylinder next to an
    // unanalysed face or to the front face's back face.
    bool IsChamferCandidate(const CNox_Loop* front, const CNox_Loop* neighbour) const;
    // The one straight edge of the face parallel to the edge (the exit of the walk); `found` false when there is
    // none, or more than one, or the face is a plane with a curved edge or a cylinder that rounds no edge. False
    // when a modeller query fails.
    bool FindNextChamferEdge(const QelFace& face, const QelUnitVector& direction, QelEdge& edge, bool& found) const;
    // The faces of the chain that lean away from the side face, when the chain's last edge lies on the other sheet
    // side parallel to the side face; `chamferFaces` empty otherwise. False when the frame on the side face
    // cannot be made.
    bool CollectChamferFaces(const QelFace& side, const QelFace& opposite, const QelEdge& first, const QelEdge& last,
                             const std::vector<CNox_Loop*>& chain, std::vector<CNox_Loop*>& chamferFaces) const;
    // Triangular corner chamfers: none recorded yet, true.
    bool AnalyzeCornerChamfer();
    // Faces typed as chamfers by the user: none recorded yet, true.
    bool AnalyzeDesignatedChamfer();

    // The measurements of every chamfer of the body. A chamfer that cannot be measured keeps no records and the
    // others are still measured; false when any could not be.
    bool MakeChamferData();
    // The side face the chamfer face meets, with their common edge and the sheet side (1 front, 2 back); the
    // direction is -1 when no side face was found. False when the frame on the side face cannot be made or a
    // straight edge of the face has no length.
    bool FindChamferSideFace(const QelFace& chamferFace, const QelFace& side, const QelEdge& edge, QelFace& sideOut,
                             QelEdge& edgeOut, int& direction) const;

private:
    CNox_AnalyzeBaseBody* owner;
    CNox_BaseBody* body;
};

// The extent of a planar or cylindrical chamfer face perpendicular to the side face and across the edge, with its
// angle (planar: between the two faces' normals; cylindrical: swept between its two straight edges) and kind 0 or
// 1. False for another surface or a cylinder without exactly two straight edges; `direction` is left as it was.
ZRL_EXPORT bool GetChamferFaceData(const QelFace& chamferFace, const QelFace& side, const QelEdge& edge,
                                   zsf_chamfer_data& record);
