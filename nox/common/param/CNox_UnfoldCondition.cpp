#include "nox/common/param/CNox_UnfoldCondition.h"

#include "datastore/capi/JxdlInterface.h"
#include "datastore/core/RecordText.h"
#include "datastore/tables/matr/SJxItrRng.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "platform/envprobe/EnvProbe.h"

#include <exception>

namespace {

constexpr int kSheetMetalSolidOptions = 17;
constexpr int kTubeCommandCallType = 2;
// The tolerance handed out with the CommonEdge option (metres).
constexpr double kCommonEdgeTolerance = 0.0001;

bool s_tubeMode = false;

void ReportDatabaseFailure() {
    if (CNoxSMModel* model = CNoxSMModel::Instance()) {
        CNoxMessage message(u"IDS_ZJX_EMSG080");
        model->SetErrLog(message, false, NoxDlgStyleOk);
    }
}

// The filter of the raw-material table on one raw name (cut to the field).
tagSJxRawMst RawNameFilter(const zrl::WStr& rawName) {
    tagSJxRawMst filter{};
    zrl::db::CopyText(filter.RawName, rawName);
    filter.SearchRawName = 1;
    return filter;
}

// The tube-mode copy of the unfold conditions: the options a tube cannot use switched off.
tagSJxUnfCon TubeModeConditions(tagSJxUnfCon row) {
    row.RevShape = 0;
    row.Kegaki = 0;
    row.ChkInt = 0;
    row.SlitDepth = 0.0;
    row.SlitWidth = 0.0;
    row.HemingAngle = 0.0;
    row.CreateRelHole = 0;
    row.SpecifyBendIR = 0;
    row.UnfoldDirection = 0;
    row.IRZeroToBend = 0;
    row.CreatePickupLine = 0;
    row.ReflineSylinderCone = 0;
    row.DecideZBend = 0;
    row.GenerateCenterPunch = 0;
    return row;
}

template <class Table, class Record> bool WriteRow(const Record& record) {
    Table table;
    if (table.Open() != 1) {
        table.Close();
        return false;
    }
    const bool written = table.EditRecord(record) == 1 && table.Commit() == 1;
    table.Close();
    return written;
}

} // namespace

// ---- unfold conditions

CNox_UnfoldCondition::CNox_UnfoldCondition() = default;

bool CNox_UnfoldCondition::LoadUnfoldCondition(const zrl::WStr& rawName) {
    if (loaded != 0) {
        return true;
    }
    {
        SJxUnfCon table;
        const bool read = table.Open() == 1 && table.GetRecord(unfoldCondition) == 1;
        table.Close();
        if (!read) {
            return false;
        }
    }
    {
        SJxFhlAnl table;
        const bool read = table.Open() == 1 && table.GetRecord(holeAnalysis) == 1;
        table.Close();
        if (!read) {
            return false;
        }
    }
    {
        SJxApInfo table;
        const bool read = table.Open() == 1 && table.GetRecord(appInfo) == 1;
        table.Close();
        if (!read) {
            return false;
        }
    }
    {
        SJxRawMst table;
        const bool read = table.Open(RawNameFilter(rawName)) != 0 && table.GetRecord(rawMaterial) != 0;
        table.Close();
        if (!read) {
            return false;
        }
    }
    {
        SJxUnfDat table;
        table.SetCurrentRawName(rawName);
        const bool read = table.Open(1, 1) != 0 && table.GetRecord(unfoldFactors) != 0;
        table.Close();
        if (!read) {
            return false;
        }
    }
    {
        SJxUnfSlt table;
        table.SetCurrentRawName(rawName);
        const bool read = table.Open(1, 1) != 0 && table.GetRecord(slit) != 0;
        table.Close();
        if (!read) {
            return false;
        }
    }
    loaded = 1;
    return true;
}

bool CNox_UnfoldCondition::GetUnfoldCondition(tagSJxUnfCon& record) const {
    if (loaded == 0) {
        return false;
    }
    record = unfoldCondition;
    return true;
}

bool CNox_UnfoldCondition::GetAppInfo(tagSJxApInfo& record) const {
    if (loaded == 0) {
        return false;
    }
    record = appInfo;
    return true;
}

bool CNox_UnfoldCondition::GetFhlAnl(tagSJxFhlAnl& record) const {
    if (loaded == 0) {
        return false;
    }
    record = holeAnalysis;
    return true;
}

