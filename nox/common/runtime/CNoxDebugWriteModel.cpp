#include "nox/common/runtime/CNoxDebugWriteModel.h"

#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/common/runtime/CNox_EnvProbe.h"
#include "platform/os/Path.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/text/CodePage.h"
#include "platform/text/Crt.h"
#include "platform/text/Utf.h"

#include <array>
#include <string>
#include <utility>

namespace {

// The dump path buffer, terminator included.
constexpr std::size_t kDumpPathBufferSize = 256;

zrl::WStr ProbeText(const zrl::WStr& name) {
    std::array<char16_t, CNox_EnvProbe::kFolderBufferSize> buffer{};
    CNox_EnvProbe().DirEnvProbe(name, buffer.data());
    return zrl::WStr(buffer.data());
}

enum class Dump { Off, NoPath, Ready };

// Whether a dump is wanted and where it goes: "<DB_DATA>/<fileName>", a path that must fit 255 bytes in the
// ANSI code page.
Dump DumpPath(const zrl::WStr& fileName, std::string& path) {
    if (zrl::text::Atoi(ProbeText(u"ZJX_DEBUG_WRITEMODEL")) != 1)
        return Dump::Off;
    const zrl::WStr folder = ProbeText(u"DB_DATA");
    if (folder.empty())
        return Dump::NoPath;
    const zrl::WStr wide = folder + zrl::os::kPathSeparator + fileName;
    if (zrl::text::AnsiLength(wide) + 1 > kDumpPathBufferSize)
        return Dump::NoPath;
    path = zrl::text::ToUtf8(wide);
    return Dump::Ready;
}

// Saves copies of the group's bodies through a scratch model, so that the file holds that group alone; the
// current model stays current.
void SaveBodyGroup(QelModeler& modeler, const QelBodyGroup& group, const std::string& path) {
    const QelModel previous = modeler.GetCurrentModel();
    const QelReturn<QelModel> scratch = modeler.CreateModel();
    if (!scratch.Ok())
        return;
    if (const QelReturn<QelBodyGroup> copyGroup = scratch->CreateBodyGroup(); copyGroup.Ok()) {
        QelList<QelBody> copies;
        if (group.DuplicateBody(QelBody(), *copyGroup, copies).Ok())
            (void)scratch->Save(path); // the results of saves are ignored
    }
    modeler.SetCurrentModel(previous);
    (void)modeler.DeleteModel(*scratch); // clean-up of the dump's own model
}

// Radius of the circle that marks a point (metres).
constexpr double kPointMarkRadius = 1e-4;
// Legs of a frame marker (metres): the unequal lengths tell the axes apart.
constexpr double kFrameFirstAxisLeg = 0.001;
constexpr double kFrameSecondAxisLeg = 0.003;

// A wire body over the whole curve, or null.
QelBody WireOf(const QelCurve& curve) {
    const QelReturn<FRInterval> range = curve.GetInterval();
    if (!range.Ok())
        return {};
    const QelReturn<QelBody> wire = curve.CreateWireBody(range.Value());
    return wire.Ok() ? wire.Value() : QelBody();
}

void DeleteCurves(const QelList<QelCurve>& curves) {
    for (const QelCurve& c : curves)
        (void)c.Delete(); // clean-up of the dump's own curves
}

void DeleteIfValid(const QelBody& body) {
    if (body.IsValid())
        (void)body.DeleteBody(); // clean-up of the dump's own body
}

} // namespace

CNoxDebugWriteModel::~CNoxDebugWriteModel() {
    DeleteIfValid(m_outputBody);
    for (const QelBody& body : m_outputBodies)
        DeleteIfValid(body);
}

bool CNoxDebugWriteModel::WriteModel(const zrl::WStr& fileName) {
    std::string path;
    const Dump dump = DumpPath(fileName, path);
    if (dump != Dump::Ready)
        return dump == Dump::Off;
    if (QelModeler::Instance() == nullptr)
        return true;
    // The file shows the model's own axes beside the markers.
    const QelModel model = QelModeler::Instance()->GetCurrentModel();
    QelList<QelBody> axes;
    QelFrame frame;
    {
        const CNoxMcMode modelCoordinates(true);
        if (const QelReturn<QelFrame> made = model.CreateFrame({0, 0, 0}, {1, 0, 0}, {0, 1, 0}); made.Ok()) {
            frame = made.Value();
            WriteFrameLoaction(frame, &axes);
        }
    }
    (void)model.Save(path); // the results of saves are ignored: a dump that fails loses only the dump
    for (const QelBody& body : axes)
        DeleteIfValid(body);
    if (frame.IsValid())
        (void)model.DeleteFrame(frame); // clean-up of the dump's own frame
    return true;
}

bool CNoxDebugWriteModel::WriteModel(const char* fileName) {
    return WriteModel(fileName != nullptr ? zrl::text::FromAnsi(fileName) : zrl::WStr());
}

bool CNoxDebugWriteModel::WriteBodyGroup(const QelBodyGroup& group, const zrl::WStr& fileName) {
    std::string path;
    const Dump dump = DumpPath(fileName, path);
    if (dump != Dump::Ready)
        return dump == Dump::Off;
    if (QelModeler* modeler = QelModeler::Instance())
        SaveBodyGroup(*modeler, group, path);
    return true;
}

bool CNoxDebugWriteModel::AddOutPutBodies(const QelList<QelBody>& bodies) {
    m_outputBodies.insert(m_outputBodies.end(), bodies.begin(), bodies.end());
    return true;
}

