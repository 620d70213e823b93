#include "nox/common/model/CNoxSMFormInfo.h"

#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/model/ZjxFormFrameInfo.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/text/CodePage.h"

#include <cstring>

namespace {

void DeleteCurves(const CNoxSMFormInfo::CurveSeqTable& table) {
    for (const QelList<QelCurve>& sequence : table) {
        for (const QelCurve& curve : sequence) {
            (void)curve.Delete(); // releasing: a curve already gone needs nothing more
        }
    }
}

QelModel CurrentModel() {
    QelModeler* modeler = QelModeler::Instance();
    return modeler != nullptr ? modeler->GetCurrentModel() : QelModel();
}

} // namespace

CNoxSMFormInfo::CNoxSMFormInfo() = default;

CNoxSMFormInfo::CNoxSMFormInfo(CNoxSMForming* ownerForming) : owner(ownerForming) {}

CNoxSMFormInfo::CNoxSMFormInfo(const CNoxSMFormInfo* source, CNoxSMForming* ownerForming) {
    if (source == nullptr) {
        return;
    }
    afterBendFlag = source->afterBendFlag;
    autoAnalyzeFormFlag = source->autoAnalyzeFormFlag;
    baseCalcFlag = source->baseCalcFlag;
    if (QelModeler* modeler = QelModeler::Instance()) {
        // A constructor has no failure answer: a table that cannot be copied stays empty.
        (void)modeler->CopyCurveSeqTable(source->sketchTable, sketchTable);
        (void)modeler->CopyCurveSeqTable(source->frontTable, frontTable);
        (void)modeler->CopyCurveSeqTable(source->backTable, backTable);
        (void)modeler->CopyCurveSeqTable(source->boundFillTable, boundFillTable);
    }
    formingFrame = source->formingFrame;
    formingType = source->formingType;
    isSketchFlg = source->isSketchFlg;
    formingName = source->formingName;
    onFace = source->onFace;
    basePosition = source->basePosition;
    pressFlag = source->pressFlag;
    owner = ownerForming;
    solidShapeFlg = source->solidShapeFlg;
    upDownFlag = source->upDownFlag;
    xVector = source->xVector;
    yVector = source->yVector;
}

CNoxSMFormInfo::~CNoxSMFormInfo() {
    DeleteCurves(sketchTable);
    DeleteCurves(frontTable);
    DeleteCurves(backTable);
    DeleteCurves(boundFillTable);
}

void CNoxSMFormInfo::Init() {
    formingName.clear();
    sketchTable.clear();
    frontTable.clear();
    backTable.clear();
    boundFillTable.clear();
    formingType = 0;
    upDownFlag = 0;
    baseCalcFlag = 0;
    pressFlag = 0;
    afterBendFlag = 0;
    autoAnalyzeFormFlag = false;
    owner = nullptr;
    solidShapeFlg = false;
    isSketchFlg = false;
}

void CNoxSMFormInfo::EmptySketches() {
    frontTable.clear();
    backTable.clear();
    sketchTable.clear();
}

CNoxSMFormInfo::CurveSeqTable& CNoxSMFormInfo::GetCvsqtab_skt() {
    return sketchTable;
}

bool CNoxSMFormInfo::IsScriberSketch() const {
    return false;
}

bool CNoxSMFormInfo::GetBasePosition(QelPosition& position, QelUnitVector& x, QelUnitVector& y) const {
    position = basePosition;
    x = xVector;
    y = yVector;
    return true;
}

void CNoxSMFormInfo::MarkOwner() {
    if (owner != nullptr) {
        owner->SetRenewedFlg(true);
    }
}

void CNoxSMFormInfo::SetFormingFrame(const QelFrame& frame) {
    formingFrame = frame;
    MarkOwner();
}

void CNoxSMFormInfo::SetBasePosition(const QelPosition& position, const QelUnitVector& x, const QelUnitVector& y) {
    basePosition = position;
    xVector = x;
    yVector = y;
    MarkOwner();
}

void CNoxSMFormInfo::SetFormingType(std::int32_t type) {
    formingType = type;
    MarkOwner();
}

void CNoxSMFormInfo::SetUpDownFlag(std::int32_t flag) {
    upDownFlag = flag;
    MarkOwner();
}

void CNoxSMFormInfo::SetBaseCalcFlag(emBaseCalcResult flag) {
    baseCalcFlag = flag;
    MarkOwner();
}

void CNoxSMFormInfo::SetPressFlag(emPressFlag flag) {
    pressFlag = flag;
    MarkOwner();
}

void CNoxSMFormInfo::SetAfterBendFlag(eAfterBendFlag flag) {
    afterBendFlag = flag;
    MarkOwner();
}

void CNoxSMFormInfo::SetAutoAnalyzeFormFlag(bool flag) {
    autoAnalyzeFormFlag = flag;
    MarkOwner();
}

void CNoxSMFormInfo::SetSolidShapeFlg(bool flag) {
    solidShapeFlg = flag;
    MarkOwner();
}

void CNoxSMFormInfo::SetIsSketchFlg(bool flag) {
    isSketchFlg = flag;
    MarkOwner();
}

