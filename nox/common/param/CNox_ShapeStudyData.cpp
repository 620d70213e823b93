#include "nox/common/param/CNox_ShapeStudyData.h"

#include "datastore/capi/JxdlInterface.h"
#include "datastore/core/RecordText.h"
#include "datastore/tables/form/SJxUseLrn.h"
#include "nox/common/param/CNox_Parameter.h"
#include "nox/common/param/ZjxTextConvert.h"
#include "platform/text/CodePage.h"

#include <cstring>

namespace {

constexpr std::int16_t kFormTypeSpecial = 2;
constexpr std::int16_t kFormTypeCrossSection = 4;
constexpr double kMillimetresPerMetre = 1000.0;
constexpr int kPathBytes = 256;
constexpr int kStandardFormingTools = 12;

zrl::WStr Wide(const char* text) {
    return text != nullptr ? zrl::text::FromAnsi(text) : zrl::WStr();
}

// The path as the analysis takes it: narrow, 256 bytes, backslashes doubled; with `folderOnly` the study file's
// name cut off first.
void NarrowPath(const zrl::WStr& path, char* out, bool folderOnly) {
    char buffer[kPathBytes] = {};
    zrl::text::CopyToFixedField(path, buffer, sizeof buffer - 1);
    if (folderOnly) {
        int flag = 0;
        zjx_delfnameformpath(buffer, flag);
    }
    zjx_cnvPath(buffer, kPathBytes);
    std::memcpy(out, buffer, kPathBytes);
}

// The study file path of the entry: its own when it was changed, else the row's.
zrl::WStr StudyPath(const stShapeStudyData& entry) {
    return entry.changed == 1 ? entry.studyFilePath : zrl::db::TextOf(entry.record.StudyFile);
}

// Opens the forming-standard table on the entry's row (by form name) for the raw material.
bool OpenRow(SJxFrmStd& table, const stShapeStudyData& entry, const zrl::WStr& rawName) {
    tagSJxFrmStd filter = entry.record;
    filter.SearchFormName = 1;
    filter.SearchCallName = 1;
    table.SetCurrentRawName(rawName);
    return table.Open(filter, 1, 1) == 1;
}

} // namespace

void CNox_ShapeStudyData::SetRecord(SJxFrmStd& table) {
    auto entry = std::make_unique<stShapeStudyData>();
    (void)table.GetRecord(entry->record); // a row the table stands on reads whole
    entry->studyFileSet = table.IsAlreadySetStudyFile() == 1 ? 1 : 0;
    entry->allMaterials = table.IsAllMaterials() == 1 ? 1 : 0;
    entry->studyFilePath = zrl::db::TextOf(entry->record.StudyFile);
    if (entry->record.FormType == kFormTypeSpecial) {
        entry->record.Special = 1;
    }
    entries[nextSeqno++] = std::move(entry);
}

int CNox_ShapeStudyData::GetShapeStudyData(const zrl::WStr& rawName) {
    return GetRecord(rawName) ? 1 : 0;
}

zrl::WStr CNox_ShapeStudyData::RawName() const {
    zrl::WStr name;
    if (owner != nullptr && owner->GetRawMstData() != nullptr) {
        (void)owner->GetRawMstData()->GetMaterialName(name); // always answers
    }
    return name;
}

int CNox_ShapeStudyData::FindRecord(const zrl::WStr& formName) const {
    for (const auto& [seqno, entry] : entries) {
        if (zrl::db::TextOf(entry->record.FormName) == formName) {
            return seqno;
        }
    }
    return -1;
}

stShapeStudyData* CNox_ShapeStudyData::Find(const char* formName) const {
    const int seqno = FindRecord(Wide(formName));
    return seqno < 0 ? nullptr : entries.at(seqno).get();
}

// ---- the owner's options

CNox_ShpAnlOpt* CNox_ShapeStudyData::GetShpAnlOpt() const {
    return owner != nullptr ? owner->GetShapeAnalOpt() : nullptr;
}

bool CNox_ShapeStudyData::DoesSameSurfaceFormRecognize() const {
    return GetShpAnlOpt() != nullptr && GetShpAnlOpt()->DoesSamePlaneFormAnalyze();
}

bool CNox_ShapeStudyData::IsSuppressedFormingOfOption() const {
    return GetShpAnlOpt() != nullptr && GetShpAnlOpt()->IsSuppressedForming();
}

bool CNox_ShapeStudyData::GetShapeAnalyzeOptCrossSectionPress() const {
    return GetShpAnlOpt() != nullptr && GetShpAnlOpt()->GetShapeAnalyzeCrossSectionPress();
}

