// Soundness of bodies: the kernel's analysis of the shape and the wrapper's own invariants; the stage switch.
#include "platform/qel/QelCheck.h"

#include "platform/qel/internal/QelSession.h"
#include "platform/qel/internal/QelTopology.h"

#include <BRepCheck.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Result.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <unordered_map>

using namespace qel::internal;

namespace {

using Findings = QelList<std::string>;

const char* kindName(TopAbs_ShapeEnum type) {
    switch (type) {
    case TopAbs_VERTEX:
        return "vertex";
    case TopAbs_EDGE:
        return "edge";
    case TopAbs_WIRE:
        return "wire";
    case TopAbs_FACE:
        return "face";
    case TopAbs_SHELL:
        return "shell";
    case TopAbs_SOLID:
        return "solid";
    default:
        return "shape";
    }
}

// Names the kernel entities of a body in findings: by the tag callers know them by, else by kind and place in
// the shape (seams, degenerated edges, wires and shells have no tag).
class Namer {
public:
    explicit Namer(const BodyRec& body) : shape_(body.shape) {
        for (const int t : body.faces) {
            if (const FaceRec* f = FindFace(t)) {
                tags_.emplace(f->face.TShape().get(), t);
            }
        }
        for (const int t : body.edges) {
            if (const EdgeRec* e = FindEdge(t)) {
                tags_.emplace(e->edge.TShape().get(), t);
            }
        }
        for (const int t : body.vertices) {
            if (const VertexRec* v = FindVertex(t)) {
                tags_.emplace(v->vertex.TShape().get(), t);
            }
        }
    }

    std::string operator()(const TopoDS_Shape& s) const {
        const std::string kind = kindName(s.ShapeType());
        const auto it = tags_.find(s.TShape().get());
        if (it != tags_.end()) {
            return kind + " " + std::to_string(it->second);
        }
        TopTools_IndexedMapOfShape all;
        TopExp::MapShapes(shape_, s.ShapeType(), all);
        const int index = all.FindIndex(s);
        return index > 0 ? kind + " #" + std::to_string(index) + " (untagged)" : kind + " (not in the body)";
    }

private:
    TopoDS_Shape shape_;
    std::unordered_map<const void*, int> tags_;
};

// "BRepCheck_NoCurveOnSurface" -> "no curve on surface".
std::string statusText(BRepCheck_Status status) {
    std::ostringstream raw;
    BRepCheck::Print(status, raw);
    std::string name = raw.str();
    const std::string prefix = "BRepCheck_";
    if (name.rfind(prefix, 0) == 0) {
        name.erase(0, prefix.size());
    }
    std::string words;
    for (const char c : name) {
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            continue;
        }
        if (std::isupper(static_cast<unsigned char>(c)) != 0) {
            if (!words.empty()) {
                words += ' ';
            }
            words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            words += c;
        }
    }
    return words;
}

// The kernel's own analysis: one finding per faulty entity and fault (in the context of another entity where the
// kernel says so). A sheet may fall into pieces (a face deleted across it): its shell is then not connected,
// which the kernel reports and the wrapper allows.
void kernelFindings(const TopoDS_Shape& shape, int bodyType, const Namer& name, Findings& out) {
    const BRepCheck_Analyzer analyzer(shape);
    if (analyzer.IsValid()) {
        return;
    }
    const auto allowed = [bodyType](const TopoDS_Shape& sub, BRepCheck_Status status) {
        return status == BRepCheck_NoError ||
               (bodyType == qel::kBodySheet && sub.ShapeType() == TopAbs_SHELL && status == BRepCheck_NotConnected);
    };
    const std::size_t before = out.size();
    bool passedOver = false;
    for (const TopAbs_ShapeEnum type :
         {TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE, TopAbs_WIRE, TopAbs_EDGE, TopAbs_VERTEX}) {
        TopTools_IndexedMapOfShape subs;
        TopExp::MapShapes(shape, type, subs);
        for (int i = 1; i <= subs.Extent(); ++i) {
            // An entity's faults in the context of another (an edge in a face) are kept with the entity, and
            // the entity itself may pass: read every result.
            const TopoDS_Shape& sub = subs(i);
            const Handle(BRepCheck_Result)& result = analyzer.Result(sub);
            if (result.IsNull()) {
                continue;
            }
            std::set<std::string> faults;
            for (const BRepCheck_Status status : result->Status()) {
                if (!allowed(sub, status)) {
                    faults.insert(statusText(status));
                }
                passedOver = passedOver || status != BRepCheck_NoError;
            }
            for (result->InitContextIterator(); result->MoreShapeInContext(); result->NextShapeInContext()) {
                for (const BRepCheck_Status status : result->StatusOnShape()) {
                    if (!allowed(sub, status)) {
                        faults.insert(statusText(status) + " in " + name(result->ContextualShape()));
                    }
                    passedOver = passedOver || status != BRepCheck_NoError;
                }
            }
            for (const std::string& fault : faults) {
                out.push_back(name(sub) + ": " + fault);
            }
        }
    }
    if (out.size() == before && !passedOver) {
        out.push_back("the kernel finds the shape invalid");
    }
}