void CNoxSMFormInfo::SetOnFace(const QelFace& face) {
    if (!face.IsValid()) {
        return;
    }
    onFace = face;
    MarkOwner();
}

void CNoxSMFormInfo::SetFormingName(const zrl::WStr& name) {
    if (name.empty()) {
        return;
    }
    formingName = name;
    MarkOwner();
}

// The copy replaces the field's sequences; the curves it held before stay in the model.
void CNoxSMFormInfo::CopyTable(const CurveSeqTable& table, CurveSeqTable& field) {
    if (table.empty()) {
        return;
    }
    if (QelModeler* modeler = QelModeler::Instance()) {
        (void)modeler->CopyCurveSeqTable(table, field); // a setter without an answer: the wrapper's copy decides
    }
    MarkOwner();
}

void CNoxSMFormInfo::SetCvsqtab_skt(const CurveSeqTable& table) {
    CopyTable(table, sketchTable);
}
void CNoxSMFormInfo::SetCvsqtab_f(const CurveSeqTable& table) {
    CopyTable(table, frontTable);
}
void CNoxSMFormInfo::SetCvsqtab_b(const CurveSeqTable& table) {
    CopyTable(table, backTable);
}
void CNoxSMFormInfo::SetCvseqTab_BoundFill(const CurveSeqTable& table) {
    CopyTable(table, boundFillTable);
}

bool CNoxSMFormInfo::FillZSF_FORMFRAME_INF(zsf_formframe_inf& record) {
    record.afterBend = afterBendFlag >= 0 && afterBendFlag <= 2 ? static_cast<char>(afterBendFlag + 1) : 0;
    record.autoAnalyze = autoAnalyzeFormFlag ? 1 : 0;
    record.baseCalculated = baseCalcFlag == 1 ? 1 : 0;
    if (QelModeler* modeler = QelModeler::Instance()) {
        // A record without its curves is no record of this forming.
        if (!modeler->CopyCurveSeqTable(backTable, record.backCurves).Ok() ||
            !modeler->CopyCurveSeqTable(frontTable, record.frontCurves).Ok() ||
            !modeler->CopyCurveSeqTable(GetCvsqtab_skt(), record.sketchCurves).Ok()) {
            return false;
        }
    }
    std::memset(record.name, 0, sizeof record.name);
    zrl::text::CopyToFixedField(formingName, record.name, sizeof record.name - 1);
    record.formingType = formingType;
    record.press = pressFlag >= 1 && pressFlag <= 7 ? static_cast<char>(pressFlag) : 0;
    record.upDown = upDownFlag;
    MarkOwner();
    return true;
}

template <class Replace> bool CNoxSMFormInfo::ReplaceCurvesInFormingFrame(Replace replace) {
    CNoxSetCurrentFrame frameScope(formingFrame);
    for (CurveSeqTable* table : {&frontTable, &backTable, &sketchTable, &boundFillTable}) {
        for (QelList<QelCurve>& sequence : *table) {
            for (QelCurve& curve : sequence) {
                const QelReturn<QelCurve> placed = replace(curve);
                if (!placed.Ok()) {
                    return false;
                }
                (void)curve.Delete(); // the replaced curve; nothing depends on its removal
                curve = placed.Value();
            }
        }
    }
    return true;
}

bool CNoxSMFormInfo::TransformCurvesToFormingFrame() {
    return ReplaceCurvesInFormingFrame([](const QelCurve& curve) { return curve.TransformToCurrentFrame(); });
}

bool CNoxSMFormInfo::GetCurvesInFormingFrame() {
    return ReplaceCurvesInFormingFrame([](const QelCurve& curve) { return curve.GetCurveInCurrentFrame(); });
}

bool CNoxSMFormInfo::RebuildFrame() {
    const QelModel model = CurrentModel();
    const QelReturn<QelFrame> frame = model.CreateFrame(basePosition, xVector, yVector);
    if (!frame.Ok()) {
        return false;
    }
    const QelFrame oldFrame = formingFrame;
    formingFrame = frame.Value();
    if (!TransformCurvesToFormingFrame()) {
        return false;
    }
    (void)model.DeleteFrame(oldFrame); // no longer used; one that cannot be deleted stays unused in the model
    return true;
}

bool CNoxSMFormInfo::Rotate(double angle, const QelPosition& axisPosition, const QelVector& axisDirection) {
    QelPosition position = basePosition;
    QelUnitVector x = xVector;
    QelUnitVector y = yVector;
    if (!position.Rotate(angle, axisPosition, axisDirection).Ok() || !x.Rotate(angle, axisDirection).Ok() ||
        !y.Rotate(angle, axisDirection).Ok()) {
        return false; // nothing turned
    }
    basePosition = position;
    xVector = x;
    yVector = y;
    MarkOwner();
    return RebuildFrame();
}

bool CNoxSMFormInfo::Transform(const QelTransf& transform) {
    basePosition = basePosition.Multiply(transform);
    xVector = xVector.Multiply(transform);
    yVector = yVector.Multiply(transform);
    MarkOwner();
    return RebuildFrame();
}

bool CNoxSMFormInfo::Translate(const QelVector& vector) {
    basePosition = basePosition + vector;
    MarkOwner();
    return RebuildFrame();
}
