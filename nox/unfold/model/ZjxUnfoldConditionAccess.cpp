#include "nox/unfold/model/ZjxUnfoldConditionAccess.h"

#include "datastore/tables/optn/unfold/SJxRelHol.h"
#include "datastore/tables/optn/unfold/SJxUnfSlt.h"
#include "nox/common/bend/ZjxBendTable.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/unfold/model/CNoxUnfoldData.h"

#include <algorithm>
#include <exception>

namespace {

constexpr double kMetresPerMillimetre = 0.001;
constexpr int kTubeValues = 7;
constexpr int kUnfoldFactors = 15;
// The circular-tube option counts as on from this value up (100 off, 110 on).
constexpr int kCircularTubeOn = 110;

CNox_UnfoldCondition* CurrentCondition() {
    CNoxUnfoldModel* model = CNoxUnfoldModel::Instance();
    CNoxUnfoldData* data = model != nullptr ? model->GetUnfoldData() : nullptr;
    return data != nullptr ? data->GetUnfoldCondition() : nullptr;
}

bool ReadConditions(tagSJxUnfCon& row) {
    const CNox_UnfoldCondition* condition = CurrentCondition();
    return condition != nullptr && condition->GetUnfoldCondition(row);
}

bool ReadHoleAnalysis(tagSJxFhlAnl& row) {
    const CNox_UnfoldCondition* condition = CurrentCondition();
    return condition != nullptr && condition->GetFhlAnl(row);
}

// One column of the unfold conditions into `out`; -1 when the row cannot be read.
template <class T, class Column> int ReadColumn(T* out, Column tagSJxUnfCon::*column) {
    tagSJxUnfCon row{};
    if (out == nullptr || !ReadConditions(row)) {
        return -1;
    }
    *out = static_cast<T>(row.*column);
    return 0;
}

// The unfold factors of a row in the order the readers hand them out.
void FactorsOf(const tagSJxUnfDat& row, double out[kUnfoldFactors]) {
    const double values[kUnfoldFactors] = {row.RFactor,     row.RrFrFactor,  row.RrRange1,    row.RrRange2,
                                           row.FrRange1,    row.FrRange2,    row.RrPunch1,    row.RrPunch2,
                                           row.FrPunch1,    row.FrPunch2,    row.FrNeutFact1, row.FrNeutFact2,
                                           row.RrNeutFact1, row.RrNeutFact2, row.RrNeutFact3};
    std::copy(values, values + kUnfoldFactors, out);
}

} // namespace

int zjx_getunfcon_bendcalcmode(int* mode, int* wholeBend) {
    tagSJxUnfCon row{};
    if (mode == nullptr || wholeBend == nullptr || !ReadConditions(row)) {
        return -1;
    }
    *mode = row.StrchSide;
    *wholeBend = row.StrchType == 0 ? 1 : 0;
    return 0;
}

int zjx_getunfcon_deductiondigits() {
    tagSJxUnfCon row{};
    return ReadConditions(row) ? row.DeductionDecimalPlaces : -1;
}

int zjx_getunfcon_irzerotobend() {
    tagSJxUnfCon row{};
    return ReadConditions(row) ? static_cast<int>(row.IRZeroToBend) : -1;
}

int zjx_getunfcon_irzerotobend_out(int* value) {
    if (value != nullptr) {
        *value = zjx_getunfcon_irzerotobend();
    }
    return 0;
}

int zjx_getunfcon_revshape(int* value) {
    return ReadColumn(value, &tagSJxUnfCon::RevShape);
}

int zjx_getunfcon_lenmode1(int* value) {
    return ReadColumn(value, &tagSJxUnfCon::RevType);
}

int zjx_getunfcon_len1(double* value) {
    return ReadColumn(value, &tagSJxUnfCon::RevValue);
}

int zjx_getunfcon_arcradiustype(int* value) {
    return ReadColumn(value, &tagSJxUnfCon::ArcRadiusType);
}

