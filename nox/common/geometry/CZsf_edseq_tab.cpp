#include "nox/common/geometry/CZsf_edseq_tab.h"

// ---- one sequence

void CZsf_edseq::Set(const std::vector<CZsf_Edge*>& chain) {
    for (const CZsf_Edge* element : chain) {
        edges.push_back(std::make_unique<CZsf_Edge>(*element));
    }
}

std::vector<CZsf_Edge*> CZsf_edseq::Elements() const {
    std::vector<CZsf_Edge*> list;
    for (const std::unique_ptr<CZsf_Edge>& edge : edges) {
        list.push_back(edge.get());
    }
    return list;
}

bool CZsf_edseq::ExtractEdgeSeq(QelList<QelEdgeVertex>& pairs) const {
    if (edges.empty()) {
        return false;
    }
    const std::size_t first = pairs.size();
    for (const std::unique_ptr<CZsf_Edge>& edge : edges) {
        pairs.emplace_back(edge->GetEdge(), QelVertex());
    }
    const std::size_t count = edges.size();
    std::vector<QelVertex> starts(count);
    std::vector<QelVertex> ends(count);
    for (std::size_t i = 0; i < count; ++i) {
        edges[i]->GetStartEndVertex(starts[i], ends[i]);
    }
    if (count == 1) {
        pairs[first].vertex = ends[0];
        return true;
    }
    auto touchesNext = [&](const QelVertex& vertex, std::size_t next) {
        return vertex == starts[next] || vertex == ends[next];
    };
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (touchesNext(starts[i], i + 1)) {
            pairs[first + i].vertex = starts[i];
        } else if (touchesNext(ends[i], i + 1)) {
            pairs[first + i].vertex = ends[i];
        }
    }
    const std::size_t last = count - 1;
    const QelVertex before = pairs[first + last - 1].vertex;
    if (starts[last] == before) {
        pairs[first + last].vertex = ends[last];
    } else if (ends[last] == before) {
        pairs[first + last].vertex = starts[last];
    }
    return true;
}

// ---- the table

void CZsf_edseq_tab::Add(const std::vector<CZsf_Edge*>& chain) {
    auto sequence = std::make_unique<CZsf_edseq>();
    sequence->Set(chain);
    sequences.push_back(std::move(sequence));
}

void CZsf_edseq_tab::Add(const CZsf_edseq& sequence) {
    Add(sequence.Elements());
}

CZsf_edseq* CZsf_edseq_tab::operator[](int position) const {
    if (sequences.empty() || position >= size()) {
        return nullptr;
    }
    return sequences[position < 0 ? 0 : static_cast<std::size_t>(position)].get();
}

bool CZsf_edseq_tab::ExtractEdseqTab(QelList<QelList<QelEdge>>& table) const {
    for (const std::unique_ptr<CZsf_edseq>& sequence : sequences) {
        QelList<QelEdgeVertex> pairs;
        if (!sequence->ExtractEdgeSeq(pairs)) {
            return false;
        }
        QelList<QelEdge> edges;
        for (const QelEdgeVertex& pair : pairs) {
            edges.push_back(pair.GetEdge());
        }
        table.push_back(edges);
    }
    return true;
}

std::int32_t zjx_getedseqtb_edgeEnum(const QelList<QelEdge>& edges, QelList<QelList<QelEdge>>& table) {
    CZsf_EdgeEnum enumeration;
    CZsf_edseq_tab sequences;
    if (!enumeration.Set(edges) || !enumeration.GetEdgeSeqTabByVertex(sequences)) {
        return -1;
    }
    return sequences.ExtractEdseqTab(table) ? 0 : -1;
}