// Every wire of every face runs end to end through all its edges and closes; every face has a wire.
void wireFindings(const TopoDS_Shape& shape, const Namer& name, Findings& out) {
    for (TopExp_Explorer fx(shape, TopAbs_FACE); fx.More(); fx.Next()) {
        const TopoDS_Face face = TopoDS::Face(fx.Current());
        int wires = 0;
        for (TopoDS_Iterator it(face); it.More(); it.Next()) {
            if (it.Value().ShapeType() != TopAbs_WIRE) {
                continue;
            }
            ++wires;
            const TopoDS_Wire wire = TopoDS::Wire(it.Value());
            int edges = 0;
            for (TopoDS_Iterator e(wire); e.More(); e.Next()) {
                ++edges;
            }
            int walked = 0;
            TopoDS_Vertex first, last;
            bool broken = false;
            for (BRepTools_WireExplorer wx(wire, face); wx.More(); wx.Next()) {
                const TopoDS_Edge& edge = wx.Current();
                const TopoDS_Vertex start = TopExp::FirstVertex(edge, true);
                const TopoDS_Vertex end = TopExp::LastVertex(edge, true);
                if (start.IsNull() || end.IsNull()) {
                    out.push_back(name(edge) + ": an end without a vertex in a wire of " + name(face));
                    broken = true;
                    break;
                }
                if (walked == 0) {
                    first = start;
                } else if (!start.IsSame(last)) {
                    broken = true;
                }
                last = end;
                ++walked;
            }
            if (!broken && walked > 0 && !last.IsSame(first)) {
                broken = true;
            }
            if (broken || walked != edges) {
                out.push_back("a wire of " + name(face) + " does not close: it runs through " + std::to_string(walked) +
                              " of its " + std::to_string(edges) + " edges" + (broken ? ", with a gap" : ""));
            }
        }
        if (wires == 0) {
            out.push_back(name(face) + ": no boundary");
        }
    }
}

// In a solid every edge but a degenerated one has exactly two face sides (a seam is two sides of its face); in a
// sheet, at most two.
void sideFindings(const TopoDS_Shape& shape, int bodyType, const Namer& name, Findings& out) {
    if (bodyType != qel::kBodySolid && bodyType != qel::kBodySheet) {
        return;
    }
    std::unordered_map<const void*, int> sides;
    TopTools_IndexedMapOfShape edges;
    for (TopExp_Explorer fx(shape, TopAbs_FACE); fx.More(); fx.Next()) {
        for (TopExp_Explorer ex(fx.Current(), TopAbs_EDGE); ex.More(); ex.Next()) {
            ++sides[ex.Current().TShape().get()];
            edges.Add(ex.Current());
        }
    }
    for (int i = 1; i <= edges.Extent(); ++i) {
        const TopoDS_Edge edge = TopoDS::Edge(edges(i));
        if (BRep_Tool::Degenerated(edge)) {
            continue;
        }
        const int n = sides[edge.TShape().get()];
        if ((bodyType == qel::kBodySolid && n != 2) || n > 2) {
            out.push_back(name(edge) + ": " + std::to_string(n) + (n == 1 ? " face side" : " face sides") +
                          (bodyType == qel::kBodySolid ? " in a solid" : " in a sheet"));
        }
    }
}

