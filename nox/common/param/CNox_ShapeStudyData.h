// The studied formings of one raw material: the rows of the forming-standard table held in memory by sequence
// number, the questions the shape analysis asks of them by form name, and the write-back of changed learned
// data. The shape-analysis options are answered through the owning parameter set.
#pragma once

#include "datastore/tables/form/SJxFrmStd.h"
#include "datastore/tables/optn/analysis/SJxShpAnl.h"
#include "nox/common/param/CNox_GetRecord.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelList.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CNox_Parameter;
class CNox_ShpAnlOpt;

// Stores learned data on the form's row of the raw material through the database's C interface: the study file
// "<form name>.study", the learned position, edge and loop counts, area and height; 0, or -1 when a step fails.
[[nodiscard]] ZRL_EXPORT int zjx_setFrmStuTblElmInf(const char* rawName, const char* formName, int learnPos,
                                                    int edgeNum, int loopNum, double area, double height);

// One studied forming.
struct stShapeStudyData {
    tagSJxFrmStd record{};
    std::int32_t studyFileSet = 0;
    std::int32_t allMaterials = 0;
    zrl::WStr studyFilePath;
    std::int32_t changed = 0; // 1: to be written back
};

// One studied forming as the shape analysis takes it; the work area is the analysis's own.
struct zjx_frmstu_s {
    std::int32_t seqno = 0;
    char formName[130] = {};
    std::int32_t studyFileSet = 0;
    std::int32_t edgeNum = 0;
    std::int32_t loopNum = 0;
    double area = 0.0;
    double height = 0.0;
    QelBodyGroup workGroup;
    QelBody workBody1;
    QelBody workBody2;
    double workValues[3] = {};
    QelList<QelBody> workBodies;
    QelList<int> workList1;
    QelList<int> workList2;
    std::int32_t workNumber = 0;
    std::int32_t learnPos = 0;
    std::int32_t materialScope = 0; // 2 all materials, 1 this material
    bool special = false;
    bool crossSectionPress = false;
};

class ZRL_EXPORT CNox_ShapeStudyData : public CNox_GetRecord<SJxFrmStd> {
public:
    CNox_ShapeStudyData() = default;
    explicit CNox_ShapeStudyData(CNox_Parameter* parameter) : owner(parameter) {}

    // Takes one row into a new entry under the next sequence number.
    void SetRecord(SJxFrmStd& table) override;

    // Reads every forming-standard row of the raw material; 1, or 0 when the table cannot be opened.
    int GetShapeStudyData(const zrl::WStr& rawName);
    std::size_t EntryCount() const { return entries.size(); }

    // Answers of the owner's shape-analysis options (zero without an owner).
    CNox_ShpAnlOpt* GetShpAnlOpt() const;
    bool DoesSameSurfaceFormRecognize() const;
    bool IsSuppressedFormingOfOption() const;
    bool GetShapeAnalyzeOptCrossSectionPress() const;
    bool GetOptionInfo(tagSJxShpAnl& record) const;
    double GetPermitVal() const;
    bool IsCheckingBendPermit() const;
    double GetCheckBendPermitValue() const;
    double GetDepthOfExtendToFaces() const;
    double GetSizeOfExtendToFase() const;
    double GetShapeAnalyzeSepareteMaxSize() const;
    // Depth and size of the extension to faces (metres); true.
    bool GetFormConditionToRecogForming(double& depth, double& size) const;
    int IsAnalyzingNonPointSymmetry() const { return 1; }

    // By form name (multibyte); 0 or false when the name is not known.
    int IsStudiedForming(const char* formName, int& learnPos, char* folder) const;
    int GetRegisterPath(const char* formName, char* path) const;
    bool GetShapeStudyData_FormName(const char* formName, stShapeStudyData& data) const;
    bool EditShapeStudyData_FormName(const char* formName, const stShapeStudyData& data);
    bool GetSymbolDxfFile(const char* formName, zrl::WStr& shapeFile, bool& changeSymbol, zrl::WStr& symbolFile) const;
    bool GetSymbolDxfFile2(const char* formName, zrl::WStr& shapeFile, bool& changeSymbol, zrl::WStr& symbolFile,
                           zrl::WStr& downFile, bool& changeDownSymbol, zrl::WStr& downSymbolFile) const;
    bool IsSuppressedFormingOfRecode(const char* formName) const;
    int GetFormPosInfo(const char* formName, std::int16_t& baseDirection, double& revAngle, std::int16_t& basePos,
                       double& revX, double& revY) const;
    bool CommitShapeStudyData_FormName(const char* formName, double edgeNum, double loopNum, double area,
                                       double height);
    // The studied forming for the analysis, its study file path (256 bytes, backslashes doubled) and whether it is
    // special. While no entry is held, the one row of the form name is loaded first (false when it cannot be).
    bool GetShapeStudyData_FormName(const zrl::WStr& formName, zjx_frmstu_s& data, zrl::WStr& path, bool& special);
    // From the entries, or from the table for the owner's raw material while none are held.
    int IsFormingType(const char* formName, int& isNormal) const;
    bool IsCrossSectionPress(const char* formName, bool& crossSection) const;

    // The name of the learning group (the first row of the learning-usage table); empty when it cannot be read.
    zrl::WStr GetGroupName() const;
    // Adds the rows whose form name the raw material (or all materials) does not have yet; false when a table does
    // not open or a row cannot be added.
    bool AddFormingRecord(const std::vector<tagSJxFrmStd>& rows, const zrl::WStr& rawName);
    // Writes the changed entries back; 1, or 0 at the first row that cannot be written.
    int SetShapeStudyData();
    // Appends every entry for the analysis; the folders of the first all-materials and this-material study
    // files go into the two 256-byte buffers. 1.
    int GetZJX_FRMSTU_S(std::vector<zjx_frmstu_s>& list, char* commonPath, char* materialPath) const;

private:
    // The sequence number of the first entry of the form name; -1 when none.
    int FindRecord(const zrl::WStr& formName) const;
    stShapeStudyData* Find(const char* formName) const;
    zrl::WStr RawName() const;

    CNox_Parameter* owner = nullptr; // not owned
    std::map<std::int32_t, std::unique_ptr<stShapeStudyData>> entries;
    std::int32_t nextSeqno = 0;
};
