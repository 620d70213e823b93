// Small readers and writers of attributes that one pass of the engines leaves on modeller entities for another
// pass, or for another library reading the same solid: the automatically measured thickness on a body
// ("ANTHIC"), the cylinder parameters of a face treated as a cylinder ("NoxUNFCylindrical"), the entity name of a
// face or edge ("BENTNM") and the two base marks on faces ("NoxBaseface", "!ZSSBAS"). Routines answer 0 for
// success and -1 for an invalid entity, or a bool for tests; a missing attribute is reported by presence.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelVector.h"

// "ANTHIC": the automatically measured sheet thickness in metres.
struct zsf_analyze_thick_data {
    double thickness = 0.0;
};

namespace nox {

inline constexpr char kAttrBaseFace[] = "NoxBaseface";
inline constexpr char kAttrAnalyzeThick[] = "ANTHIC";
inline constexpr char kAttrCylindrical[] = "NoxUNFCylindrical";
inline constexpr char kAttrEntityName[] = "BENTNM";
inline constexpr char kAttrBaseSurface[] = "!ZSSBAS";
// The entity-name block: at most 128 characters and a terminator.
inline constexpr int kEntityNameBytes = 129;

} // namespace nox

// Writes the thickness only when the body does not carry one yet (delete first to replace it).
ZRL_EXPORT int zjx_atSet_ANALYZETHICKDATA(const QelBody& body, const zsf_analyze_thick_data& data);
// `present` false and thickness 0 first; then read when the body carries the attribute.
ZRL_EXPORT int zjx_atGet_ANALYZETHICKDATA(const QelBody& body, bool& present, zsf_analyze_thick_data& data);
ZRL_EXPORT int zjx_atDel_ANALYZETHICKDATA(const QelBody& body);

ZRL_EXPORT int zjx_SetAttCylindricalParam(const QelFace& face, const QelPosition& axisPoint, double radius,
                                          const QelUnitVector& axis, const QelUnitVector& referenceDirection);
ZRL_EXPORT bool zjx_IsAttrSetCylindricalParam(const QelFace& face);
// -1 (outs unchanged) for an invalid face or one without the attribute.
[[nodiscard]] ZRL_EXPORT int zjx_GetAttCylindricalParam(const QelFace& face, QelPosition& axisPoint, double& radius,
                                                        QelUnitVector& axis, QelUnitVector& referenceDirection);

// The name: at most 128 characters up to its terminator, stored in a 129-byte block padded with zeros; a null
// name writes nothing. Always 0.
ZRL_EXPORT int zjx_atset_EntityNameLoop(const QelFace& face, const char* name);
ZRL_EXPORT int zjx_atset_EntityNameEdge(const QelEdge& edge, const char* name);
ZRL_EXPORT bool zjx_atchk_EntityNameLoop(const QelFace& face);
ZRL_EXPORT bool zjx_atchk_EntityNameEdge(const QelEdge& edge);
// Clears the caller's 129 bytes, then copies the stored name into them, always terminated; answers presence.
ZRL_EXPORT bool zjx_atget_EntityNameLoop(const QelFace& face, char* name);
ZRL_EXPORT bool zjx_atget_EntityNameEdge(const QelEdge& edge, char* name);

// Whether the face carries "NoxBaseface".
ZRL_EXPORT bool zjx_chk_Baseloop(const QelFace& face);
// The first valid face carrying "NoxBaseface"; the out face is unchanged when none does. 0.
[[nodiscard]] ZRL_EXPORT int zjx_getbaseloop(const QelBodyGroup& group, QelFace& face);
[[nodiscard]] ZRL_EXPORT int zjx_getbaseloop(const QelBody& body, QelFace& face);
// Writes "!ZSSBAS" (int32 0) on the face; 0.
ZRL_EXPORT int zjx_setBaseSurfAt(const QelFace& face);
// `marked` 1 when any face of the body carries "!ZSSBAS", else 0; 0.
[[nodiscard]] ZRL_EXPORT int zjx_unf_orglpget(const QelBody& body, int* marked);
