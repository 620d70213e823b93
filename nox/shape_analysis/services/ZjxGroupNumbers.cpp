#include "nox/shape_analysis/services/ZjxGroupNumbers.h"

#include "nox/common/model/CNoxSMEntity.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelFace.h"

#include <algorithm>

namespace {

constexpr std::int32_t kFirstFormingType = 4;
constexpr std::int32_t kLastFormingType = 6;
constexpr std::int32_t kChamferType = 9;

void Scan(const QelEntity& entity, std::int32_t& lastForming, std::int32_t& lastType9) {
    zsf_shape_type record;
    if (!nox::ReadShapeTypeAttribute(entity, record)) {
        return;
    }
    if (record.kind >= kFirstFormingType && record.kind <= kLastFormingType) {
        lastForming = std::max(lastForming, record.group);
    } else if (record.kind == kChamferType) {
        lastType9 = std::max(lastType9, record.group);
    }
}

} // namespace

bool zjx_getmaxgroupno(const QelBodyGroup& group, std::int32_t& lastForming, std::int32_t& lastType9) {
    lastForming = 0;
    lastType9 = 0;
    QelList<QelBody> bodies;
    if (!group.GetAllBodies(bodies).Ok()) {
        return false;
    }
    for (const QelBody& body : bodies) {
        if (body.GetBodyType() == qel::kBodyWire) {
            Scan(body, lastForming, lastType9);
            continue;
        }
        QelList<QelFace> faces;
        if (!body.GetAllFaces(faces).Ok()) {
            return false;
        }
        for (const QelFace& face : faces) {
            Scan(face, lastForming, lastType9);
        }
    }
    return true;
}
