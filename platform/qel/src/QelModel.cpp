// Models: body groups, bodies, frames, file import and debug dumps.
#include "platform/qel/QelModel.h"

#include "platform/base/LeakCheck.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelOcct.h"
#include "platform/qel/internal/QelMarks.h"
#include "platform/qel/internal/QelSession.h"
#include "platform/qel/internal/QelTolerances.h"
#include "platform/qel/internal/QelTopology.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include <algorithm>
#include <cctype>
#include <filesystem>

using namespace qel::internal;

namespace {

ModelRec* modelOf(const QelModel& m) {
    return FindModel(m.GetTag());
}

std::string lowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

TopoDS_Shape readShapeFile(const std::string& path) {
    const std::string ext = lowerExtension(path);
    if (ext == ".brep" || ext == ".brp") {
        TopoDS_Shape shape;
        BRep_Builder builder;
        return BRepTools::Read(shape, path.c_str(), builder) ? shape : TopoDS_Shape();
    }
    if (ext == ".step" || ext == ".stp") {
        TopoDS_Shape shape;
        std::string why;
        // A damaged file reads as no shape; the import says so with its status.
        return qel::ReadStepFile(path, qel::StepLengthUnit::Metre, shape, why).Ok() ? shape : TopoDS_Shape();
    }
    return TopoDS_Shape();
}

// The parts of a shape that become bodies: its solids; else its shells; else all its faces as one; else its edges.
std::vector<TopoDS_Shape> bodyParts(const TopoDS_Shape& shape) {
    std::vector<TopoDS_Shape> parts;
    for (const TopAbs_ShapeEnum kind : {TopAbs_SOLID, TopAbs_SHELL}) {
        for (TopExp_Explorer ex(shape, kind); ex.More(); ex.Next()) {
            parts.push_back(ex.Current());
        }
        if (!parts.empty()) {
            return parts;
        }
    }
    if (TopExp_Explorer(shape, TopAbs_FACE).More() || TopExp_Explorer(shape, TopAbs_EDGE).More()) {
        parts.push_back(shape);
    }
    return parts;
}

} // namespace

bool QelModel::IsValid() const {
    return modelOf(*this) != nullptr;
}

