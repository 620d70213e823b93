#include "nox/unfold/bendcalc/CCalculateBendData.h"

#include "datastore/tables/optn/unfold/SJxUnfCon.h"
#include "nox/common/bend/ZjxBendFormula.h"
#include "nox/common/bend/ZjxBendLookup.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/model/CNox_MDCInnerRAttSet.h"
#include "nox/common/param/ZjxTextConvert.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/unfold/bends/ZfBendCalc.h"

#include <cstring>
#include <exception>

namespace {

// The table modes of the request words, in the order they are tested.
constexpr int kNoMode = -999;
constexpr int kConvertMode = 5;
constexpr int kStrokeMode = 6;
constexpr int kStepBendType = 5;
// The system-string buffer the loader's name goes through (bytes, terminator included).
constexpr int kLoaderNameBytes = 256;
// The size the table deductions come in: one side, to the outer mould lines.
constexpr int kTableSize = 1;
constexpr int kTableSide = 1;

int ModeOf(const tagNoxBendData& data) {
    const std::int32_t* r = data.requests;
    if (r[0] == 1)
        return 0;
    if (r[1] == 1)
        return 1;
    if (r[2] == 1)
        return kConvertMode;
    if (r[9] == 1)
        return 3;
    if (r[10] == 1)
        return data.bendType == kStepBendType ? kStrokeMode : 4;
    if (r[12] == 1)
        return 2;
    return kNoMode;
}

bd_nobi_cond Set_bd_nobi_cond(const tagNoxBendData& data) {
    bd_nobi_cond query{};
    query.mode = ModeOf(data);
    query.kind = data.bendType - 1;
    query.angle = data.angle;
    query.ir = data.innerRadius;
    query.vSize = data.vWidth;
    query.steps = data.bendCount;
    query.deduction = data.deduction;
    (void)zjx_cnvTCHARtoCHAR(data.entityName, kBdEntityBytes, query.entity); // always 0 for real buffers
    (void)zjx_cnvTCHARtoCHAR(data.comment, kBdCommentBytes, query.comment);  // always 0 for real buffers
    return query;
}

void Set_stNoxBendData(const bd_nobi_cond& query, tagNoxBendData& data) {
    switch (query.mode) {
    case 0:
        // The table chose the radius as well: the deduction belongs to it.
        data.innerRadius = query.ir;
        [[fallthrough]];
    case 1:
        data.bendType = query.kind + 1;
        [[fallthrough]];
    case 2:
        data.vWidth = query.vSize;
        [[fallthrough]];
    case 3:
        data.bendCount = query.steps;
        [[fallthrough]];
    case 4:
        data.deduction = query.deduction;
        break;
    case kConvertMode:
        break;
    case kStrokeMode:
        data.bendCount = query.steps;
        break;
    default:
        return;
    }
    std::memset(data.entityName, 0, sizeof data.entityName);
    std::memset(data.comment, 0, sizeof data.comment);
    (void)zjx_cnvCHARtoTCHAR(query.entity, nox::kBendDataNameChars, data.entityName);  // always 0
    (void)zjx_cnvCHARtoTCHAR(query.comment, nox::kBendDataCommentChars, data.comment); // always 0
}

void ReportDecimalsUnread() {
    if (CNoxSMModel* model = CNoxSMModel::Instance()) {
        CNoxMessage message(u"IDS_ZJX_EMSG080", NoxLevelWarning, u"");
        model->SetErrLog(message, false, NoxDlgStyleOk);
    }
}

} // namespace

CCalculateBendData::CCalculateBendData() {
    Init(u"dummy", false);
}

CCalculateBendData::CCalculateBendData(const char* material, bool inMillimetres) {
    const std::size_t length = material != nullptr ? std::strlen(material) : 0;
    std::u16string wide(length + 1, u'\0');
    if (material != nullptr) {
        (void)zjx_cnvCHARtoTCHAR(material, static_cast<int>(wide.size()), wide.data()); // always 0
    }
    Init(wide.c_str(), inMillimetres);
}