// The body's records: one tag per entity, no tag twice, each naming a live entity of this body whose kernel
// entity the shape still holds, every face of the shape with its record.
void recordFindings(const BodyRec& body, Findings& out) {
    TopTools_IndexedMapOfShape faces, edges, vertices;
    TopExp::MapShapes(body.shape, TopAbs_FACE, faces);
    TopExp::MapShapes(body.shape, TopAbs_EDGE, edges);
    TopExp::MapShapes(body.shape, TopAbs_VERTEX, vertices);
    std::set<int> seen;
    std::set<const void*> facesWithRecord;
    const auto check = [&](const std::vector<int>& tags, int kind, const char* what) {
        for (const int tag : tags) {
            if (!seen.insert(tag).second) {
                out.push_back(std::string(what) + " " + std::to_string(tag) + ": listed twice in the body");
                continue;
            }
            const Session* s = CurrentSession();
            const Record* r = s != nullptr ? s->Find(tag) : nullptr;
            if (r == nullptr || r->kind != kind) {
                out.push_back(std::string(what) + " " + std::to_string(tag) + ": names no " + what);
                continue;
            }
            if (static_cast<const TopoRec*>(r)->bodyTag != body.tag) {
                out.push_back(std::string(what) + " " + std::to_string(tag) + ": belongs to another body");
                continue;
            }
            bool held = true;
            if (kind == qel::kEntityFace) {
                const TopoDS_Face& f = static_cast<const FaceRec*>(r)->face;
                held = faces.Contains(f);
                facesWithRecord.insert(f.TShape().get());
            } else if (kind == qel::kEntityEdge) {
                held = edges.Contains(static_cast<const EdgeRec*>(r)->edge);
            } else if (kind == qel::kEntityVertex) {
                held = vertices.Contains(static_cast<const VertexRec*>(r)->vertex);
            }
            if (!held) {
                out.push_back(std::string(what) + " " + std::to_string(tag) + ": not in the body's shape");
            }
        }
    };
    check(body.faces, qel::kEntityFace, "face");
    check(body.loops, qel::kEntityLoop, "loop");
    check(body.coedges, qel::kEntityCoEdge, "coedge");
    check(body.edges, qel::kEntityEdge, "edge");
    check(body.vertices, qel::kEntityVertex, "vertex");
    for (int i = 1; i <= faces.Extent(); ++i) {
        if (facesWithRecord.count(faces(i).TShape().get()) == 0) {
            out.push_back("face #" + std::to_string(i) + " of the shape: no tag");
        }
    }
}

// -1 until the environment has been read, then 0 or 1; the setter overrides it.
std::atomic<int> gStageChecks{-1};

} // namespace

QelReturnStatus qel::CheckBody(const QelBody& body, QelList<std::string>& findings) {
    findings.clear();
    const QelReturnStatus status = Guarded([&]() -> QelReturnStatus {
        const BodyRec* b = FindBody(body.GetTag());
        if (b == nullptr) {
            return QelReturnStatus::Failure(kErrorInvalidHandle);
        }
        if (BodyTypeOf(b->shape) == kBodyEmpty) {
            return {}; // an empty body (its last face deleted) has nothing that could be wrong
        }
        const Namer name(*b);
        const int bodyType = BodyTypeOf(b->shape);
        recordFindings(*b, findings);
        kernelFindings(b->shape, bodyType, name, findings);
        wireFindings(b->shape, name, findings);
        sideFindings(b->shape, bodyType, name, findings);
        return findings.empty() ? QelReturnStatus() : QelReturnStatus::Failure(kErrorInvalidBody);
    });
    if (status.GetQelErrorCode() == kErrorInternal) {
        findings.push_back("the kernel failed while the body was checked");
    }
    return status;
}

bool qel::StageBodyChecksOn() {
    int on = gStageChecks.load();
    if (on < 0) {
        const char* env = std::getenv("ZRL_CHECK_BODIES");
        const int fromEnv = env != nullptr && std::string(env) == "1" ? 1 : 0;
        gStageChecks.compare_exchange_strong(on, fromEnv);
        on = gStageChecks.load();
    }
    return on == 1;
}

void qel::SetStageBodyChecks(bool on) {
    gStageChecks.store(on ? 1 : 0);
}

QelReturnStatus qel::CheckBodyAtStage(const QelBody& body, const char* stage) {
    if (!StageBodyChecksOn()) {
        return {};
    }
    QelList<std::string> findings;
    const QelReturnStatus status = CheckBody(body, findings);
    if (!status.Ok()) {
        std::ostringstream text;
        text << "body check failed at " << (stage != nullptr ? stage : "an unnamed stage") << ": body " << body.GetTag()
             << " (code " << status.GetQelErrorCode() << ")\n";
        for (const std::string& f : findings) {
            text << "  " << f << "\n";
        }
        std::cerr << text.str() << std::flush;
    }
    return status;
}
