#include "nox/unfold/groups/ZfFlatPairRegistry.h"

#include <algorithm>

namespace {

// The two registries of the process.
struct Registries {
    QelList<zf_ucrpf_edge_pair> edges;
    QelList<zf_ucrpf_vertex_pair> vertices;
};

Registries& Store() {
    static Registries registries;
    return registries;
}

} // namespace

int zf_ucrpf_add_edge_pair(const QelEdge& edge3d, const QelEdge& flatEdge) {
    QelList<zf_ucrpf_edge_pair>& edges = Store().edges;
    const bool taken = std::any_of(edges.begin(), edges.end(), [&](const zf_ucrpf_edge_pair& pair) {
        return pair.first == edge3d || pair.second == flatEdge;
    });
    if (taken) {
        return -1;
    }
    edges.push_back({edge3d, flatEdge});
    return 3;
}

int zf_ucrpf_add_vertex_pair(const QelVertex& vertex3d, const QelVertex& flatVertex) {
    Store().vertices.push_back({vertex3d, flatVertex});
    return 3;
}

int zf_ucrpf_copy_edge_pairs(QelList<zf_ucrpf_edge_pair>& pairs) {
    pairs = Store().edges;
    return 0;
}

int zf_ucrpf_copy_vertex_pairs(QelList<zf_ucrpf_vertex_pair>& pairs) {
    pairs = Store().vertices;
    return 0;
}

int zf_ucrpf_get_edge_pair(const QelEdge& edge3d, QelEdge& flatEdge) {
    for (const zf_ucrpf_edge_pair& pair : Store().edges) {
        if (pair.first == edge3d) {
            flatEdge = pair.second;
            return 0;
        }
    }
    return 4;
}

int zf_ucrpf_get_vertex_pair(const QelVertex& vertex3d, QelVertex& flatVertex) {
    for (const zf_ucrpf_vertex_pair& pair : Store().vertices) {
        if (pair.first == vertex3d) {
            flatVertex = pair.second;
            return 0;
        }
    }
    return -1;
}

int zf_ucrpf_edge_pair_count() {
    return static_cast<int>(Store().edges.size());
}

int zf_ucrpf_vertex_pair_count() {
    return static_cast<int>(Store().vertices.size());
}

void zf_ucrpf_clear_pairs() {
    Store().edges.clear();
    Store().vertices.clear();
}
