// The check and entity-name records of CNoxSMModel: the inner-radius check results and the host's entity names on
// the faces and edges of the base body group.
#include "nox/common/model/CNoxSMModel.h"

#include "nox/common/model/ZjxAttributeUtil.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEdge.h"
#include "platform/text/CodePage.h"

namespace {

constexpr std::size_t kEntityNameChars = nox::kEntityNameBytes - 1;

} // namespace

void CNoxSMModel::SetModelCheckBendIRError(const QelEntity& entity, const NoxModelChk_Level& level) {
    CNox_MDCInnerRAttSet marks;
    switch (entity.GetEntityType()) {
    case qel::kEntityEdge:
        (void)marks.SetEdge_AttCheckLevel(QelEdge(entity), level); // the write's answer is not examined
        break;
    case qel::kEntityFace:
        (void)marks.SetLoop_AttCheckLevel(QelFace(entity), level);
        break;
    default:
        break;
    }
}

bool CNoxSMModel::GetModelCheckBendIRErrors(std::vector<stNoxMdlChkErrBend>& list) const {
    QelBodyGroup group;
    if (!GetBaseBodyGroup(group)) {
        return false;
    }
    CNox_MDCInnerRAttSet marks;
    QelList<QelFace> faces;
    QelList<QelEdge> edges;
    // A group that cannot list its faces or edges cannot tell whether it has errors: a failure, nothing listed.
    if (!group.GetAllFaces(faces).Ok() || !group.GetAllEdges(edges).Ok()) {
        return false;
    }
    for (const QelFace& face : faces) {
        if (marks.CheckCyl_AttInnerR(face) == 1) {
            stNoxMdlChkErrBend record;
            record.entity = face;
            (void)marks.GetAttData_CheckLevel_Cyl(face, record.level); // a record mark reads as level 0
            list.push_back(record);
        }
    }
    for (const QelEdge& edge : edges) {
        if (marks.CheckEdge_AttInnerR(edge) == 1) {
            stNoxMdlChkErrBend record;
            record.entity = edge;
            (void)marks.GetAttData_CheckLevel_Edge(edge, record.level);
            list.push_back(record);
        }
    }
    return true;
}

void CNoxSMModel::SetEntityNameData(const QelEntity& entity, const zrl::WStr& name) {
    if (name.size() > kEntityNameChars) {
        return;
    }
    // A name whose narrow text would not fit the field is refused rather than cut: a cut name would read back as
    // another name.
    if (zrl::text::AnsiLength(name) > kEntityNameChars) {
        return;
    }
    char field[nox::kEntityNameBytes] = {};
    zrl::text::CopyToFixedField(name, field, sizeof field);
    switch (entity.GetEntityType()) {
    case qel::kEntityEdge:
        zjx_atset_EntityNameEdge(QelEdge(entity), field);
        break;
    case qel::kEntityFace:
        zjx_atset_EntityNameLoop(QelFace(entity), field);
        break;
    default:
        break;
    }
}

bool CNoxSMModel::GetEntityNameData(std::vector<stNoxEntityNameData>& list) const {
    QelBodyGroup group;
    if (!GetBaseBodyGroup(group)) {
        return false;
    }
    QelList<QelFace> faces;
    QelList<QelEdge> edges;
    if (!group.GetAllFaces(faces).Ok() || !group.GetAllEdges(edges).Ok()) {
        return false; // as above: the names cannot be known, nothing listed
    }
    char field[nox::kEntityNameBytes];
    for (const QelFace& face : faces) {
        if (zjx_atchk_EntityNameLoop(face) && zjx_atget_EntityNameLoop(face, field)) {
            list.push_back({face, zrl::text::FromFixedField(field, sizeof field)});
        }
    }
    for (const QelEdge& edge : edges) {
        if (zjx_atchk_EntityNameEdge(edge) && zjx_atget_EntityNameEdge(edge, field)) {
            list.push_back({edge, zrl::text::FromFixedField(field, sizeof field)});
        }
    }
    return true;
}