bool CNox_ShapeStudyData::GetOptionInfo(tagSJxShpAnl& record) const {
    record = tagSJxShpAnl{};
    return GetShpAnlOpt() != nullptr && GetShpAnlOpt()->GetOptionInfo(record);
}

double CNox_ShapeStudyData::GetPermitVal() const {
    return GetShpAnlOpt() != nullptr ? GetShpAnlOpt()->GetPermitVal() : 0.0;
}

bool CNox_ShapeStudyData::IsCheckingBendPermit() const {
    return GetShpAnlOpt() != nullptr && GetShpAnlOpt()->IsCheckingBendPermit();
}

double CNox_ShapeStudyData::GetCheckBendPermitValue() const {
    return GetShpAnlOpt() != nullptr ? GetShpAnlOpt()->GetCheckBendPermitValue() : 0.0;
}

double CNox_ShapeStudyData::GetDepthOfExtendToFaces() const {
    return GetShpAnlOpt() != nullptr ? GetShpAnlOpt()->GetDepthOfExtendToFaces() : 0.0;
}

double CNox_ShapeStudyData::GetSizeOfExtendToFase() const {
    return GetShpAnlOpt() != nullptr ? GetShpAnlOpt()->GetSizeOfExtendToFaces() : 0.0;
}

double CNox_ShapeStudyData::GetShapeAnalyzeSepareteMaxSize() const {
    return GetShpAnlOpt() != nullptr ? GetShpAnlOpt()->GetShapeAnalyzeSeparateMaxSize() : 0.0;
}

bool CNox_ShapeStudyData::GetFormConditionToRecogForming(double& depth, double& size) const {
    depth = GetDepthOfExtendToFaces();
    size = GetSizeOfExtendToFase();
    return true;
}

// ---- by form name

int CNox_ShapeStudyData::IsStudiedForming(const char* formName, int& learnPos, char* folder) const {
    learnPos = 0;
    const stShapeStudyData* entry = Find(formName);
    if (entry == nullptr || entry->studyFileSet != 1) {
        return 0;
    }
    learnPos = entry->record.LearnPos == 1 ? 1 : 0;
    if (folder != nullptr) {
        NarrowPath(entry->studyFilePath, folder, true);
    }
    return 1;
}

int CNox_ShapeStudyData::GetRegisterPath(const char* formName, char* path) const {
    const stShapeStudyData* entry = Find(formName);
    if (entry == nullptr) {
        return 0;
    }
    if (path != nullptr) {
        zrl::text::CopyToFixedField(entry->studyFilePath, path, kPathBytes - 1);
        path[kPathBytes - 1] = '\0';
    }
    return 1;
}

bool CNox_ShapeStudyData::GetShapeStudyData_FormName(const char* formName, stShapeStudyData& data) const {
    const stShapeStudyData* entry = Find(formName);
    if (entry == nullptr) {
        return false;
    }
    data = *entry;
    return true;
}

bool CNox_ShapeStudyData::EditShapeStudyData_FormName(const char* formName, const stShapeStudyData& data) {
    stShapeStudyData* entry = Find(formName);
    if (entry == nullptr) {
        return false;
    }
    *entry = data;
    return true;
}

bool CNox_ShapeStudyData::GetSymbolDxfFile(const char* formName, zrl::WStr& shapeFile, bool& changeSymbol,
                                           zrl::WStr& symbolFile) const {
    const stShapeStudyData* entry = Find(formName);
    if (entry == nullptr) {
        return false;
    }
    shapeFile = zrl::db::TextOf(entry->record._2dShapeFile);
    changeSymbol = entry->record.ChangeSymbolFile == 1;
    symbolFile = zrl::db::TextOf(entry->record.SymbolFileName);
    return true;
}

bool CNox_ShapeStudyData::GetSymbolDxfFile2(const char* formName, zrl::WStr& shapeFile, bool& changeSymbol,
                                            zrl::WStr& symbolFile, zrl::WStr& downFile, bool& changeDownSymbol,
                                            zrl::WStr& downSymbolFile) const {
    const stShapeStudyData* entry = Find(formName);
    if (entry == nullptr || !GetSymbolDxfFile(formName, shapeFile, changeSymbol, symbolFile)) {
        return false;
    }
    downFile = zrl::db::TextOf(entry->record.DownSymbolFile);
    changeDownSymbol = entry->record.ChangeDownSymbolFile == 1;
    downSymbolFile = zrl::db::TextOf(entry->record.DownSymbolFileName);
    return true;
}

bool CNox_ShapeStudyData::IsSuppressedFormingOfRecode(const char* formName) const {
    const stShapeStudyData* entry = Find(formName);
    return entry != nullptr && entry->record.ProcessSuppress == 1;
}

