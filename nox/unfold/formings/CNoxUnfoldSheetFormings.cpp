// The flat formings of a sheet and the reference lines and points that formings leave on it.
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/formings/ZfFlatFormings.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/model/OwnedList.h"
#include "nox/unfold/model/ZfCurveTables.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"

#include <algorithm>

namespace {

constexpr std::int32_t kFront = 1;
constexpr std::int32_t kBack = 2;
constexpr std::int32_t kSketchLineType = 2;
constexpr std::int32_t kPressLineType = 1;
constexpr std::int32_t kPressOnRefLineType = 4;
constexpr emPressFlag kPressAlwaysReferenced = 7;

bool HasCurves(const CNoxUnfoldSheet::CurveSeqTable& table) {
    return std::any_of(table.begin(), table.end(), [](const QelList<QelCurve>& s) { return !s.empty(); });
}

// The transform that carries coordinates of the forming's base into the model.
bool BaseTransform(const CNoxSMFormInfo& forming, QelTransf& toModel) {
    QelPosition origin;
    QelUnitVector x;
    QelUnitVector y;
    (void)forming.GetBasePosition(origin, x, y); // a description without base answers the defaults
    QelTransf toBase;
    return QelTransf::GetCoordSysTransform(origin, x, y, toModel, toBase).Ok();
}

// Adds a copy of the table, carried by the transform when one is given, as one reference line.
int AddLine(CNoxUnfoldSheet& sheet, const CNoxUnfoldSheet::CurveSeqTable& table, const QelTransf* transform,
            const zf_ureflinesetting& setting) {
    CNoxUnfoldSheet::CurveSeqTable copy;
    if (!QelModeler::Instance()->CopyCurveSeqTable(table, copy).Ok()) {
        zf_udel_cvseqtab(copy);
        return -1;
    }
    if (transform != nullptr) {
        zf_utransform_curve_table(copy, *transform);
    }
    const int added = sheet.AddReferenceLineTable(copy, &setting);
    zf_udel_cvseqtab(copy);
    return added;
}

} // namespace

bool nox::IsPressForming(emPressFlag flag) {
    return flag == 1 || flag == 2 || flag == 3 || flag == 6 || flag == 7;
}

int CNoxUnfoldSheet::AddReferencePoints(const QelList<QelPosition>& positions, const std::int32_t* upDown) {
    if (positions.empty() || upDown == nullptr) {
        return -1;
    }
    for (const QelPosition& position : positions) {
        SetReferencePoint(*upDown, position);
    }
    return 0;
}

int CNoxUnfoldSheet::AddReferenceLineTable(const CurveSeqTable& table, const zf_ureflinesetting* setting) {
    if (table.empty() || setting == nullptr) {
        return -1;
    }
    CurveSeqTable copy;
    if (!QelModeler::Instance()->CopyCurveSeqTable(table, copy).Ok()) {
        zf_udel_cvseqtab(copy);
        return -1;
    }
    return SetReferenceLine(setting->upDown, copy, setting->lineType, setting->solid) != nullptr ? 0 : -1;
}

int CNoxUnfoldSheet::AddSketchFormingReferences(CNoxUnfSMForming& forming) {
    const std::int32_t side = forming.GetUpDownFlag();
    if (side != kFront && side != kBack) {
        return -1;
    }
    const zf_ureflinesetting dashed{side, false, kSketchLineType};
    QelTransf toModel;
    if (!BaseTransform(forming, toModel)) {
        return -1;
    }
    if (HasCurves(forming.GetCvsqtab_skt()) && AddLine(*this, forming.GetCvsqtab_skt(), &toModel, dashed) != 0) {
        return -1;
    }
    if (forming.GetIsSketchFlg()) {
        const zf_ureflinesetting solid{side, true, kSketchLineType};
        if (HasCurves(forming.GetSolidSketchCurvSeqTable()) &&
            AddLine(*this, forming.GetSolidSketchCurvSeqTable(), nullptr, solid) != 0) {
            return -1;
        }
        if (HasCurves(forming.GetDashedSketchCurvSeqTable()) &&
            AddLine(*this, forming.GetDashedSketchCurvSeqTable(), nullptr, dashed) != 0) {
            return -1;
        }
    }
    QelList<QelPosition> positions = forming.GetSketchPositionList();
    if (!positions.empty()) {
        zf_utransform_position_list(positions, toModel);
        const std::int32_t opposite = side == kFront ? kBack : kFront;
        if (AddReferencePoints(positions, &opposite) != 0) {
            return -1;
        }
    }
    return 0;
}

