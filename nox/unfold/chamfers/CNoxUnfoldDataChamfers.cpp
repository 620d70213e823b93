// Chamfer information kept on the unfold model and its flat chamfers on the sheets.
#include "nox/unfold/chamfers/CNoxUnfChamfer.h"
#include "nox/unfold/formings/ZfFlatFormings.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/model/OwnedList.h"
#include "nox/unfold/model/ZfCurveTables.h"
#include "platform/qel/QelModeler.h"

CNoxUnfChamferInfo* CNoxUnfoldModel::SetUnfChamferInfo(const zrl::WStr& name, const QelFace& face,
                                                       const QelPosition& base, const QelUnitVector& x,
                                                       const QelUnitVector& y, const NoxChamferValues& values,
                                                       std::int32_t upDown, const QelList<QelList<QelCurve>>& sketch,
                                                       std::int32_t lineType, bool solid) {
    chamferInfos.push_back(std::make_unique<CNoxUnfChamferInfo>());
    CNoxUnfChamferInfo* info = chamferInfos.back().get();
    info->SetFormingName(name);
    info->SetOnFace(face);
    info->SetBasePosition(base, x, y);
    info->SetUpDownFlg(upDown);
    info->SetCvsqtab_skt(sketch);
    info->SetLineType(lineType);
    info->SetIsSolidLine(solid);
    info->SetChamferData(values);
    return info;
}

void CNoxUnfoldModel::GetUnfChamferInfo(std::vector<CNoxUnfChamferInfo*>& out) const {
    nox::ListOwned(chamferInfos, out);
}

void CNoxUnfoldModel::AddScriberSketch(CNoxScriberSketch* sketch) {
    if (sketch != nullptr) {
        scriberSketches.emplace_back(sketch);
    }
}

void CNoxUnfoldModel::GetScriberSketchs(std::vector<CNoxScriberSketch*>& out) const {
    nox::ListOwned(scriberSketches, out);
}

CNoxUnfChamfer* CNoxUnfoldSheet::SetUnfChamfer(const zrl::WStr& name, const QelFace& face,
                                               const NoxChamferValues& values, std::int32_t upDown,
                                               const CurveSeqTable& table, std::int32_t lineType, bool solid) {
    chamfers.push_back(std::make_unique<CNoxUnfChamfer>(this, upDown, table, lineType, solid));
    CNoxUnfChamfer* chamfer = chamfers.back().get();
    chamfer->SetSketchName(name);
    chamfer->SetFrontFace(face);
    chamfer->SetChamferData(values);
    return chamfer;
}

bool CNoxUnfoldSheet::GetChamfers(std::vector<CNoxUnfChamfer*>& out) const {
    nox::ListOwned(chamfers, out);
    return true;
}

int CNoxUnfoldData::PlaceChamfersOnSheet(const QelFace& face, const QelTransf& first, const QelTransf& second,
                                         CNoxUnfoldSheet& sheet) {
    if (owner == nullptr || QelModeler::Instance() == nullptr) {
        return 0;
    }
    std::vector<CNoxUnfChamferInfo*> infos;
    owner->GetUnfChamferInfo(infos);
    for (CNoxUnfChamferInfo* info : infos) {
        if (info->GetOnFace() != face) {
            continue;
        }
        QelList<QelList<QelCurve>> table;
        if (!QelModeler::Instance()->CopyCurveSeqTable(info->GetCvsqtab_skt(), table).Ok()) {
            zf_udel_cvseqtab(table);
            continue; // nothing to draw it with
        }
        zf_utransform_curve_table(table, first);
        zf_utransform_curve_table(table, second);
        (void)sheet.SetUnfChamfer(info->GetFormingName(), info->GetOnFace(), info->GetChamferData(),
                                  info->GetUpDownFlg(), table, info->GetLineType(), info->IsSolidLine());
    }
    return 0;
}