bool CNox_UnfoldCondition::GetRawMst(tagSJxRawMst& record) const {
    if (loaded == 0) {
        return false;
    }
    record = rawMaterial;
    return true;
}

bool CNox_UnfoldCondition::GetUnfDat(tagSJxUnfDat& record) const {
    if (loaded == 0) {
        return false;
    }
    record = unfoldFactors;
    return true;
}

bool CNox_UnfoldCondition::GetUnfSlt(tagSJxUnfSlt& record) const {
    if (loaded == 0) {
        return false;
    }
    record = slit;
    return true;
}

bool CNox_UnfoldCondition::GetThickness(double& value) const {
    if (loaded == 0) {
        return false;
    }
    value = rawMaterial.Thickness * 0.001;
    return true;
}

// ---- hole-analysis options

CNoxFhlAnl::CNoxFhlAnl() : table(std::make_unique<SJxFhlAnl>()) {
    if (table->Open() != 1) {
        table->Close();
        table.reset();
    }
}

CNoxFhlAnl::~CNoxFhlAnl() {
    if (table) {
        table->Close();
    }
}

bool CNoxFhlAnl::GetRecord(tagSJxFhlAnl& record) const {
    record = tagSJxFhlAnl{};
    return table && table->GetRecord(record) == 1;
}

// ---- tube mode

CTubeModeParam::CTubeModeParam() {
    bool read = false;
    {
        SJxUnfCon conditions;
        SJxFhlAnl holes;
        read = conditions.Open() == 1 && conditions.GetRecord(savedUnfoldCondition) == 1 && holes.Open() == 1 &&
               holes.GetRecord(savedHoleAnalysis) == 1;
        conditions.Close();
        holes.Close();
    }
    if (!read) {
        return;
    }
    tagSJxFhlAnl holeAnalysis = savedHoleAnalysis;
    holeAnalysis.RevHoleOverSurface = 0;
    // A row that cannot be written keeps its stored value; the saved rows still go back at the end.
    (void)WriteRow<SJxUnfCon>(TubeModeConditions(savedUnfoldCondition));
    (void)WriteRow<SJxFhlAnl>(holeAnalysis);
    switched = 1;
}

CTubeModeParam::~CTubeModeParam() {
    if (switched == 0) {
        return;
    }
    (void)WriteRow<SJxUnfCon>(savedUnfoldCondition); // nothing more can be done from a destructor
    (void)WriteRow<SJxFhlAnl>(savedHoleAnalysis);
    switched = 0;
}

bool zsf_am_tube_mode_CHK() {
    return s_tubeMode;
}

void zsf_am_tube_mode_END() {
    s_tubeMode = false;
}

bool zsf_am_CmdCallType() {
    return EnvProbe::CmdCallType() == kTubeCommandCallType;
}

// ---- single values

int zjx_getNominalIR(const char16_t* rawName, double radius, double& nominal) {
    try {
        SJxItrRng table;
        table.SetCurrentRawName(rawName != nullptr ? zrl::WStr(rawName) : zrl::WStr());
        if (table.Open(1) == 0) {
            table.Close();
            return -1;
        }
        double found = 0.0;
        nominal = table.GetNominalIR(radius, found) == 1 ? found : radius;
        table.Close();
        return 0;
    } catch (const std::exception&) {
        ReportDatabaseFailure();
        return -1;
    }
}

int zjx_getECOdefaultflag(int* commonEdge, double* tolerance) {
    void* handle = nullptr;
    if (JxdlCreate(kSheetMetalSolidOptions, &handle) != 1 || handle == nullptr) {
        return -1;
    }
    std::int16_t value = 0;
    const bool read = JxdlOpen(handle, nullptr) == 1 && JxdlGetCommonEdge(handle, &value) == 1;
    if (JxdlDestroy(handle) != 1 || !read) {
        return -1;
    }
    if (commonEdge != nullptr) {
        *commonEdge = value;
    }
    if (tolerance != nullptr) {
        *tolerance = kCommonEdgeTolerance;
    }
    return 0;
}

bool zjx_GetCheckStateOfPrjholeConvert() {
    try {
        SJxUnfCon table;
        tagSJxUnfCon row{};
        const bool read = table.Open() == 1 && table.GetRecord(row) == 1;
        table.Close();
        return read && row.ProjectBendlineHole != 0;
    } catch (const std::exception&) {
        ReportDatabaseFailure();
        return false;
    }
}
