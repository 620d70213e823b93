#include "nox/unfold/model/CNoxUnfoldData.h"

#include "nox/common/runtime/CNoxMessage.h"
#include "nox/unfold/bends/CNoxBend.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "platform/text/Str.h"

#include <algorithm>

namespace {

void LogMaterialUnread(CNoxUnfoldModel* model, const zrl::WStr& material) {
    if (model != nullptr) {
        CNoxMessage message(u"IDS_NoxUNF_MATERIAL", NoxLevelError, material);
        model->SetErrLog(message, false, NoxDlgStyleOk);
    }
}

} // namespace

CNoxUnfoldData::CNoxUnfoldData(CNoxUnfoldModel* model)
    : owner(model), condition(std::make_unique<CNox_UnfoldCondition>()) {}

CNoxUnfoldData::~CNoxUnfoldData() {
    ClearBendList();
    sheets.clear();
}

bool CNoxUnfoldData::LoadUnfoldCondition() {
    if (conditionLoaded) {
        return true;
    }
    // The conditions load for any name; the raw-material record tells whether the material exists.
    tagSJxRawMst raw{};
    if (materialName.empty() || !condition->LoadUnfoldCondition(materialName) || !condition->GetRawMst(raw) ||
        zrl::text::CompareNoCase(zrl::WStr(raw.RawName), materialName) != 0) {
        LogMaterialUnread(owner, materialName);
        return false;
    }
    double metres = 0.0;
    tagSJxUnfCon record{};
    if (!condition->GetThickness(metres) || !condition->GetUnfoldCondition(record)) {
        LogMaterialUnread(owner, materialName);
        return false;
    }
    thickness = metres;
    innerRParam = std::make_unique<CNox_MDCInnerRParam>(record);
    // Only now: readers of the parameters find them whenever the conditions count as loaded.
    conditionLoaded = true;
    return true;
}

int CNoxUnfoldData::GetCreateRelHoleFlag(bool* on) const {
    tagSJxUnfCon record{};
    if (!condition->GetUnfoldCondition(record)) {
        return -1;
    }
    if (on != nullptr && record.CreateRelHole != 0) {
        *on = true;
    }
    return 0;
}

int CNoxUnfoldData::GetSplineCorrectType() const {
    tagSJxUnfCon record{};
    return condition->GetUnfoldCondition(record) ? record.SplineCorrectType : 0;
}

void CNoxUnfoldData::SetPipeShapeType(int type) {
    constexpr int kLastPipeShape = 3;
    if (type >= 0 && type <= kLastPipeShape) {
        pipeShapeType = type;
    }
}

bool CNoxUnfoldData::GetPipeSizeData(zf_tube_pipesize_data& data) const {
    data = pipeSize;
    return true;
}

bool CNoxUnfoldData::GetSteelMaterial(stSteelMaterialData& data) const {
    if (steelMaterial.type == 0) {
        return false;
    }
    data = steelMaterial;
    return true;
}

void CNoxUnfoldData::SetCoordinateForSaveAsSat(const QelFrame& first, const QelFrame& second) {
    saveFrames[0] = first;
    saveFrames[1] = second;
}

bool CNoxUnfoldData::GetCoordinateForSaveAsSat(QelFrame& first, QelFrame& second) const {
    first = saveFrames[0];
    second = saveFrames[1];
    return false;
}

QelFace CNoxUnfoldData::GetBaseFace() const {
    return owner != nullptr ? owner->GetBaseFace() : QelFace();
}

bool CNoxUnfoldData::GetUnfoldDirection(zf_unfold_direct& out) const {
    if (owner == nullptr) {
        return false;
    }
    (void)owner->GetUnfoldDirection(out); // copied out whether or not a direction was given
    return true;
}

bool CNoxUnfoldData::SetUnfoldDirection(const zf_unfold_direct& in) {
    if (owner == nullptr) {
        return false;
    }
    owner->SetUnfoldDirection(in.type, in.direction, in.start, in.end);
    return true;
}

bool CNoxUnfoldData::GetUnfoldDirectionInfo(zf_unfold_directfrm_inf& out) const {
    if (owner == nullptr) {
        return false;
    }
    owner->GetUnfoldDirectionFrameInfo(out);
    return true;
}

bool CNoxUnfoldData::SetUnfoldDirectionInfo(const zf_unfold_directfrm_inf& in) {
    if (owner == nullptr) {
        return false;
    }
    owner->SetUnfoldDirectionFrameInfo(in);
    return true;
}

void CNoxUnfoldData::SetBendFaces(const QelList<QelFace>& faces) {
    bendFaces.insert(bendFaces.end(), faces.begin(), faces.end());
}

bool CNoxUnfoldData::GetBendFaces(QelList<QelFace>& faces) const {
    if (bendFaces.empty()) {
        return false;
    }
    faces.insert(faces.end(), bendFaces.begin(), bendFaces.end());
    return true;
}

void CNoxUnfoldData::SetOffsetFaces(const QelList<QelFace>& faces) {
    offsetFaces = faces;
    QelList<QelBody> bodies;
    for (const QelFace& face : faces) {
        const QelBody body = face.GetBody();
        if (std::find(bodies.begin(), bodies.end(), body) == bodies.end()) {
            bodies.push_back(body);
        }
    }
    for (const QelBody& body : bodies) {
        (void)foldBody.AddBody(body); // a body already in the group stays where it is
    }
    if (bodies.empty()) {
        return;
    }
    QelList<QelBody> foldBodies;
    if (!foldBody.GetAllBodies(foldBodies).Ok() || foldBodies.empty()) {
        return;
    }
    const QelBodyGroup holder = bodies.front().GetBodyGroup();
    QelList<QelBody> held;
    if (holder.IsValid() && holder.GetAllBodies(held).Ok() && held.size() > foldBodies.size()) {
        SetFoldBodyID(holder);
    }
}

bool CNoxUnfoldData::GetOffsetFaces(QelList<QelFace>& faces) const {
    if (offsetFaces.empty()) {
        return false;
    }
    faces = offsetFaces;
    return true;
}

bool CNoxUnfoldData::GetHmgInf(std::vector<_zf_bhmg>& out) const {
    out = hemRecords;
    return true;
}

bool CNoxUnfoldData::GetHmgInf(const QelFace& face, _zf_bhmg& out) const {
    for (const _zf_bhmg& record : hemRecords) {
        if (record.face == face || record.partner == face) {
            out = record;
            return true;
        }
    }
    return false;
}

CNoxUnfoldSheet* CNoxUnfoldData::GenerateUnfoldSheet(const QelBody& flatBody) {
    sheets.push_back(std::make_unique<CNoxUnfoldSheet>(this, flatBody));
    return sheets.back().get();
}

bool CNoxUnfoldData::GetUnfoldSheets(std::vector<CNoxUnfoldSheet*>& out) const {
    out.clear();
    for (const auto& sheet : sheets) {
        out.push_back(sheet.get());
    }
    return true;
}

bool CNoxUnfoldData::FindUnfoldSheet(const QelBody& body, CNoxUnfoldSheet*& out) const {
    for (const auto& sheet : sheets) {
        if (sheet->GetSheetBody() == body) {
            out = sheet.get();
            return true;
        }
    }
    out = nullptr;
    return false;
}
