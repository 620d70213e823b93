// Body groups: membership, lists, duplication and the group box.
#include "platform/qel/QelBodyGroup.h"

#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/internal/QelSession.h"
#include "platform/qel/internal/QelShapeUtil.h"
#include "platform/qel/internal/QelTopology.h"

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <algorithm>

using namespace qel::internal;

namespace {

template <class Handle, class Member>
QelReturnStatus listOfBodies(const GroupRec* g, Member member, QelList<Handle>& out) {
    if (g == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    out.clear();
    for (const int b : g->bodies) {
        if (const BodyRec* body = FindBody(b)) {
            for (const int t : body->*member) {
                out.emplace_back(t);
            }
        }
    }
    return {};
}

} // namespace

bool QelBodyGroup::IsValid() const {
    return IsValidOfType(qel::kEntityBodyGroup);
}

int QelBodyGroup::GetId() const {
    return IsValid() ? GetTag() : 0;
}

bool QelBodyGroup::IsEmpty() const {
    const GroupRec* g = FindGroup(GetTag());
    return g == nullptr || g->bodies.empty();
}

QelReturnStatus QelBodyGroup::GetAllBodies(QelList<QelBody>& bodies) const {
    const GroupRec* g = FindGroup(GetTag());
    if (g == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    AssignTags(g->bodies, bodies);
    return {};
}

QelReturnStatus QelBodyGroup::GetAllFaces(QelList<QelFace>& faces) const {
    return listOfBodies(FindGroup(GetTag()), &BodyRec::faces, faces);
}

QelReturnStatus QelBodyGroup::GetAllEdges(QelList<QelEdge>& edges) const {
    return listOfBodies(FindGroup(GetTag()), &BodyRec::edges, edges);
}

QelReturnStatus QelBodyGroup::GetAllFrames(QelList<QelFrame>& frames) const {
    const GroupRec* g = FindGroup(GetTag());
    const ModelRec* m = g != nullptr ? FindModel(g->modelTag) : nullptr;
    if (m == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    frames.clear();
    for (const int f : m->frames) {
        const FrameRec* fr = FindFrame(f);
        if (fr != nullptr && fr->groupTag == g->tag) {
            frames.emplace_back(f);
        }
    }
    return {};
}

QelReturnStatus QelBodyGroup::AddBody(const QelBody& body) const {
    GroupRec* g = FindGroup(GetTag());
    BodyRec* b = FindBody(body.GetTag());
    if (g == nullptr || b == nullptr || b->modelTag != g->modelTag) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    if (b->groupTag == g->tag) {
        return {};
    }
    if (GroupRec* old = FindGroup(b->groupTag)) {
        std::erase(old->bodies, b->tag);
    }
    g->bodies.push_back(b->tag);
    b->groupTag = g->tag;
    return {};
}

QelReturnStatus QelBodyGroup::AddBodies(const QelList<QelBody>& bodies) const {
    for (const QelBody& b : bodies) {
        const QelReturnStatus st = AddBody(b);
        if (!st.Ok()) {
            return st;
        }
    }
    return {};
}

QelReturnStatus QelBodyGroup::RemoveBody(const QelBody& body) const {
    GroupRec* g = FindGroup(GetTag());
    BodyRec* b = FindBody(body.GetTag());
    if (g == nullptr || b == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    if (b->groupTag != g->tag) {
        return QelReturnStatus::Failure(qel::kErrorNotFound);
    }
    std::erase(g->bodies, b->tag);
    b->groupTag = 0;
    return {};
}

QelReturnStatus QelBodyGroup::ClearAllBodies() const {
    GroupRec* g = FindGroup(GetTag());
    if (g == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    for (const int b : g->bodies) {
        if (BodyRec* rec = FindBody(b)) {
            rec->groupTag = 0;
        }
    }
    g->bodies.clear();
    return {};
}

QelReturnStatus QelBodyGroup::DuplicateBody(const QelBody& body, const QelBodyGroup& target,
                                            QelList<QelBody>& copies) const {
    return Guarded([&]() -> QelReturnStatus {
        const GroupRec* g = FindGroup(GetTag());
        const GroupRec* t = FindGroup(target.GetTag());
        ModelRec* m = t != nullptr ? FindModel(t->modelTag) : nullptr;
        if (g == nullptr || m == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        std::vector<int> sources;
        if (body.GetTag() == 0) {
            sources = g->bodies;
        } else if (FindBody(body.GetTag()) != nullptr) {
            sources.push_back(body.GetTag());
        } else {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        Session& s = *CurrentSession();
        copies.clear();
        for (const int src : sources) {
            // The copy takes the source's topology over instead of working it out again.
            const BodyRec* to = CloneBody(s, *FindBody(src), *m, t->tag);
            copies.emplace_back(to->tag);
        }
        return {};
    });
}

QelReturnStatus QelBodyGroup::GetBoundBox(QelBox& box) const {
    return Guarded([&]() -> QelReturnStatus {
        const GroupRec* g = FindGroup(GetTag());
        if (g == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        if (g->bodies.empty()) {
            return QelReturnStatus::Failure(qel::kErrorNotFound);
        }
        BRep_Builder builder;
        TopoDS_Compound all;
        builder.MakeCompound(all);
        for (const int b : g->bodies) {
            builder.Add(all, BodyAt(b).shape);
        }
        return TightBox(all, box);
    });
}

QelReturnStatus QelBodyGroup::TransformBodies(const QelFrame& from, const QelFrame& to, const QelBody& body) const {
    return Guarded([&]() -> QelReturnStatus {
        GroupRec* g = FindGroup(GetTag());
        const FrameRec* f = FindFrame(from.GetTag());
        const FrameRec* t = FindFrame(to.GetTag());
        if (g == nullptr || f == nullptr || t == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        std::vector<int> moved = g->bodies;
        const bool all = body.GetTag() == 0;
        if (!all) {
            if (std::find(g->bodies.begin(), g->bodies.end(), body.GetTag()) == g->bodies.end()) {
                return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
            }
            moved = {body.GetTag()};
        }
        const gp_Trsf move = FramePlacement(*t).Multiplied(FramePlacement(*f).Inverted());
        Session& s = *CurrentSession();
        for (const int b : moved) {
            MoveBody(s, BodyAt(b), move);
        }
        if (all) {
            const ModelRec* m = FindModel(g->modelTag);
            for (const int frame : m != nullptr ? m->frames : std::vector<int>()) {
                FrameRec* rec = FindFrame(frame);
                if (rec != nullptr && rec->groupTag == g->tag && frame != f->tag && frame != t->tag) {
                    rec->axes.Transform(move);
                }
            }
        }
        return {};
    });
}