int CNoxUnfoldSheet::AddPressFormingReferences(CNoxUnfSMForming& forming) {
    const zf_ureflinesetting setting{forming.GetUpDownFlag(), false,
                                     forming.GetPressFlag() == kPressAlwaysReferenced ? kPressOnRefLineType
                                                                                      : kPressLineType};
    QelTransf toModel;
    if (!HasCurves(forming.GetCvsqtab_skt()) || !BaseTransform(forming, toModel)) {
        return -1;
    }
    return AddLine(*this, forming.GetCvsqtab_skt(), &toModel, setting);
}

CNoxUnfSMForming*
CNoxUnfoldSheet::SetUnfoldFormInfo(std::int32_t groupNumber, const zrl::WStr& name, const QelPosition& origin,
                                   const QelUnitVector& x, const QelUnitVector& y, CurveSeqTable& sketch,
                                   CurveSeqTable& front, CurveSeqTable& back, std::int32_t formingType,
                                   std::int32_t upDown, emBaseCalcResult baseCalc, emPressFlag press,
                                   eAfterBendFlag afterBend, bool sketchFlag, std::int32_t originalSerial) {
    formings.push_back(std::make_unique<CNoxUnfSMForming>(this, groupNumber, originalSerial));
    CNoxUnfSMForming* forming = formings.back().get();
    forming->SetFormingName(name);
    forming->SetBasePosition(origin, x, y);
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return nullptr;
    }
    const QelReturn<QelFrame> frame = modeler->GetCurrentModel().CreateFrame(origin, x, y);
    if (!frame.Ok() || !frame.Value().IsValid()) {
        return nullptr;
    }
    forming->SetFormingFrame(frame.Value());
    {
        const CNoxSetCurrentFrame current(frame.Value());
        // The forming keeps copies; the tables handed over are deleted here whatever happens.
        const bool placed = zf_uplace_curve_table_in_current_frame(sketch, false) &&
                            zf_uplace_curve_table_in_current_frame(front, true) &&
                            zf_uplace_curve_table_in_current_frame(back, true);
        if (placed) {
            forming->SetCvsqtab_skt(sketch);
            forming->SetCvsqtab_f(front);
            forming->SetCvsqtab_b(back);
        }
        zf_udel_cvseqtab(sketch);
        zf_udel_cvseqtab(front);
        zf_udel_cvseqtab(back);
        if (!placed) {
            return nullptr;
        }
    }
    forming->SetUpDownFlag(upDown);
    forming->SetFormingType(formingType);
    forming->SetBaseCalcFlag(baseCalc);
    forming->SetPressFlag(press);
    forming->SetAfterBendFlag(afterBend);
    forming->SetIsSketchFlg(sketchFlag);
    return forming;
}

bool CNoxUnfoldSheet::GetFormings(std::vector<CNoxUnfSMForming*>& out) const {
    nox::ListOwned(formings, out);
    return true;
}

bool CNoxUnfoldSheet::DeletePressFormings(int& removed) {
    removed = 0;
    const auto before = formings.size();
    std::erase_if(formings, [](const std::unique_ptr<CNoxUnfSMForming>& forming) {
        return nox::IsPressForming(forming->GetPressFlag());
    });
    removed = static_cast<int>(before - formings.size());
    return true;
}
