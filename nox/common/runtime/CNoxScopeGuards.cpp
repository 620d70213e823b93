// Scope guards over the modeller's global state.
#include "nox/common/runtime/CNoxScopeGuards.h"

#include "platform/qel/QelModeler.h"

namespace {

// The running modeller; every guard does nothing when none runs.
QelModeler* modeler() {
    return QelModeler::Instance();
}

void deleteCurves(QelList<QelCurve>& curves) {
    for (const QelCurve& c : curves) {
        (void)c.Delete(); // guards do not examine the modeller's answers
    }
    curves.clear();
}

} // namespace

CNoxMcMode::CNoxMcMode(bool mode) {
    if (QelModeler* m = modeler()) {
        savedMode = m->GetMcMode();
        savedFrame = m->GetCurrentModel().GetCurrentFrame();
        m->SetMcMode(mode);
    }
}

CNoxMcMode::~CNoxMcMode() {
    if (QelModeler* m = modeler()) {
        m->SetMcMode(savedMode);
        m->GetCurrentModel().SetCurrentFrame(savedFrame);
    }
}

CNoxSetCurrentFrame::CNoxSetCurrentFrame(const QelFrame& frame) {
    if (QelModeler* m = modeler()) {
        previousFrame = m->GetCurrentModel().SetCurrentFrame(frame);
    }
}

CNoxSetCurrentFrame::~CNoxSetCurrentFrame() {
    Restore();
}

void CNoxSetCurrentFrame::Restore() {
    QelModeler* m = modeler();
    if (m != nullptr && previousFrame.IsValid()) {
        m->GetCurrentModel().SetCurrentFrame(previousFrame);
    }
    previousFrame = QelFrame();
}

CNoxSetCurrentFrameAndDelete::CNoxSetCurrentFrameAndDelete(const QelFrame& frame)
    : CNoxSetCurrentFrame(frame), ownedFrame(frame) {}

CNoxSetCurrentFrameAndDelete::~CNoxSetCurrentFrameAndDelete() {
    QelModeler* m = modeler();
    if (m != nullptr && ownedFrame.IsValid()) {
        (void)m->GetCurrentModel().DeleteFrame(ownedFrame); // guards do not examine the modeller's answers
    }
    Restore();
}

CNoxSetTolerance::CNoxSetTolerance(double factor) {
    if (QelModeler* m = modeler()) {
        savedTolerance = m->GetTolerance();
    }
    Relax(factor);
}

CNoxSetTolerance::~CNoxSetTolerance() {
    if (QelModeler* m = modeler()) {
        m->ResetTolerance();
        (void)m->SetTolerance(savedTolerance); // guards do not examine the modeller's answers
    }
}

void CNoxSetTolerance::Relax(double factor) {
    if (QelModeler* m = modeler()) {
        (void)m->SetTolerance(m->ResetTolerance() * factor); // guards do not examine the modeller's answers
    }
}

void CNoxSetTolerance::Reset() {
    if (QelModeler* m = modeler()) {
        m->ResetTolerance();
    }
}

CNoxSetAngleTolerance::CNoxSetAngleTolerance(double factor) {
    Relax(factor);
}

CNoxSetAngleTolerance::~CNoxSetAngleTolerance() {
    Reset();
}

void CNoxSetAngleTolerance::Relax(double factor) {
    if (QelModeler* m = modeler()) {
        (void)m->SetAngleTolerance(m->ResetAngleTolerance() * factor); // guards do not examine the modeller
    }
}

void CNoxSetAngleTolerance::Reset() {
    if (QelModeler* m = modeler()) {
        m->ResetAngleTolerance();
    }
}

CNoxSetSurface::CNoxSetSurface(const QelSurface& s) : surface(s) {}

CNoxSetSurface::~CNoxSetSurface() {
    if (modeler() != nullptr) {
        (void)surface.Delete(); // guards do not examine the modeller's answers
    }
}

CNoxSetCurve::CNoxSetCurve(const QelCurve& c) : curve(c) {}

CNoxSetCurve::~CNoxSetCurve() {
    if (modeler() != nullptr) {
        (void)curve.Delete(); // guards do not examine the modeller's answers
    }
}

CNoxSetCurveSeq::CNoxSetCurveSeq(const QelList<QelCurve>& c) : curves(c) {}

CNoxSetCurveSeq::~CNoxSetCurveSeq() {
    if (modeler() != nullptr) {
        deleteCurves(curves);
    }
}

CNoxSetCurveSeqTable::CNoxSetCurveSeqTable(const QelList<QelList<QelCurve>>& t) : table(t) {}

CNoxSetCurveSeqTable::~CNoxSetCurveSeqTable() {
    if (modeler() != nullptr) {
        for (QelList<QelCurve>& seq : table) {
            deleteCurves(seq);
        }
        table.clear();
    }
}