CCalculateBendData::CCalculateBendData(const char16_t* material, bool inMillimetres) {
    Init(material, inMillimetres);
}

CCalculateBendData::~CCalculateBendData() = default;

void CCalculateBendData::Init(const char16_t* material, bool inMillimetres) {
    SetMaterialName(material);
    decimalsRead = false;
    decimals = nox::kDefaultDeductionDecimals;
    millimetres = inMillimetres;
}

void CCalculateBendData::SetMaterialName(const char16_t* material) {
    materialName = material != nullptr ? zrl::WStr(material) : zrl::WStr();
}

int CCalculateBendData::GetNobiDim(int size) {
    switch (size) {
    case 1:
    case 2:
    case 13:
        return size;
    case 11:
    case 12:
        return 11;
    default:
        return 0;
    }
}

int CCalculateBendData::GetNobiKind(int side) {
    return side == 0 ? 1 : 0;
}

double CCalculateBendData::ConvertDeduction(int fromSize, int fromSide, int toSize, int toSide, double thickness,
                                            double angle, double innerRadius, double deduction) const {
    bd_nobi_type conversion{thickness,
                            angle,
                            innerRadius,
                            deduction,
                            GetNobiDim(fromSize),
                            GetNobiKind(fromSide),
                            GetNobiDim(toSize),
                            GetNobiKind(toSide)};
    return zjx_bd_change_nobi2(&conversion);
}

bool CCalculateBendData::CalculateBendData(int inSize, int inSide, int outSize, int outSide, double thickness,
                                           tagNoxBendData& data) {
    bd_nobi_cond query = Set_bd_nobi_cond(data);
    if (query.mode < 0) {
        return true;
    }
    if (query.mode <= 4) {
        (void)zjx_bd_get_nobi(&query); // always 0: a value the tables cannot give comes from the formulas
        Set_stNoxBendData(query, data);
        data.deduction = ConvertDeduction(kTableSize, kTableSide, outSize, outSide, thickness, data.angle,
                                          data.innerRadius, data.deduction);
    } else if (query.mode == kConvertMode) {
        Set_stNoxBendData(query, data);
        data.deduction =
            ConvertDeduction(inSize, inSide, outSize, outSide, thickness, data.angle, data.innerRadius, data.deduction);
    } else {
        query.steps = zjx_irtoangle_rn2(data.innerRadius, data.angle);
        Set_stNoxBendData(query, data);
    }
    return true;
}

int CCalculateBendData::GetDeductionDecimal() {
    if (decimalsRead) {
        return decimals;
    }
    try {
        SJxUnfCon table;
        const LONG32 opened = table.Open();
        int answer = nox::kDefaultDeductionDecimals;
        if (opened == 1) {
            tagSJxUnfCon row{};
            if (table.GetRecord(row) == 1) {
                decimals = row.DeductionDecimalPlaces;
                decimalsRead = true;
                answer = decimals;
            } else {
                ReportDecimalsUnread();
            }
        } else if (opened == -1 || opened == -2) {
            answer = 1;
        } else {
            ReportDecimalsUnread();
        }
        table.Close();
        return answer;
    } catch (const std::exception&) {
        ReportDecimalsUnread();
        return nox::kDefaultDeductionDecimals;
    }
}

double CCalculateBendData::RoundOffDeduction(double value) {
    return CNox_RoundOff().RoundOff(value, GetDeductionDecimal());
}

bool CCalculateBendData::LoadBendExtDataList(const char16_t* material) {
    char narrow[kLoaderNameBytes] = {};
    if (material == nullptr || zjx_cnvTCHARtoCHAR(material, kLoaderNameBytes, narrow) != 0) {
        return false;
    }
    char16_t wide[kLoaderNameBytes] = {};
    if (zjx_cnvCHARtoTCHAR(narrow, kLoaderNameBytes, wide) != 0) {
        return false;
    }
    return zf_bCreateBendExtDataList(zrl::WStr(wide)) == 0;
}
