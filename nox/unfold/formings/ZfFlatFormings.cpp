// Center-punch positions, transforms of curve tables and position lists, the DXF path test, and the placing of
// form infos on the flat.
#include "nox/unfold/formings/ZfFlatFormings.h"

#include "nox/common/model/CNoxSMFormInfo.h"
#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/checks/ZfUnfoldQueries.h"
#include "nox/unfold/formings/CNoxUnfSMForming.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/model/ZfCurveTables.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEdgeLoop.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <cmath>

namespace {

// Code page 932: the lead bytes of a double-byte character and its blank.
bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
constexpr unsigned char kWideBlankLead = 0x81;
constexpr unsigned char kWideBlankTrail = 0x40;

QelList<QelList<QelCurve>> CopyTable(const QelList<QelList<QelCurve>>& table) {
    QelList<QelList<QelCurve>> copy;
    if (!QelModeler::Instance()->CopyCurveSeqTable(table, copy).Ok()) {
        zf_udel_cvseqtab(copy);
    }
    return copy;
}

} // namespace

double zf_ufloor_fmod(double a, double b, int& quotient, double& remainder) {
    quotient = static_cast<int>(std::floor(a / b));
    remainder = std::fmod(a, b);
    return remainder;
}

int zf_uadd_point_along_line(const QelPosition& from, const QelPosition& to, double distance,
                             QelList<QelPosition>& points) {
    const QelVector along = to - from;
    if (along.IsZero()) {
        return 0;
    }
    points.push_back(from + QelUnitVector(along) * distance);
    return 1;
}

int zf_ucalc_center_punch_points(const QelPosition& start, const QelPosition& end, double endDistance, double pitch,
                                 int count, double length, QelList<QelPosition>& points) {
    const double half = length / 2.0;
    if (count == 1) {
        return zf_uadd_point_along_line(start, end, half, points);
    }
    if (endDistance >= half) {
        const double third = length / 3.0;
        if (third < nox::kCenterPunchMinLength) {
            return zf_uadd_point_along_line(start, end, half, points);
        }
        return zf_uadd_point_along_line(start, end, third, points) == 1 &&
                       zf_uadd_point_along_line(end, start, third, points) == 1
                   ? 1
                   : 0;
    }
    int steps = 0;
    double remainder = 0.0;
    (void)zf_ufloor_fmod(half - endDistance, pitch, steps, remainder); // the remainder is also in `remainder`
    const int pairs = count / 2;
    const double lastPair = (pairs - 1) * pitch + endDistance;
    const double gap = half <= lastPair ? remainder : half - lastPair;
    if (count % 2 == 1) {
        if (gap < nox::kCenterPunchMinLength) {
            --steps;
        }
        if (zf_uadd_point_along_line(start, end, half, points) == 0) {
            return 0;
        }
    } else if (2.0 * gap < nox::kCenterPunchMinLength) {
        --steps;
        if (zf_uadd_point_along_line(start, end, half, points) == 0) {
            return 0;
        }
    }
    for (int i = 0; i <= steps && i <= pairs - 1; ++i) {
        const double distance = endDistance + i * pitch;
        if (zf_uadd_point_along_line(start, end, distance, points) == 0 ||
            zf_uadd_point_along_line(end, start, distance, points) == 0) {
            return 0;
        }
    }
    return 1;
}

void zf_utransform_curve_table(QelList<QelList<QelCurve>>& table, const QelTransf& transform) {
    for (QelList<QelCurve>& sequence : table) {
        for (QelCurve& curve : sequence) {
            const QelReturn<QelCurve> moved = curve.Transform(transform);
            if (!moved.Ok()) {
                continue; // stays where it was
            }
            (void)curve.Delete(); // replaced by the moved copy
            curve = moved.Value();
        }
    }
}

bool zf_uplace_curve_table_in_current_frame(QelList<QelList<QelCurve>>& table, bool skipInvalid) {
    for (QelList<QelCurve>& sequence : table) {
        for (QelCurve& curve : sequence) {
            if (skipInvalid && !curve.IsValid()) {
                continue;
            }
            const QelReturn<QelCurve> placed = curve.TransformToCurrentFrame();
            if (!placed.Ok()) {
                return false;
            }
            (void)curve.Delete(); // the replaced copy; its place takes the new curve
            curve = placed.Value();
        }
    }
    return true;
}

void zf_utransform_position_list(QelList<QelPosition>& positions, const QelTransf& transform) {
    for (QelPosition& position : positions) {
        position = transform.Apply(position);
    }
}