int CNox_ShapeStudyData::GetFormPosInfo(const char* formName, std::int16_t& baseDirection, double& revAngle,
                                        std::int16_t& basePos, double& revX, double& revY) const {
    const stShapeStudyData* entry = Find(formName);
    if (entry == nullptr) {
        return 0;
    }
    baseDirection = entry->record.BaseDirec;
    revAngle = entry->record.RevAngle;
    basePos = entry->record.BasePos;
    revX = entry->record.BaseRevX / kMillimetresPerMetre;
    revY = entry->record.BaseRevY / kMillimetresPerMetre;
    return 1;
}

bool CNox_ShapeStudyData::CommitShapeStudyData_FormName(const char* formName, double edgeNum, double loopNum,
                                                        double area, double height) {
    const stShapeStudyData* entry = Find(formName);
    if (entry == nullptr) {
        return false;
    }
    SJxFrmStd table;
    if (!OpenRow(table, *entry, RawName())) {
        table.Close();
        return false;
    }
    (void)table.EditEdgeNum(static_cast<LONG32>(edgeNum)); // the last write decides, as the commit does
    (void)table.EditLoopNum(static_cast<LONG32>(loopNum));
    (void)table.EditArea(area);
    const bool written = table.EditHight(height) == 1 && table.Commit() == 1;
    table.Close();
    return written;
}

int CNox_ShapeStudyData::IsFormingType(const char* formName, int& isNormal) const {
    if (!entries.empty()) {
        const stShapeStudyData* entry = Find(formName);
        if (entry == nullptr) {
            return 0;
        }
        isNormal = entry->record.FormType != kFormTypeSpecial ? 1 : 0;
        return 1;
    }
    SJxFrmStd table;
    table.SetCurrentRawName(RawName());
    if (table.Open(1, 1) == 0) {
        table.Close();
        return 0;
    }
    isNormal = table.IsSpecial(Wide(formName)) != 1 ? 1 : 0;
    table.Close();
    return 1;
}

bool CNox_ShapeStudyData::IsCrossSectionPress(const char* formName, bool& crossSection) const {
    if (!entries.empty()) {
        const stShapeStudyData* entry = Find(formName);
        if (entry == nullptr) {
            return false;
        }
        crossSection = entry->record.FormType == kFormTypeCrossSection;
        return true;
    }
    SJxFrmStd table;
    table.SetCurrentRawName(RawName());
    if (table.Open(1, 1) == 0) {
        table.Close();
        return false;
    }
    crossSection = table.IsCrossSectionPress(Wide(formName)) == 1;
    table.Close();
    return true;
}

bool CNox_ShapeStudyData::GetShapeStudyData_FormName(const zrl::WStr& formName, zjx_frmstu_s& data, zrl::WStr& path,
                                                     bool& special) {
    if (entries.empty()) {
        tagSJxFrmStd filter{};
        zrl::db::CopyText(filter.FormName, formName);
        filter.SearchFormName = 1;
        SJxFrmStd table;
        table.SetCurrentRawName(RawName());
        if (table.Open(filter, 1, 1) != 1) {
            table.Close();
            return false;
        }
        SetRecord(table);
        zrl::WStr studyFile;
        if (table.GetStudyFile(studyFile) == 1) {
            entries.rbegin()->second->studyFilePath = studyFile;
        }
        table.Close();
    }
    const int seqno = FindRecord(formName);
    if (seqno < 0) {
        return false;
    }
    const stShapeStudyData& entry = *entries.at(seqno);
    data.seqno = seqno;
    zrl::text::CopyToFixedField(zrl::db::TextOf(entry.record.FormName), data.formName, sizeof data.formName - 1);
    data.studyFileSet = entry.studyFileSet;
    data.learnPos = entry.studyFileSet == 1 && entry.record.LearnPos == 1 ? 1 : 0;
    data.edgeNum = entry.record.EdgeNum;
    data.loopNum = entry.record.LoopNum;
    data.area = entry.record.Area;
    data.height = entry.record.Hight;
    data.materialScope = entry.allMaterials == 1 ? 2 : 1;
    data.special = entry.record.FormType == kFormTypeSpecial;
    special = data.special;
    char narrow[kPathBytes];
    NarrowPath(StudyPath(entry), narrow, false);
    path = zrl::text::FromAnsi(narrow);
    return true;
}

// ---- write-back and hand-over

zrl::WStr CNox_ShapeStudyData::GetGroupName() const {
    SJxUseLrn table;
    zrl::WStr name;
    if (table.Open() == 1) {
        (void)table.GetDsnName(name); // a NULL name reads as empty
    }
    table.Close();
    return name;
}

