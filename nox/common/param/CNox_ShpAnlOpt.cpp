#include "nox/common/param/CNox_ShpAnlOpt.h"

namespace {

constexpr double kMillimetresPerMetre = 1000.0;

} // namespace

CNox_ShpAnlOpt::CNox_ShpAnlOpt() {
    (void)GetOption(); // an unreadable table leaves the options zero
}

CNox_ShpAnlOpt::CNox_ShpAnlOpt(CNox_Parameter* parameter) : owner(parameter) {
    (void)GetOption(); // as above
}

bool CNox_ShpAnlOpt::GetOption() {
    shapeAnalysis = tagSJxShpAnl{};
    formAnalysis = tagSJxFrmAnl{};
    {
        SJxShpAnl table;
        if (table.Open() != 1) {
            table.Close();
            return false;
        }
        (void)table.GetRecord(shapeAnalysis); // an option row reads whole
        table.Close();
    }
    SJxFrmAnl table;
    if (table.Open() != 1) {
        table.Close();
        return false;
    }
    (void)table.GetRecord(formAnalysis);
    table.Close();
    return true;
}

bool CNox_ShpAnlOpt::GetOptionInfo(tagSJxShpAnl& record) const {
    record = shapeAnalysis;
    return true;
}

bool CNox_ShpAnlOpt::GetRecogAutoOptionInfo(tagSJxFrmAnl& record) const {
    record = formAnalysis;
    return true;
}

double CNox_ShpAnlOpt::GetPermitVal() const {
    return shapeAnalysis.Permit == 1 ? shapeAnalysis.PermitVal : 0.0;
}

bool CNox_ShpAnlOpt::IsCheckingBendPermit() const {
    return shapeAnalysis.SpecifyBendPermit == 1;
}

double CNox_ShpAnlOpt::GetCheckBendPermitValue() const {
    return shapeAnalysis.BendPermitValue;
}

double CNox_ShpAnlOpt::GetDepthOfExtendToFaces() const {
    return shapeAnalysis.PressFormDepth / kMillimetresPerMetre;
}

double CNox_ShpAnlOpt::GetSizeOfExtendToFaces() const {
    return shapeAnalysis.PressFormDiameter / kMillimetresPerMetre;
}

double CNox_ShpAnlOpt::GetShapeAnalyzeSeparateMaxSize() const {
    return shapeAnalysis.PressFormDiameter;
}

bool CNox_ShpAnlOpt::DoesSamePlaneFormAnalyze() const {
    return shapeAnalysis.SameSurfaceForm == 1;
}

bool CNox_ShpAnlOpt::GetAutoChamfer() const {
    return shapeAnalysis.AutoChamfer == 1;
}

bool CNox_ShpAnlOpt::IsSuppressedForming() const {
    return shapeAnalysis.ProcessSuppress == 1;
}

bool CNox_ShpAnlOpt::GetShapeAnalyzeCrossSectionPress() const {
    return shapeAnalysis.CrossSectionPress == 1;
}

bool CNox_ShpAnlOpt::IsFormingFaceColorAnalyzed() const {
    return shapeAnalysis.AnalyzeFormByColor == 1;
}

bool CNox_ShpAnlOpt::IsRecognizedAutoForming() const {
    return shapeAnalysis.FormAutoAnalyze == 1;
}

std::int16_t CNox_ShpAnlOpt::GetDecimalPlaceRecAutoForm() const {
    return shapeAnalysis.AnlDecimalPlaces;
}
