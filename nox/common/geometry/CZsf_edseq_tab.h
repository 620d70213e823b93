// Edge sequences and tables of them, as the chain builder (CZsf_Enumration.h) fills them: each sequence owns
// copies of the chained elements in chain order and gives its edges with the vertex at which each hands over to
// the next; `zjx_getedseqtb_edgeEnum` sorts a loose list of edges into connected edge lists.
#pragma once

#include "nox/common/geometry/CZsf_Enumration.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"

#include <memory>
#include <vector>

class ZRL_EXPORT CZsf_edseq {
public:
    CZsf_edseq() = default;
    CZsf_edseq(const CZsf_edseq&) = delete;
    CZsf_edseq& operator=(const CZsf_edseq&) = delete;
    virtual ~CZsf_edseq() = default;

    // Appends a copy of each element, in list order.
    void Set(const std::vector<CZsf_Edge*>& chain);
    // Appends one pair per edge, its vertex the one shared with the next edge (for the last edge, its other end
    // than the one given to the pair before); false for an empty sequence.
    bool ExtractEdgeSeq(QelList<QelEdgeVertex>& pairs) const;
    std::vector<CZsf_Edge*> Elements() const;

private:
    std::vector<std::unique_ptr<CZsf_Edge>> edges;
};

class ZRL_EXPORT CZsf_edseq_tab {
public:
    CZsf_edseq_tab() = default;
    CZsf_edseq_tab(const CZsf_edseq_tab&) = delete;
    CZsf_edseq_tab& operator=(const CZsf_edseq_tab&) = delete;
    virtual ~CZsf_edseq_tab() = default;

    // A new sequence of copies of the chain's (or sequence's) elements.
    void Add(const std::vector<CZsf_Edge*>& chain);
    void Add(const CZsf_edseq& sequence);
    std::int32_t size() const { return static_cast<std::int32_t>(sequences.size()); }
    // Null at or beyond `size`; a negative position gives the first sequence.
    CZsf_edseq* operator[](int position) const;
    // Appends each sequence's edges as one list; false when a sequence gives no pairs (lists before stay).
    bool ExtractEdseqTab(QelList<QelList<QelEdge>>& table) const;

private:
    std::vector<std::unique_ptr<CZsf_edseq>> sequences;
};

// Chains the edges by shared vertices and appends the chains' edge lists; 0, or -1 on failure.
ZRL_EXPORT std::int32_t zjx_getedseqtb_edgeEnum(const QelList<QelEdge>& edges, QelList<QelList<QelEdge>>& table);