int zjx_getunfcon_arcradius(double* value) {
    return ReadColumn(value, &tagSJxUnfCon::ArcRadius);
}

int zjx_getunfcon_splinelen(double* value) {
    return ReadColumn(value, &tagSJxUnfCon::SplineLen);
}

int zjx_getunfcon_chkint(bool* value) {
    tagSJxUnfCon row{};
    if (value == nullptr || !ReadConditions(row)) {
        return -1;
    }
    *value = row.ChkInt != 0;
    return 0;
}

int zjx_getunfcon_presstorefline(bool* value) {
    tagSJxUnfCon row{};
    if (value == nullptr || !ReadConditions(row)) {
        return -1;
    }
    *value = row.PressToRefline != 0;
    return 0;
}

int zjx_getunfcon_reflinecone(bool* on, int* divideCount, int* insertPattern, double* distance) {
    if (on == nullptr || divideCount == nullptr || insertPattern == nullptr || distance == nullptr) {
        return -1;
    }
    *on = false;
    *divideCount = 0;
    *insertPattern = 0;
    *distance = 0.0;
    tagSJxUnfCon row{};
    if (!ReadConditions(row)) {
        return -1;
    }
    *on = row.ReflineSylinderCone != 0;
    if (*on) {
        *divideCount = row.DivideConeNum;
        *insertPattern = row.InsertPattern;
        *distance = row.OuterLineDistance * kMetresPerMillimetre;
    }
    return 0;
}

int zjx_getunfcon_wirejoint(bool* on, double* size) {
    if (on == nullptr || size == nullptr) {
        return -1;
    }
    *on = false;
    *size = 0.0;
    tagSJxUnfCon row{};
    if (!ReadConditions(row)) {
        return -1;
    }
    *on = row.WireJoint != 0;
    if (*on) {
        *size = row.WireJointSize * kMetresPerMillimetre;
    }
    return 0;
}

int zjx_readunfcon_centerpunch(bool* on, double* distance, double* pitch, int* number) {
    if (on == nullptr || distance == nullptr || pitch == nullptr || number == nullptr) {
        return 0;
    }
    *on = false;
    *distance = 0.0;
    *pitch = 0.0;
    *number = 0;
    tagSJxUnfCon row{};
    if (!ReadConditions(row)) {
        return 0;
    }
    *on = row.GenerateCenterPunch != 0;
    if (row.DistanceFromOuterline != 0.0) {
        *distance = row.DistanceFromOuterline * kMetresPerMillimetre;
    }
    if (row.CenterPunchPitch != 0.0) {
        *pitch = row.CenterPunchPitch * kMetresPerMillimetre;
    }
    *number = row.CenterPunchNumber;
    return 1;
}

int zjx_getunfcon_centerpunch(bool* on, double* distance, double* pitch, int* number) {
    return zjx_readunfcon_centerpunch(on, distance, pitch, number) == 1 ? 1 : 0;
}

