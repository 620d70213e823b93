// The modeller: session start and end, models, tolerances, the mode flag and face-set copies.
#include "platform/qel/QelModeler.h"

#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelSheetEdit.h"
#include "platform/qel/internal/QelSession.h"
#include "platform/qel/internal/QelShapeUtil.h"
#include "platform/qel/internal/QelTopology.h"
#include "platform/qel/internal/SheetEditKernel.h"

#include <BRepTools_ReShape.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>

#include <TopoDS_Compound.hxx>
#include <map>
#include <numeric>
#include <set>

using namespace qel::internal;

namespace {

ModelRec* newModel(Session& s) {
    ModelRec* m = s.Add(std::make_unique<ModelRec>(), kKindModel, 0);
    m->modelTag = m->tag;
    FrameRec* f = s.Add(std::make_unique<FrameRec>(), qel::kEntityFrame, m->tag);
    m->frames.push_back(f->tag);
    m->modelFrame = m->currentFrame = f->tag;
    s.models.push_back(m->tag);
    s.currentModel = m->tag;
    return m;
}

} // namespace

QelModeler* QelModeler::Instance() {
    static QelModeler modeler;
    return CurrentSession() != nullptr ? &modeler : nullptr;
}

QelReturnStatus QelModeler::Init(int /*options*/) {
    if (CurrentSession() == nullptr) {
        StartSession();
        newModel(*CurrentSession());
    }
    return {};
}

QelReturnStatus QelModeler::Terminate() {
    if (CurrentSession() == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorNoModeller);
    }
    EndSession();
    return {};
}

// A handle to the modeller may outlive it (`Terminate`); every call then answers as if nothing ran.
QelReturn<QelModel> QelModeler::CreateModel() {
    Session* s = CurrentSession();
    if (s == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorNoModeller);
    }
    return QelModel(newModel(*s)->tag);
}

QelModel QelModeler::GetCurrentModel() const {
    const Session* s = CurrentSession();
    return s != nullptr ? QelModel(s->currentModel) : QelModel();
}

QelModel QelModeler::SetCurrentModel(const QelModel& model) {
    Session* s = CurrentSession();
    if (s == nullptr || FindModel(model.GetTag()) == nullptr) {
        return QelModel();
    }
    const QelModel previous(s->currentModel);
    s->currentModel = model.GetTag();
    return previous;
}

QelReturnStatus QelModeler::DeleteModel(const QelModel& model, bool /*deleteEntities*/) {
    if (FindModel(model.GetTag()) == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    DeleteModelRecords(*CurrentSession(), model.GetTag());
    return {};
}

namespace {

// Sets one of the session's tolerances; a value that is not positive is refused.
QelReturnStatus setTolerance(double Session::*which, double value) {
    Session* s = CurrentSession();
    if (s == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorNoModeller);
    }
    if (!(value > 0.0)) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    s->*which = value;
    return {};
}

} // namespace

double QelModeler::GetTolerance() const {
    return LinearTolerance();
}

QelReturnStatus QelModeler::SetTolerance(double tolerance) {
    return setTolerance(&Session::linearTolerance, tolerance);
}

double QelModeler::ResetTolerance() {
    (void)setTolerance(&Session::linearTolerance, qel::kDefaultLinearTolerance); // the default is always valid
    return qel::kDefaultLinearTolerance;
}

double QelModeler::GetAngleTolerance() const {
    return AngularTolerance();
}

QelReturnStatus QelModeler::SetAngleTolerance(double tolerance) {
    return setTolerance(&Session::angularTolerance, tolerance);
}

double QelModeler::ResetAngleTolerance() {
    (void)setTolerance(&Session::angularTolerance, qel::kDefaultAngularTolerance); // the default is always valid
    return qel::kDefaultAngularTolerance;
}

bool QelModeler::GetMcMode() const {
    return McMode();
}

