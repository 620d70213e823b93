#include "nox/shape_analysis/entities/CNox_OffSetFcsetData.h"

#include "platform/qel/QelModeler.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int kRoundedStrips = 1;

} // namespace

CNox_OffSetFcsetData::~CNox_OffSetFcsetData() {
    if (!done) {
        return;
    }
    for (const QelList<QelFace>& set : offsetFaceSets) {
        for (const QelFace& face : set) {
            const QelBody body = face.GetBody();
            if (body.IsValid()) {
                (void)body.DeleteBody(true); // a body the modeller refuses stays; nothing more to do
            }
        }
    }
}

bool CNox_OffSetFcsetData::Offset(const QelList<QelFace>& given, double value) {
    QelModeler* modeler = QelModeler::Instance();
    if (done || modeler == nullptr) {
        return false;
    }
    const double tolerance = modeler->GetTolerance();
    faces.insert(faces.end(), given.begin(), given.end());
    if (!given.empty()) {
        // A set the kernel cannot offset leaves the tables empty; the callers read them as such.
        (void)given.front().GetBody().OffsetFaceSet(faces, value, kRoundedStrips, tolerance, offsetFaceSets,
                                                    offsetEntities1, offsetEntities2, false);
    }
    distance = std::fabs(value);
    if (value < 0.0) {
        isPositive = false;
    }
    done = true;
    return true;
}

bool CNox_OffSetFcsetData::GetOffsetBodies(QelList<QelBody>& out) const {
    QelModeler* modeler = QelModeler::Instance();
    if (offsetFaceSets.empty() || modeler == nullptr) {
        return false;
    }
    const int id = modeler->GenTempAttributeId();
    const std::int32_t one = 1;
    for (const QelList<QelFace>& set : offsetFaceSets) {
        for (const QelFace& face : set) {
            const QelBody body = face.GetBody();
            if (body.IsValid() && !body.IsTempAttributeExist(id)) {
                out.push_back(body);
                (void)body.SetTempAttribute(id, sizeof one, &one); // a valid body takes the mark
            }
        }
    }
    return true;
}

bool CNox_OffSetFcsetData::FindCorrespondingEntity(const QelEdge& edge, QelEntity& out) const {
    for (const QelList<OffsetEntity>* table : {&offsetEntities2, &offsetEntities1}) {
        for (const OffsetEntity& record : *table) {
            if (record.second == edge) {
                out = record.first;
                return true;
            }
        }
    }
    return false;
}
