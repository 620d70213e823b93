// The shape-analysis options: one row of the shape-analysis table and one of the forming-analysis table, read when
// the object is made, and the answers the analysis asks of them. A column "is" an option when it equals 1.
#pragma once

#include "datastore/tables/optn/analysis/SJxFrmAnl.h"
#include "datastore/tables/optn/analysis/SJxShpAnl.h"
#include "platform/base/Export.h"

#include <cstdint>

class CNox_Parameter;

class ZRL_EXPORT CNox_ShpAnlOpt {
public:
    CNox_ShpAnlOpt();
    explicit CNox_ShpAnlOpt(CNox_Parameter* owner);
    virtual ~CNox_ShpAnlOpt() = default;

    // Reads both rows; false when a table does not open (what was not read stays zero).
    bool GetOption();
    bool GetOptionInfo(tagSJxShpAnl& record) const;
    bool GetRecogAutoOptionInfo(tagSJxFrmAnl& record) const;

    // PermitVal when Permit is set, else 0.
    double GetPermitVal() const;
    bool IsCheckingBendPermit() const;
    double GetCheckBendPermitValue() const;
    // The press-form depth and diameter in metres (the table holds millimetres).
    double GetDepthOfExtendToFaces() const;
    double GetSizeOfExtendToFaces() const;
    // The press-form diameter in the table's unit.
    double GetShapeAnalyzeSeparateMaxSize() const;
    bool DoesSamePlaneFormAnalyze() const;
    bool GetAutoChamfer() const;
    bool IsSuppressedForming() const;
    bool GetShapeAnalyzeCrossSectionPress() const;
    bool IsFormingFaceColorAnalyzed() const;
    bool IsRecognizedAutoForming() const;
    std::int16_t GetDecimalPlaceRecAutoForm() const;
    // The parameter set the options belong to (null for options made alone).
    CNox_Parameter* GetOwner() const { return owner; }

private:
    CNox_Parameter* owner = nullptr; // not owned
    tagSJxShpAnl shapeAnalysis{};
    tagSJxFrmAnl formAnalysis{};
};