QelReturn<QelBodyGroup> QelModel::CreateBodyGroup() const {
    ModelRec* m = modelOf(*this);
    if (m == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    GroupRec* g = CurrentSession()->Add(std::make_unique<GroupRec>(), qel::kEntityBodyGroup, m->tag);
    m->groups.push_back(g->tag);
    return QelBodyGroup(g->tag);
}

QelReturnStatus QelModel::DeleteBodyGroup(const QelBodyGroup& group) const {
    ModelRec* m = modelOf(*this);
    GroupRec* g = FindGroup(group.GetTag());
    if (m == nullptr || g == nullptr || g->modelTag != m->tag) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    Session& s = *CurrentSession();
    for (const int b : std::vector<int>(g->bodies)) {
        DeleteBodyRecords(s, b);
    }
    for (const int f : std::vector<int>(m->frames)) {
        const FrameRec* fr = FindFrame(f);
        if (fr != nullptr && fr->groupTag == g->tag) {
            (void)DeleteFrame(QelFrame(f)); // a frame of the deleted group; one already gone needs nothing more
        }
    }
    std::erase(m->groups, g->tag);
    s.Erase(g->tag);
    return {};
}

QelReturnStatus QelModel::GetAllBodyGroups(QelList<QelBodyGroup>& groups) const {
    const ModelRec* m = modelOf(*this);
    if (m == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    groups.clear();
    for (const int g : m->groups) {
        groups.emplace_back(g);
    }
    return {};
}

QelBodyGroup QelModel::FindBodyGroup(int id) const {
    const ModelRec* m = modelOf(*this);
    if (m == nullptr || std::find(m->groups.begin(), m->groups.end(), id) == m->groups.end()) {
        return QelBodyGroup();
    }
    return QelBodyGroup(id);
}

QelReturnStatus QelModel::GetAllBodies(QelList<QelBody>& bodies, bool freeOnly) const {
    const ModelRec* m = modelOf(*this);
    if (m == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    bodies.clear();
    for (const int b : m->bodies) {
        const BodyRec* rec = FindBody(b);
        if (rec != nullptr && (!freeOnly || rec->groupTag == 0)) {
            bodies.emplace_back(b);
        }
    }
    return {};
}

QelReturn<QelFrame> QelModel::CreateFrame(const QelPosition& origin, const QelVector& xAxis,
                                          const QelVector& yAxis) const {
    return Guarded([&]() -> QelReturn<QelFrame> {
        ModelRec* m = modelOf(*this);
        if (m == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        const gp_Vec x = VectorIn(xAxis), y = VectorIn(yAxis);
        const double resolution = LinearTolerance();
        const double xl = x.Magnitude(), yl = y.Magnitude();
        if (xl <= resolution || yl <= resolution ||
            x.Crossed(y).Magnitude() <=
                std::max(AngularTolerance(), qel::internal::kDegenerateDirectionRatio) * xl * yl) {
            return QelReturnStatus::Failure(qel::kErrorDegenerateFrame);
        }
        const gp_Dir dx(x);
        const gp_Dir dz(x.Crossed(y));
        FrameRec* f = CurrentSession()->Add(std::make_unique<FrameRec>(), qel::kEntityFrame, m->tag);
        f->axes = gp_Ax3(PointIn(origin), dz, dx);
        m->frames.push_back(f->tag);
        return QelFrame(f->tag);
    });
}

QelReturnStatus QelModel::DeleteFrame(const QelFrame& frame) const {
    ModelRec* m = modelOf(*this);
    const FrameRec* f = FindFrame(frame.GetTag());
    if (m == nullptr || f == nullptr || f->modelTag != m->tag || f->tag == m->modelFrame) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    if (m->currentFrame == f->tag) {
        m->currentFrame = m->modelFrame;
    }
    std::erase(m->frames, f->tag);
    CurrentSession()->Erase(f->tag);
    return {};
}

QelReturnStatus QelModel::GetAllFrames(QelList<QelFrame>& frames) const {
    const ModelRec* m = modelOf(*this);
    if (m == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    frames.clear();
    for (const int f : m->frames) {
        frames.emplace_back(f);
    }
    return {};
}

QelFrame QelModel::GetModelFrame() const {
    const ModelRec* m = modelOf(*this);
    return m != nullptr ? QelFrame(m->modelFrame) : QelFrame();
}

QelFrame QelModel::GetCurrentFrame() const {
    const ModelRec* m = modelOf(*this);
    return m != nullptr ? QelFrame(m->currentFrame) : QelFrame();
}

QelFrame QelModel::SetCurrentFrame(const QelFrame& frame) const {
    ModelRec* m = modelOf(*this);
    const FrameRec* f = FindFrame(frame.GetTag());
    if (m == nullptr || f == nullptr || f->modelTag != m->tag) {
        return QelFrame();
    }
    const QelFrame previous(m->currentFrame);
    m->currentFrame = f->tag;
    return previous;
}

QelReturnStatus QelModel::ImportFile(const std::string& path, QelList<QelBody>& bodies) const {
    return Guarded([&]() -> QelReturnStatus {
        if (modelOf(*this) == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            return QelReturnStatus::Failure(qel::kErrorNotFound);
        }
        const TopoDS_Shape shape = readShapeFile(path);
        const std::vector<TopoDS_Shape> parts = shape.IsNull() ? std::vector<TopoDS_Shape>() : bodyParts(shape);
        if (parts.empty()) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        bodies.clear();
        for (const TopoDS_Shape& part : parts) {
            const QelReturn<QelBody> body = qel::ImportShape(*this, part);
            if (!body.Ok()) {
                return body;
            }
            bodies.push_back(body.Value());
        }
        return {};
    });
}

QelReturnStatus QelModel::Save(const std::string& path) const {
    return Guarded([&]() -> QelReturnStatus {
        const ModelRec* m = modelOf(*this);
        if (m == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        BRep_Builder builder;
        TopoDS_Compound all;
        builder.MakeCompound(all);
        for (const int b : m->bodies) {
            if (const BodyRec* rec = FindBody(b)) {
                builder.Add(all, rec->shape);
            }
        }
        return BRepTools::Write(all, path.c_str()) ? QelReturnStatus()
                                                   : QelReturnStatus::Failure(qel::kErrorBadArgument);
    });
}

bool QelModelMark::IsValid() const {
    const Session* s = CurrentSession();
    return s != nullptr && HasModelMark(*s, modelTag_, id_);
}

QelReturnStatus QelModelMark::Delete() const {
    Session* s = CurrentSession();
    if (s == nullptr || FindModel(modelTag_) == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    return DeleteModelMark(*s, modelTag_, id_);
}

QelReturn<QelModelMark> QelModel::SetMark() const {
    return Guarded([&]() -> QelReturn<QelModelMark> {
        if (modelOf(*this) == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        return QelModelMark(GetTag(), SetModelMark(*CurrentSession(), GetTag()));
    });
}

QelReturnStatus QelModel::RollbackToMark(const QelModelMark& mark) const {
    return Guarded([&]() -> QelReturnStatus {
        if (modelOf(*this) == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        if (mark.GetModelTag() != GetTag()) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        return RollbackModelToMark(*CurrentSession(), GetTag(), mark.GetId());
    });
}

QelReturnStatus QelModel::DeleteAllMarks() const {
    if (modelOf(*this) == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    CurrentSession()->marks.erase(GetTag());
    return {};
}
