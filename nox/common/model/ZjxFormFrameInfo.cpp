// Forming-frame records, the loop in a frame's plane, positions against a face's outer loop and the face under a
// forming frame.
#include "nox/common/model/ZjxFormFrameInfo.h"

#include "nox/common/geometry/ZjxGeometryTolerances.h"
#include "nox/common/model/CNoxSMFormInfo.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace {

QelModeler* modeler() {
    return QelModeler::Instance();
}

// The table whose curves the sketch sequence copies.
const QelList<QelList<QelCurve>>& sketchSource(char press, int upDown, const QelList<QelList<QelCurve>>& front,
                                               const QelList<QelList<QelCurve>>& back,
                                               const QelList<QelList<QelCurve>>& sketch) {
    if (press == 2 || press == 7) {
        return sketch;
    }
    if (front.empty() || (!back.empty() && upDown == 2)) {
        return back;
    }
    return front;
}

// The parallel test of the loop search for a flat face: -1 when the face is not flat, else the wrapper's answer
// for the zero vector against the face normal under a tolerance raised 100-fold; nothing when the normal is zero.
std::optional<int> flatFaceTest(const QelFace& face) {
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok() || !surface.Value().IsPlanar()) {
        return -1;
    }
    const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
    if (!normal.Ok() || normal.Value().IsZero()) {
        return std::nullopt;
    }
    (void)modeler()->SetTolerance(modeler()->GetTolerance() *
                                  kFormFrameFlatWidening); // refused: tested at the present one
    const int answer = QelVector(0.0, 0.0, 0.0).IsParallel(normal.Value());
    modeler()->ResetTolerance();
    return answer;
}

} // namespace

int zjx_formframeinf_infset(const char* name, int formingType, int upDown, char baseCalculated, char press,
                            const QelList<QelList<QelCurve>>& front, const QelList<QelList<QelCurve>>& back,
                            const QelList<QelList<QelCurve>>& sketch, zsf_formframe_inf** record) {
    *record = nullptr;
    if (name == nullptr) {
        return -1;
    }
    auto made = std::make_unique<zsf_formframe_inf>();
    std::memcpy(made->name, name, std::min<std::size_t>(std::strlen(name), sizeof(made->name) - 1));
    made->formingType = formingType;
    made->upDown = upDown;
    made->baseCalculated = baseCalculated;
    made->press = press;
    made->frontCurves = front;
    made->backCurves = back;
    QelList<QelList<QelCurve>> copies;
    if (!modeler()->CopyCurveSeqTable(sketchSource(press, upDown, front, back, sketch), copies).Ok()) {
        for (const QelList<QelCurve>& seq : copies) {
            for (const QelCurve& c : seq) {
                (void)c.Delete(); // the copies made so far; nothing depends on their removal
            }
        }
        return -1; // a record without its sketch curves is no record
    }
    QelList<QelCurve> all;
    for (const QelList<QelCurve>& seq : copies) {
        all.insert(all.end(), seq.begin(), seq.end());
    }
    made->sketchCurves.push_back(all);
    *record = made.release();
    return 0;
}

int zjx_frmloopidinf_search(const QelFrame& frame, const QelLoop& loop1, const QelLoop& loop2, QelLoop& found) {
    const QelFace face1 = loop1.GetFace();
    const QelFace face2 = loop2.GetFace();
    const bool savedMode = modeler()->SetMcMode(false);
    const QelModel model = modeler()->GetCurrentModel();
    const QelFrame previous = model.SetCurrentFrame(frame);
    const auto giveBack = [&]() {
        if (previous.IsValid()) {
            model.SetCurrentFrame(previous);
        }
        modeler()->SetMcMode(savedMode);
    };
    if (!previous.IsValid()) {
        giveBack();
        return -1;
    }
    int m = -1;
    for (const auto& [face, loop] : {std::pair{face1, loop1}, std::pair{face2, loop2}}) {
        const std::optional<int> test = flatFaceTest(face);
        if (!test) {
            giveBack();
            return -1;
        }
        m = *test;
        if (m >= 0) {
            found = loop;
            break;
        }
    }
    giveBack();
    return m >= 0 && found.IsValid() ? 0 : -1;
}

int zjx_frmloopidinf_pointonloop(const QelFace& face, double /*unused*/, const QelPosition& position,
                                 int* containment) {
    *containment = -1;
    if (!face.IsValid() || !face.IsPlanar()) {
        return 0;
    }
    const double d = face.GetShortestDistance(position).Value();
    const double t = modeler()->GetTolerance();
    if (d > FR_KERN_RESABS + t && d > kPointOnLoopWidening * t) {
        return 0;
    }
    QelList<QelLoop> loops;
    // The answer is always 0: a face whose loops cannot be listed holds the point on none (-1).
    (void)face.GetAllLoops(loops);
    const auto outer = std::find_if(loops.begin(), loops.end(), [](const QelLoop& l) { return l.IsExternal(); });
    if (outer == loops.end()) {
        return 0;
    }
    QelReturn<int> onLoop = outer->IsOnLoop(position);
    if (!onLoop.Ok() && d > t) {
        const double kept = modeler()->GetTolerance();
        (void)modeler()->SetTolerance(modeler()->ResetTolerance() *
                                      kPointOnLoopWidening); // refused: tested at the default
        onLoop = outer->IsOnLoop(position);
        modeler()->ResetTolerance();
        (void)modeler()->SetTolerance(kept); // the tolerance in force before
    }
    if (onLoop.Ok()) {
        *containment = onLoop.Value();
    }
    return 0;
}

int zjx_reference_frameOnloop_currenOnPlane(const QelBodyGroup& group, const QelFrame& frame, QelFace& face) {
    const CNoxSetCurrentFrame current(frame);
    const CNoxMcMode mode(false);
    QelList<QelFace> faces;
    if (!group.GetAllFaces(faces).Ok() || faces.empty()) {
        return -1;
    }
    QelFace taken;
    for (const QelFace& f : faces) {
        if (!f.IsPlanar()) {
            continue;
        }
        int containment = -1;
        zjx_frmloopidinf_pointonloop(f, 0.0, QelPosition(), &containment);
        if (containment == qel::kContainInside) {
            taken = f;
            break;
        }
        if (containment == qel::kContainBoundary) {
            const QelReturn<QelUnitVector> normal = f.GetPlanarNormal();
            (void)modeler()->SetTolerance(modeler()->GetTolerance() *
                                          kFormFrameFlatWidening); // refused: tested at the present one
            // The frame's z direction: the face must lie in the frame's plane.
            const int parallel = normal.Ok() ? QelUnitVector(0.0, 0.0, 1.0).IsParallel(normal.Value()) : 0;
            modeler()->ResetTolerance();
            if (parallel != 0) {
                taken = f;
                break;
            }
        }
    }
    if (!taken.IsValid()) {
        return -1;
    }
    face = taken;
    return 0;
}

int zjx_reference_frameOnloop_currenOnPlane(const QelBodyGroup& group, CNoxSMFormInfo* description, QelFace& face) {
    const CNoxMcMode mode(true);
    QelPosition base;
    QelUnitVector x, y;
    description->GetBasePosition(base, x, y);
    const QelModel model = modeler()->GetCurrentModel();
    const QelReturn<QelFrame> frame = model.CreateFrame(base, x, y);
    if (!frame.Ok() || !frame.Value().IsValid()) {
        return -1;
    }
    const int answer = zjx_reference_frameOnloop_currenOnPlane(group, frame.Value(), face);
    (void)model.DeleteFrame(frame.Value()); // clean-up of the frame made for the search
    return answer == 0 ? 0 : -1;
}
