#include "nox/common/model/ZjxAttributeUtil.h"

#include "nox/common/model/internal/NoxAttrBytes.h"

#include <cstring>

using nox::internal::GetF64;
using nox::internal::PutF64;

namespace {

constexpr int kCylinderBlockSize = 80;

void PutTriple(unsigned char* at, double x, double y, double z) {
    PutF64(at, x);
    PutF64(at + 8, y);
    PutF64(at + 16, z);
}

template <class Point> Point GetTriple(const unsigned char* at) {
    return Point(GetF64(at), GetF64(at + 8), GetF64(at + 16));
}

// The name is read up to its terminator (at most 128 characters), never past it: a shorter buffer than the
// block is safe, and the block always ends in zeros.
int SetEntityName(const QelEntity& entity, const char* name) {
    if (name != nullptr) {
        char block[nox::kEntityNameBytes] = {};
        std::memcpy(block, name, strnlen(name, nox::kEntityNameBytes - 1));
        (void)entity.SetAttribute(nox::kAttrEntityName, nox::kEntityNameBytes, block); // writes: not examined
    }
    return 0;
}

bool HasEntityName(const QelEntity& entity) {
    return entity.IsAttributeExist(nox::kAttrEntityName);
}

bool GetEntityName(const QelEntity& entity, char* name) {
    std::memset(name, 0, nox::kEntityNameBytes);
    if (!HasEntityName(entity)) {
        return false;
    }
    char block[nox::kEntityNameBytes] = {};
    if (!entity.GetAttribute(nox::kAttrEntityName, nox::kEntityNameBytes, block).Ok()) {
        return false;
    }
    std::memcpy(name, block, strnlen(block, nox::kEntityNameBytes - 1));
    return true;
}

int FindBaseFace(const QelList<QelFace>& faces, QelFace& face) {
    for (const QelFace& candidate : faces) {
        if (candidate.IsValid() && candidate.IsAttributeExist(nox::kAttrBaseFace)) {
            face = candidate;
            break;
        }
    }
    return 0;
}

} // namespace

int zjx_atSet_ANALYZETHICKDATA(const QelBody& body, const zsf_analyze_thick_data& data) {
    if (!body.IsValid()) {
        return -1;
    }
    if (!body.IsAttributeExist(nox::kAttrAnalyzeThick)) {
        unsigned char block[8];
        PutF64(block, data.thickness);
        (void)body.SetAttribute(nox::kAttrAnalyzeThick, 8, block); // writes: not examined
    }
    return 0;
}

int zjx_atGet_ANALYZETHICKDATA(const QelBody& body, bool& present, zsf_analyze_thick_data& data) {
    present = false;
    data.thickness = 0.0;
    if (!body.IsValid()) {
        return -1;
    }
    unsigned char block[8];
    if (body.GetAttribute(nox::kAttrAnalyzeThick, 8, block).Ok()) {
        present = true;
        data.thickness = GetF64(block);
    }
    return 0;
}

int zjx_atDel_ANALYZETHICKDATA(const QelBody& body) {
    if (!body.IsValid()) {
        return -1;
    }
    nox::internal::DeleteAttributeIfPresent(body, nox::kAttrAnalyzeThick);
    return 0;
}

int zjx_SetAttCylindricalParam(const QelFace& face, const QelPosition& axisPoint, double radius,
                               const QelUnitVector& axis, const QelUnitVector& referenceDirection) {
    if (!face.IsValid()) {
        return -1;
    }
    unsigned char block[kCylinderBlockSize];
    PutTriple(block, axisPoint.x, axisPoint.y, axisPoint.z);
    PutF64(block + 24, radius);
    PutTriple(block + 32, axis.x, axis.y, axis.z);
    PutTriple(block + 56, referenceDirection.x, referenceDirection.y, referenceDirection.z);
    (void)face.SetAttribute(nox::kAttrCylindrical, kCylinderBlockSize, block); // writes: not examined
    return 0;
}

bool zjx_IsAttrSetCylindricalParam(const QelFace& face) {
    return face.IsValid() && face.IsAttributeExist(nox::kAttrCylindrical);
}

int zjx_GetAttCylindricalParam(const QelFace& face, QelPosition& axisPoint, double& radius, QelUnitVector& axis,
                               QelUnitVector& referenceDirection) {
    unsigned char block[kCylinderBlockSize];
    if (!face.IsValid() || !face.GetAttribute(nox::kAttrCylindrical, kCylinderBlockSize, block).Ok()) {
        return -1;
    }
    // The directions are read back as stored, not normalised again.
    axisPoint = GetTriple<QelPosition>(block);
    radius = GetF64(block + 24);
    const QelVector storedAxis = GetTriple<QelVector>(block + 32);
    const QelVector storedReference = GetTriple<QelVector>(block + 56);
    axis.x = storedAxis.x;
    axis.y = storedAxis.y;
    axis.z = storedAxis.z;
    referenceDirection.x = storedReference.x;
    referenceDirection.y = storedReference.y;
    referenceDirection.z = storedReference.z;
    return 0;
}

int zjx_atset_EntityNameLoop(const QelFace& face, const char* name) {
    return SetEntityName(face, name);
}
int zjx_atset_EntityNameEdge(const QelEdge& edge, const char* name) {
    return SetEntityName(edge, name);
}
bool zjx_atchk_EntityNameLoop(const QelFace& face) {
    return HasEntityName(face);
}
bool zjx_atchk_EntityNameEdge(const QelEdge& edge) {
    return HasEntityName(edge);
}
bool zjx_atget_EntityNameLoop(const QelFace& face, char* name) {
    return GetEntityName(face, name);
}
bool zjx_atget_EntityNameEdge(const QelEdge& edge, char* name) {
    return GetEntityName(edge, name);
}

bool zjx_chk_Baseloop(const QelFace& face) {
    return face.IsAttributeExist(nox::kAttrBaseFace);
}

int zjx_getbaseloop(const QelBodyGroup& group, QelFace& face) {
    QelList<QelFace> faces;
    if (!group.GetAllFaces(faces).Ok()) {
        return -1;
    }
    return FindBaseFace(faces, face);
}

int zjx_getbaseloop(const QelBody& body, QelFace& face) {
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return -1;
    }
    return FindBaseFace(faces, face);
}

int zjx_setBaseSurfAt(const QelFace& face) {
    nox::internal::SetInt32Attribute(face, nox::kAttrBaseSurface, 0);
    return 0;
}

int zjx_unf_orglpget(const QelBody& body, int* marked) {
    *marked = 0;
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return -1;
    }
    for (const QelFace& face : faces) {
        if (face.IsAttributeExist(nox::kAttrBaseSurface)) {
            *marked = 1;
        }
    }
    return 0;
}