bool QelModeler::SetMcMode(bool modelCoordinates) {
    Session* s = CurrentSession();
    if (s == nullptr) {
        return false;
    }
    const bool previous = s->mcMode;
    s->mcMode = modelCoordinates;
    return previous;
}

int QelModeler::GenTempAttributeId() {
    return Session::NewTempAttributeId();
}

QelReturnStatus QelModeler::CopyFaceSet(const QelList<QelFace>& faces, QelBody& copy) {
    return Guarded([&]() -> QelReturnStatus {
        Session* s = CurrentSession();
        if (s == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorNoModeller);
        }
        if (faces.empty()) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        const FaceRec* first = FindFace(faces.front().GetTag());
        const BodyRec* source = first != nullptr ? FindBody(first->bodyTag) : nullptr;
        ModelRec* model = s->CurrentModel();
        if (source == nullptr || model == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        std::vector<int> tags;
        for (const QelFace& f : faces) {
            const FaceRec* rec = FindFace(f.GetTag());
            if (rec == nullptr || rec->bodyTag != source->tag) {
                return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
            }
            tags.push_back(rec->tag);
        }
        copy = QelBody(CopyFaces(*s, *source, tags, *model)->tag);
        return {};
    });
}

QelReturnStatus QelModeler::DeleteFaces(const QelList<QelFace>& faces, QelList<QelBody>& bodies) {
    return Guarded([&]() -> QelReturnStatus {
        Session* s = CurrentSession();
        if (s == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorNoModeller);
        }
        if (faces.empty()) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        const FaceRec* first = FindFace(faces.front().GetTag());
        BodyRec* body = first != nullptr ? FindBody(first->bodyTag) : nullptr;
        ModelRec* model = body != nullptr ? FindModel(body->modelTag) : nullptr;
        if (model == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        std::set<int> doomed;
        for (const QelFace& f : faces) {
            const FaceRec* rec = FindFace(f.GetTag());
            if (rec == nullptr || rec->bodyTag != body->tag) {
                return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
            }
            doomed.insert(rec->tag);
        }
        std::vector<int> left;
        for (const int tag : body->faces) {
            if (doomed.count(tag) == 0) {
                left.push_back(tag);
            }
        }
        const std::vector<std::vector<int>> components = FaceComponents(left);
        // The other components first, copied while the body still holds them.
        QelList<QelBody> made;
        for (std::size_t c = 1; c < components.size(); ++c) {
            made.emplace_back(CopyFaces(*s, *body, components[c], *model, body->groupTag)->tag);
        }
        BRep_Builder builder;
        TopoDS_Shell shell;
        builder.MakeShell(shell);
        if (!components.empty()) {
            for (const int tag : components.front()) {
                builder.Add(shell, FaceAt(tag).face);
            }
        }
        shell.Closed(false);
        sheet::Rebind(*s, *body, shell, nullptr);
        bodies.clear();
        bodies.emplace_back(body->tag);
        bodies.insert(bodies.end(), made.begin(), made.end());
        return {};
    });
}

QelReturnStatus QelModeler::GetEdgeSeqBoundBox(const QelList<QelEdge>& edges, QelBox& box) const {
    return Guarded([&]() -> QelReturnStatus {
        BRep_Builder builder;
        TopoDS_Compound all;
        builder.MakeCompound(all);
        for (const QelEdge& e : edges) {
            const EdgeRec* rec = FindEdge(e.GetTag());
            if (rec == nullptr) {
                return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
            }
            builder.Add(all, rec->edge);
        }
        if (edges.empty()) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        return TightBox(all, box);
    });
}

QelReturn<QelBody> QelModeler::SewBodies(const QelList<QelBody>& bodies, const QelList<QelEdgePair>& pairs) {
    return qel::SewBodies(bodies, pairs);
}

QelReturn<QelBody> QelModeler::CreateSheetBodyFromCurves(const QelList<QelCurve>& outer,
                                                         const QelList<QelList<QelCurve>>& inners) {
    return qel::CreateSheetBodyFromCurves(outer, inners);
}