int zf_uchk_path_ends_with_separator(const std::string& text, int length, int& endsWithSeparator) {
    endsWithSeparator = 0;
    bool open = false;
    int tail = 0;
    const int limit = length < 0 ? 0 : length;
    for (int i = 0; i < limit; ++i) {
        const unsigned char c = i < static_cast<int>(text.size()) ? static_cast<unsigned char>(text[i]) : 0;
        if (c == 0) {
            tail += open ? 1 : 0;
            break;
        }
        if (IsLeadByte(c) && i + 1 < limit && i + 1 < static_cast<int>(text.size())) {
            const unsigned char trail = static_cast<unsigned char>(text[i + 1]);
            const bool blank = c == kWideBlankLead && trail == kWideBlankTrail;
            open = open && blank;
            tail = open ? tail + 1 : 0;
            ++i;
            continue;
        }
        if (c == '\\' || c == '/') {
            open = true;
            tail = 1;
        } else if (c == ' ' || c == '\t') {
            tail += open ? 1 : 0;
        } else {
            open = false;
            tail = 0;
        }
    }
    endsWithSeparator = open && tail > 0 ? 1 : 0;
    return 0;
}

int zf_uset_flat_forminfos(const std::vector<CNoxSMFormInfo*>& infos, CNoxUnfoldSheet& sheet,
                           const QelTransf& placement, const QelTransf& faceTransform) {
    QelModeler* modeler = QelModeler::Instance();
    for (CNoxSMFormInfo* info : infos) {
        if (info == nullptr || modeler == nullptr) {
            return -1;
        }
        QelPosition base;
        QelUnitVector x;
        QelUnitVector y;
        (void)info->GetBasePosition(base, x, y); // a description without base answers the defaults
        QelList<QelList<QelCurve>> sketch = CopyTable(info->GetCvsqtab_skt());
        QelFrame frame = info->GetFormingFrame();
        if (!frame.IsValid()) {
            const QelReturn<QelFrame> made = modeler->GetCurrentModel().CreateFrame(base, x, y);
            if (!made.Ok()) {
                zf_udel_cvseqtab(sketch);
                return -1;
            }
            frame = made.Value();
            info->SetFormingFrame(frame);
        }
        {
            const CNoxSetCurrentFrame current(frame);
            if (!zf_uplace_curve_table_in_current_frame(sketch, false) ||
                (info->IsScriberSketch() && (!zf_uplace_curve_table_in_current_frame(info->GetCvsqtab_f(), false) ||
                                             !zf_uplace_curve_table_in_current_frame(info->GetCvsqtab_b(), false)))) {
                zf_udel_cvseqtab(sketch);
                return -1;
            }
            (void)info->GetCurvesInFormingFrame(); // its tables as it keeps them; the flat takes copies below
        }
        QelList<QelList<QelCurve>> front = CopyTable(info->GetCvsqtab_f());
        QelList<QelList<QelCurve>> back = CopyTable(info->GetCvsqtab_b());
        QelPosition position = faceTransform.Apply(base);
        position.z = 0.0;
        position = placement.Apply(position);
        const QelUnitVector flatX(placement.Apply(faceTransform.Apply(static_cast<const QelVector&>(x))));
        const QelUnitVector flatY(placement.Apply(faceTransform.Apply(static_cast<const QelVector&>(y))));
        std::int32_t group = 0;
        std::int32_t serial = 0;
        if (const CNoxSMForming* forming = info->GetSMForming()) {
            group = forming->GetFormGroupNumber();
            serial = forming->GetSeqnum();
        }
        CNoxUnfSMForming* flat =
            sheet.SetUnfoldFormInfo(group, info->GetFormingName(), position, flatX, flatY, sketch, front, back,
                                    info->GetFormingType(), info->GetUpDownFlag(), info->GetBaseCalcFlag(),
                                    info->GetPressFlag(), info->GetAfterBendFlag(), info->IsScriberSketch(), serial);
        zf_udel_cvseqtab(sketch);
        zf_udel_cvseqtab(front);
        zf_udel_cvseqtab(back);
        if (flat == nullptr) {
            return -1;
        }
        if (auto* scriber = dynamic_cast<CNoxScriberSketch*>(info)) {
            flat->SetSketchPositionList(scriber->GetSketchPositionList());
        }
    }
    return 0;
}

int zs_pfrm_getsphfrm_unfoldfrm(CNoxUnfoldData& data, const QelFace& face, const QelEdge& fixedEdge, int stepKind,
                                std::vector<zf_unfold_directfrm_inf>& out) {
    zf_unfold_directfrm_inf info;
    if (!data.GetUnfoldDirectionInfo(info)) {
        return -1;
    }
    return zs_pfrm_getsphfrm_unfoldfrm(data, face, fixedEdge, stepKind, info.face, out);
}