bool zjx_getunfcon_projectbendlinehole() {
    tagSJxUnfCon row{};
    if (ReadConditions(row)) {
        return row.ProjectBendlineHole != 0;
    }
    try {
        SJxUnfCon table;
        const bool read = table.Open() == 1 && table.GetRecord(row) == 1;
        table.Close();
        return read && row.ProjectBendlineHole != 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool zjx_getfhlanl_revholeover() {
    tagSJxFhlAnl row{};
    return ReadHoleAnalysis(row) && row.RevHoleOverSurface != 0;
}

int zjx_getfhlanl_revholetype() {
    tagSJxFhlAnl row{};
    return ReadHoleAnalysis(row) ? row.RevHoleType : -1;
}

int zjx_getfhlanl_revholevalue(double* value) {
    tagSJxFhlAnl row{};
    if (value == nullptr || !ReadHoleAnalysis(row)) {
        return -1;
    }
    *value = row.RevHoleValue;
    return 0;
}

int zjx_getfhlanl_revhole(int* over, int* type, double* value) {
    if (over == nullptr || type == nullptr || value == nullptr) {
        return 0;
    }
    *over = zjx_getfhlanl_revholeover() ? 1 : 0;
    *type = 0;
    *value = 0.0;
    if (*over == 1) {
        *type = zjx_getfhlanl_revholetype();
        (void)zjx_getfhlanl_revholevalue(value); // the value stays 0 when it cannot be read
    }
    return 0;
}

int zjx_readfhlanl_tube(bool* ctubeOn, double ctube[kTubeValues], bool* stubeOn, double stube[kTubeValues]) {
    tagSJxFhlAnl row{};
    if (ctubeOn == nullptr || ctube == nullptr || stubeOn == nullptr || stube == nullptr || !ReadHoleAnalysis(row)) {
        return -1;
    }
    *ctubeOn = row.AutoAnalyzeCtube >= kCircularTubeOn;
    const double circular[kTubeValues] = {row.CircleValCtube,   row.SquareValCtube,  row.RectangleValCtube,
                                          row.OvalValCtube,     row.SingledValCtube, row.DoubledValCtube,
                                          row.RoundrectValCtube};
    std::copy(circular, circular + kTubeValues, ctube);
    *stubeOn = row.AutoAnalyzeStube != 0;
    const double square[kTubeValues] = {row.CircleValStube,   row.SquareValStube,  row.RectangleValStube,
                                        row.OvalValStube,     row.SingledValStube, row.DoubledValStube,
                                        row.RoundrectValStube};
    std::copy(square, square + kTubeValues, stube);
    return 0;
}

int zjx_getfhlanl_tube(bool* ctubeOn, double ctube[kTubeValues], bool* stubeOn, double stube[kTubeValues]) {
    if (ctubeOn == nullptr || ctube == nullptr || stubeOn == nullptr || stube == nullptr) {
        return -1;
    }
    *ctubeOn = false;
    *stubeOn = false;
    std::fill(ctube, ctube + kTubeValues, 0.0);
    std::fill(stube, stube + kTubeValues, 0.0);
    return zjx_readfhlanl_tube(ctubeOn, ctube, stubeOn, stube) == 0 ? 0 : -1;
}

int zjx_getunfdat_factors(const char* material, int materialCode, double out[kUnfoldFactors]) {
    if (out == nullptr) {
        return -1;
    }
    if (CNoxUnfoldModel::Instance() != nullptr) {
        const CNox_UnfoldCondition* condition = CurrentCondition();
        tagSJxUnfDat row{};
        if (condition == nullptr || !condition->GetUnfDat(row)) {
            return -1;
        }
        FactorsOf(row, out);
        return 0;
    }
    // The table's column order: RFactor, RrFrFactor, RrRange1, RrRange2, RrPunch1, RrPunch2, RrNeutFact1..3,
    // FrRange1, FrRange2, FrPunch1, FrPunch2, FrNeutFact1, FrNeutFact2 (and a sixteenth value).
    double columns[kUnfoldFactors + 1] = {};
    if (material == nullptr || zjx_getautounfdt(material, materialCode, columns) != 0) {
        return -1;
    }
    tagSJxUnfDat row{};
    double* fields[kUnfoldFactors] = {&row.RFactor,     &row.RrFrFactor,  &row.RrRange1,    &row.RrRange2,
                                      &row.RrPunch1,    &row.RrPunch2,    &row.RrNeutFact1, &row.RrNeutFact2,
                                      &row.RrNeutFact3, &row.FrRange1,    &row.FrRange2,    &row.FrPunch1,
                                      &row.FrPunch2,    &row.FrNeutFact1, &row.FrNeutFact2};
    for (int i = 0; i < kUnfoldFactors; ++i) {
        *fields[i] = columns[i];
    }
    FactorsOf(row, out);
    return 0;
}

namespace {

constexpr char16_t kAllMaterials[] = u"All Materials";
constexpr int kRelativeArc = 2;
constexpr int kPlainArc = 1;

} // namespace

int zjx_getunfslt_record(const zrl::WStr& material, int* targValue, double* targWidth, double* targDepth, int* procType,
                         int* procValue, double* procWidth, double* procDepth) {
    int* ints[] = {targValue, procType, procValue};
    double* doubles[] = {targWidth, targDepth, procWidth, procDepth};
    for (int* value : ints) {
        if (value == nullptr) {
            return -1;
        }
        *value = 0;
    }
    for (double* value : doubles) {
        if (value == nullptr) {
            return -1;
        }
        *value = 0.0;
    }
    tagSJxUnfCon conditions{};
    if (!ReadConditions(conditions)) {
        return -1;
    }
    if (conditions.SlitProcessing == 0) {
        return 0;
    }
    try {
        SJxUnfSlt table;
        table.SetCurrentRawName(material);
        if (table.IsRecordUnique() != 1) {
            return -2;
        }
        tagSJxUnfSlt row{};
        const bool read = table.Open(1, 1) == 1 && table.GetRecord(row) == 1;
        table.Close();
        if (!read) {
            return -1;
        }
        *targValue = row.TargSlitValue;
        *targWidth = row.TargSlitWidth;
        *targDepth = row.TargSlitDepth;
        *procType = row.ProcSlitType;
        *procValue = row.ProcSlitValue;
        *procWidth = row.ProcSlitWidth;
        *procDepth = row.ProcSlitDepth;
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

int zjx_getunfslt_data(const zrl::WStr& material, int* procType, int* targValue, double* targWidth, double* targDepth,
                       int* procValue, double* procWidth, double* procDepth) {
    const int result =
        zjx_getunfslt_record(material, targValue, targWidth, targDepth, procType, procValue, procWidth, procDepth);
    if (result == -1) {
        return -1;
    }
    if (result == -2) {
        if (CNoxUnfoldModel* model = CNoxUnfoldModel::Instance()) {
            CNoxMessage message(u"IDS_NoxERRLOG_251", NoxLevelError, material);
            model->SetErrLog(message, true, NoxDlgStyleOk);
        }
    }
    if (*procType != 1 && *procType != 2) {
        *procValue = 0;
        *procWidth = 0.0;
        *procDepth = 0.0;
    }
    return 0;
}

int zjx_getrelhol_record(const zrl::WStr& material, zjx_relief_hole& out) {
    try {
        SJxRelHol table;
        table.SetCurrentRawName(material);
        const LONG32 opened = table.Open(1, 1);
        if (opened == 0 || opened == -1 || opened == -2) {
            table.Close();
            return -1;
        }
        tagSJxRelHol row{};
        bool found = false;
        if (table.GetRecordCount() == 1) {
            found = table.GetRecord(row) == 1;
        } else {
            for (table.MoveFirst(); table.IsEOF() == 0; table.MoveNext()) {
                zrl::WStr raw;
                if (table.GetRawName(raw) == 1 && raw != kAllMaterials) {
                    found = table.GetRecord(row) == 1;
                    break;
                }
            }
        }
        table.Close();
        if (!found) {
            row = tagSJxRelHol{};
        }
        out.type = row.Type;
        out.assistAcuteAngle = row.AssistAcuteAngle != 0;
        out.centerPos = row.CenterPos * kMetresPerMillimetre;
        out.diameterValType = row.DiameterValType;
        out.diameter = row.Diameter * kMetresPerMillimetre;
        out.reliefArc = row.ReliefArcInfo == 1 ? kRelativeArc : kPlainArc;
        out.position = row.PositionType == 1 ? 2 : 1;
        out.x = row.XPos * kMetresPerMillimetre;
        out.y = row.YPos * kMetresPerMillimetre;
        out.checkDisposition = row.CheckDisposition != 0;
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

int zjx_getrelhol_unfolddata(const CNoxUnfoldData* data, zjx_relief_hole& out) {
    out = zjx_relief_hole{};
    if (data == nullptr) {
        return -1;
    }
    return zjx_getrelhol_record(data->GetMaterialName(), out) == 0 ? 1 : -1;
}