bool CNox_ShapeStudyData::AddFormingRecord(const std::vector<tagSJxFrmStd>& rows, const zrl::WStr& rawName) {
    SJxFrmStd search;
    SJxFrmStd adding;
    if (search.Open(0, 0) == 0 || adding.Open(0, 0) == 0) {
        search.Close();
        adding.Close();
        return false;
    }
    for (tagSJxFrmStd row : rows) {
        row.SearchFormName = 1;
        if (search.SerchRecord(row, rawName) != 1 && adding.AddRecord(row, rawName.c_str()) != 1) {
            search.Close();
            adding.Close();
            return false;
        }
    }
    const bool committed = adding.Commit() == 1;
    search.Close();
    adding.Close();
    return committed;
}

int CNox_ShapeStudyData::SetShapeStudyData() {
    const zrl::WStr rawName = RawName();
    for (const auto& [seqno, entry] : entries) {
        if (entry->changed != 1) {
            continue;
        }
        SJxFrmStd table;
        if (!OpenRow(table, *entry, rawName)) {
            table.Close();
            return 0;
        }
        (void)table.EditStudyFile(zrl::db::TextOf(entry->record.StudyFile)); // the learned position decides
        (void)table.EditEdgeNum(entry->record.EdgeNum);
        (void)table.EditLoopNum(entry->record.LoopNum);
        (void)table.EditArea(entry->record.Area);
        (void)table.EditHight(entry->record.Hight);
        if (table.EditLearnPos(entry->record.LearnPos) != 1) {
            table.Close();
            return 0;
        }
        (void)table.Commit(); // a refused commit is reported by the table layer
        table.Close();
    }
    return 1;
}

int CNox_ShapeStudyData::GetZJX_FRMSTU_S(std::vector<zjx_frmstu_s>& list, char* commonPath, char* materialPath) const {
    bool commonSet = false;
    bool materialSet = false;
    for (const auto& [seqno, entry] : entries) {
        zjx_frmstu_s item;
        item.seqno = seqno;
        zrl::text::CopyToFixedField(zrl::db::TextOf(entry->record.FormName), item.formName, sizeof item.formName - 1);
        item.studyFileSet = entry->studyFileSet;
        // Without a study file nothing was learned.
        item.learnPos = entry->studyFileSet == 1 && entry->record.LearnPos == 1 ? 1 : 0;
        item.edgeNum = entry->record.EdgeNum;
        item.loopNum = entry->record.LoopNum;
        item.area = entry->record.Area;
        item.height = entry->record.Hight;
        item.materialScope = entry->allMaterials == 1 ? 2 : 1;
        item.special = entry->record.FormType == kFormTypeSpecial || entry->record.FormType == kFormTypeCrossSection;
        item.crossSectionPress = entry->record.FormType == kFormTypeCrossSection;
        char folder[kPathBytes];
        NarrowPath(entry->studyFilePath, folder, true);
        if (entry->allMaterials == 1 && !commonSet && commonPath != nullptr) {
            std::memcpy(commonPath, folder, kPathBytes);
            commonSet = true;
        } else if (entry->allMaterials != 1 && !materialSet && materialPath != nullptr) {
            std::memcpy(materialPath, folder, kPathBytes);
            materialSet = true;
        }
        list.push_back(item);
    }
    return 1;
}

int zjx_setFrmStuTblElmInf(const char* rawName, const char* formName, int learnPos, int edgeNum, int loopNum,
                           double area, double height) {
    void* handle = nullptr;
    if (JxdlCreate(kStandardFormingTools, &handle) != 1 || handle == nullptr) {
        return -1;
    }
    const zrl::WStr name = Wide(formName);
    const zrl::WStr studyFile = name + u".study";
    tagSJxFrmStd filter{};
    zrl::db::CopyText(filter.FormName, name);
    filter.SearchFormName = 1;
    const bool written = JxdlSetCurrentRawName(handle, Wide(rawName).c_str()) == 1 && JxdlOpen(handle, &filter) == 1 &&
                         JxdlEditStudyFile(handle, studyFile.c_str()) == 1 && JxdlEditLearnPos(handle, learnPos) == 1 &&
                         JxdlEditEdgeNum(handle, edgeNum) == 1 && JxdlEditLoopNum(handle, loopNum) == 1 &&
                         JxdlEditArea(handle, area) == 1 && JxdlEditHight(handle, height) == 1 &&
                         JxdlCommit(handle) == 1;
    (void)JxdlDestroy(handle); // always 1
    return written ? 0 : -1;
}