bool CNoxDebugWriteModel::OutPut_Body_Delete(const QelBody& body) {
    if (const QelBodyGroup group = body.GetBodyGroup(); group.IsValid())
        (void)group.RemoveBody(body); // the deletion below answers
    return body.DeleteBody().Ok();
}

bool CNoxDebugWriteModel::WriteCurves(const QelList<QelList<QelCurve>>& table, QelList<QelBody>* bodies) {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr)
        return true;
    QelList<QelList<QelCurve>> copies;
    (void)modeler->CopyCurveSeqTable(table, copies); // a debug dump: what could be copied is written
    QelList<QelBody> made;
    for (QelList<QelCurve>& sequence : copies) {
        (void)modeler->MakeCurvesSequential(sequence); // a debug dump: the curves are written as they are
        for (const QelCurve& curve : sequence) {
            if (const QelBody wire = WireOf(curve); wire.IsValid())
                made.push_back(wire);
        }
        DeleteCurves(sequence);
    }
    if (bodies != nullptr) {
        *bodies = made;
        AddOutPutBodies(made);
    }
    return true;
}

bool CNoxDebugWriteModel::WriteFrameLoaction(const QelFrame& frame, QelList<QelBody>* bodies) {
    const CNoxMcMode modelCoordinates(true);
    QelModeler* modeler = QelModeler::Instance();
    QelPosition origin;
    QelUnitVector u, v, w;
    if (modeler == nullptr || !frame.GetAxes(origin, u, v, w).Ok())
        return false;
    const QelPosition first = origin + u * kFrameFirstAxisLeg;
    const QelPosition second = origin + v * kFrameSecondAxisLeg;
    QelList<QelCurve> legs;
    for (const auto& [from, to] : {std::pair(origin, first), std::pair(origin, second), std::pair(second, first)}) {
        const QelReturn<QelCurve> leg = modeler->CreateLineSegment(from, to);
        if (!leg.Ok() || !leg.Value().IsValid()) {
            DeleteCurves(legs);
            return false;
        }
        legs.push_back(leg.Value());
    }
    if (bodies != nullptr) {
        WriteCurves({legs}, bodies);
    } else {
        QelList<QelBody> own;
        WriteCurves({legs}, &own);
    }
    DeleteCurves(legs);
    return true;
}

bool CNoxDebugWriteModel::WriteCurve(const QelCurve& curve, zrl::WStr& fileName) {
    const QelReturn<QelCurve> copy = curve.Copy();
    const QelBody wire = copy.Ok() ? WireOf(copy.Value()) : QelBody();
    if (wire.IsValid()) {
        WriteModel(fileName);
        (void)wire.DeleteBody(); // clean-up of the dump's own body
    } else {
        fileName += u"2";
        OutPut_CurveSeqTable({{copy.Value()}}, fileName);
    }
    if (copy.Ok())
        (void)copy.Value().Delete(); // clean-up of the dump's own curve
    return true;
}

bool CNoxDebugWriteModel::AddPoint(const QelPosition& position) {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr)
        return false;
    // The circle lies in the model's XY plane whatever frame is current.
    const QelPosition at = position.TransformToModelFrame();
    const CNoxMcMode modelCoordinates(true);
    const QelReturn<QelCurve> circle = modeler->CreateCircle(at, QelVector(0, 0, 1), kPointMarkRadius);
    if (!circle.Ok())
        return false;
    const QelBody mark = WireOf(circle.Value());
    (void)circle.Value().Delete(); // clean-up of the dump's own curve
    if (!mark.IsValid())
        return false;
    m_outputBodies.push_back(mark);
    return true;
}

bool CNoxDebugWriteModel::OutPut_PositionList(const QelList<QelPosition>& positions, const zrl::WStr& fileName) {
    if (QelModeler::Instance() == nullptr)
        return false;
    for (const QelPosition& p : positions)
        AddPoint(p);
    WriteModel(fileName);
    return true;
}

bool CNoxDebugWriteModel::OutPut_PositionList2(const QelList<QelPosition>& positions, const char* fileName) {
    return OutPut_PositionList(positions, fileName != nullptr ? zrl::text::FromAnsi(fileName) : zrl::WStr());
}

bool CNoxDebugWriteModel::OutPut_CurveSeqTable(const QelList<QelList<QelCurve>>& table, const zrl::WStr& fileName) {
    if (table.empty() || QelModeler::Instance() == nullptr)
        return false;
    for (const QelList<QelCurve>& sequence : table) {
        for (const QelCurve& curve : sequence) {
            const QelReturn<QelCurve> inFrame = curve.GetCurveInCurrentFrame();
            if (!inFrame.Ok())
                continue;
            if (const QelBody wire = WireOf(inFrame.Value()); wire.IsValid())
                m_outputBodies.push_back(wire);
            (void)inFrame.Value().Delete(); // clean-up of the dump's own curve
        }
    }
    WriteModel(fileName.empty() ? zrl::WStr(u"OutPut_CurveSeqTable") : fileName);
    return true;
}

bool CNoxDebugWriteModel::OutPut_CurveSeqTable(const QelList<QelList<QelCurve>>& table, const char* fileName,
                                               const QelBody& /*body*/, const QelList<QelList<QelCurve>>& /*other*/) {
    return OutPut_CurveSeqTable(table, fileName != nullptr ? zrl::text::FromAnsi(fileName) : zrl::WStr());
}