int zs_pfrm_getsphfrm_unfoldfrm(CNoxUnfoldData& data, const QelFace& face, const QelEdge& fixedEdge, int stepKind,
                                const QelFace& recordFace, std::vector<zf_unfold_directfrm_inf>& out) {
    zf_unfold_directfrm_inf info;
    if (!data.GetUnfoldDirectionInfo(info) || info.face != recordFace) {
        return -1;
    }
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    const CNoxMcMode mode(true);
    const QelReturn<QelLoop> outer = face.GetOuterLoop();
    if (!outer.Ok()) {
        return -1;
    }
    QelList<QelEdgeVertex> pairs;
    if (!outer.Value().GetEdgeVertexPairs(pairs).Ok() || pairs.empty()) {
        return -1;
    }
    QelPosition p1;
    QelPosition p2;
    if (pairs.size() == 1 && pairs.front().GetEdge().GetCurve().Ok() &&
        pairs.front().GetEdge().GetCurve().Value().IsClose()) {
        const QelEdge& ring = pairs.front().GetEdge();
        const QelReturn<QelPosition> start = ring.GetStartPos();
        const QelReturn<QelPosition> middle = ring.EvalAtParam((ring.GetStartParam() + ring.GetEndParam()) / 2.0);
        if (!start.Ok() || !middle.Ok()) {
            return -1;
        }
        p1 = start.Value();
        p2 = middle.Value();
    } else {
        QelVertex first;
        QelVertex last;
        if (zjx_get_edgevertex_inloop(outer.Value(), fixedEdge, first, last) != 0) {
            return -1;
        }
        const QelReturn<QelPosition> a = first.GetPoint();
        const QelReturn<QelPosition> b = last.GetPoint();
        if (!a.Ok() || !b.Ok()) {
            return -1;
        }
        p1 = a.Value();
        p2 = b.Value();
    }
    const QelReturn<QelSurface> surface = face.GetSurfaceInCurrentFrame();
    if (!surface.Ok() || !surface.Value().IsValid()) {
        return 0;
    }
    QelUnitVector x;
    QelUnitVector y;
    const int type = surface.Value().GetType();
    bool ok = true;
    if (type == qel::kSurfacePlane) {
        QelPosition root;
        QelUnitVector normal;
        QelUnitVector reference;
        ok = surface.Value().GetPlanarParams(root, normal, reference).Ok();
        if (stepKind == nox::kUnfoldFrameGroupStart) {
            const bool alongZ = std::fabs(normal.x) <= FR_KERN_RESABS && std::fabs(normal.y) <= FR_KERN_RESABS;
            x = alongZ ? QelUnitVector(1.0, 0.0, 0.0) : reference;
        } else {
            x = QelUnitVector(p2 - p1);
        }
        y = normal.Cross(x);
        if (!face.GetSense()) {
            y = -y;
        }
    } else if (type == qel::kSurfaceCylinder && data.IsTubeUnfold()) {
        const QelReturn<QelUnitVector> normal = face.GetNormal(p1);
        ok = normal.Ok();
        x = QelUnitVector(p2 - p1);
        y = ok ? normal.Value().Cross(x) : y;
    } else {
        ok = false;
    }
    (void)surface.Value().Delete(); // our copy in the current frame
    if (!ok) {
        return -1;
    }
    const QelModel model = modeler->GetCurrentModel();
    const QelReturn<QelFrame> frame = model.CreateFrame(p1, x, y);
    if (!frame.Ok()) {
        return -1;
    }
    QelTransf toFrame;
    QelTransf fromFrame;
    const bool transformed = frame.Value().GetTransform(toFrame, fromFrame).Ok();
    (void)model.DeleteFrame(frame.Value()); // made for this query only
    if (!transformed) {
        return -1;
    }
    info.flatOrigin = toFrame.Apply(info.origin);
    info.flatOrigin.z = 0.0;
    const QelVector fx = toFrame.Apply(static_cast<const QelVector&>(info.x));
    const QelVector fy = toFrame.Apply(static_cast<const QelVector&>(info.y));
    info.flatX = QelUnitVector(QelUnitVector(fx).x, QelUnitVector(fx).y, 0.0);
    info.flatY = QelUnitVector(QelUnitVector(fy).x, QelUnitVector(fy).y, 0.0);
    out.push_back(info);
    return 0;
}
