#include "nox/common/param/CNox_Parameter.h"

#include "platform/text/CodePage.h"

namespace {

constexpr int kRawMaterialData = 4;
constexpr int kShapeAnalysisOptions = 10;
constexpr int kShapeStudyData = 12;

} // namespace

CNox_Parameter::CNox_Parameter(Nox_COMMOND commandKind, const zrl::WStr& rawName) : kind(commandKind) {
    Create(rawName);
}

CNox_Parameter::CNox_Parameter(Nox_COMMOND commandKind, const char16_t* rawName) : kind(commandKind) {
    Create(rawName != nullptr ? zrl::WStr(rawName) : zrl::WStr());
}

CNox_Parameter::~CNox_Parameter() = default;

void CNox_Parameter::Create(const zrl::WStr& rawName) {
    rawMaterial = std::make_unique<CNox_RawMstData>(rawName);
    if (kind == Nox_COMMOND_ShapeAnalysis) {
        studyData = std::make_unique<CNox_ShapeStudyData>(this);
        options = std::make_unique<CNox_ShpAnlOpt>(this);
    }
}

void* CNox_Parameter::GetParameterData(int number) const {
    switch (number) {
    case kRawMaterialData:
        return rawMaterial.get();
    case kShapeAnalysisOptions:
        return options.get();
    case kShapeStudyData:
        return studyData.get();
    default:
        return nullptr;
    }
}

int ver6_createparamdata(Nox_COMMOND kind, const char* rawName, void** parameter) {
    const zrl::WStr name = rawName != nullptr ? zrl::text::FromAnsi(rawName) : zrl::WStr();
    auto* made = new CNox_Parameter(kind, name);
    if (parameter != nullptr) {
        *parameter = made;
    } else {
        delete made;
    }
    return 0;
}

int ver6_deleteparamdata(void* parameter) {
    delete static_cast<CNox_Parameter*>(parameter);
    return 0;
}
