// The engine's chain builder: curves and edges wrapped as elements (`CZsf_Curve`, `CZsf_Edge`), collected in an
// owning enumeration (`CZsf_Enumration`, as `CZsf_CurveEnum` and `CZsf_EdgeEnum`) and chained end to end by one
// algorithm (`CZsf_GetSequencList`) whose keys come from a strategy: curves by end positions into a table of curve
// lists (`CGetCurveseqTab`), edges by end vertices (`CGetEdgeSeqTabByVertex`) or by the end positions of their
// curves (`CGetEdgeSeqTabByCurve`) into an edge-sequence table (CZsf_edseq_tab.h). `CZsf_CurveEnum` also orients
// curve sequences and tables of them so that each ends where the next begins.
//
// Every element owns its own curve, a free curve of the model deleted with the element; a copy of an element owns
// a copy of the curve.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"

#include <deque>
#include <memory>
#include <vector>

class CZsf_edseq_tab;

class ZRL_EXPORT CZsf_Curve {
public:
    CZsf_Curve() = default;
    // Owns a copy of the curve.
    explicit CZsf_Curve(const QelCurve& source);
    CZsf_Curve(const CZsf_Curve& other);
    CZsf_Curve& operator=(const CZsf_Curve& other);
    // Deletes the owned curve from the model.
    virtual ~CZsf_Curve();

    // Deletes the owned curve and owns a copy of the given one.
    void operator()(const QelCurve& source);
    // A new copy of the owned curve, for the caller to delete.
    void GetCurve(QelCurve& copy) const;
    // Owns the edge's curve in the current frame; with an output, the output gets that curve (the caller's) and
    // the element owns a copy. True.
    bool GetCurve(const QelEdge& edge, QelCurve* out = nullptr);
    // The owned curve itself (still the element's).
    const QelCurve& Curve() const { return curve; }
    void GetStartEndPoint(QelPosition& start, QelPosition& end) const;
    // The unit vector from the start to the end position.
    void GetStartEndPointVector(QelUnitVector& direction) const;
    // The owned curve projected onto the plane, for the caller to delete; false (output untouched) on failure.
    bool ProjectionPlane(const QelPlane& plane, QelCurve& projection) const;

protected:
    void Own(const QelCurve& owned);

private:
    QelCurve curve;
};

class ZRL_EXPORT CZsf_Edge : public CZsf_Curve {
public:
    CZsf_Edge() = default;
    // Keeps the edge and owns its curve in the current frame.
    explicit CZsf_Edge(const QelEdge& source);

    QelEdge GetEdge() const { return edge; }
    bool GetStartEndVertex(QelVertex& start, QelVertex& end) const;

private:
    QelEdge edge;
};

template <class T> class CZsf_Enumration {
public:
    CZsf_Enumration() = default;
    CZsf_Enumration(const CZsf_Enumration&) = delete;
    CZsf_Enumration& operator=(const CZsf_Enumration&) = delete;
    virtual ~CZsf_Enumration() = default;

    // Appends a copy of the element (with its own copy of the curve); true.
    virtual bool Add(const T& element) {
        elements.push_back(std::make_unique<T>(element));
        return true;
    }
    int size() const { return static_cast<int>(elements.size()); }
    // Null when the position is not below `size`.
    T* operator[](int position) const {
        return position >= 0 && position < size() ? elements[static_cast<std::size_t>(position)].get() : nullptr;
    }
    // The elements, still owned by the enumeration.
    std::vector<T*> Elements() const {
        std::vector<T*> list;
        for (const std::unique_ptr<T>& element : elements) {
            list.push_back(element.get());
        }
        return list;
    }

protected:
    std::vector<std::unique_ptr<T>> elements;
};

// The chaining of elements by keys. The chain handed to `AddSeqToTable` lists elements still owned elsewhere.
template <class T, class Table, class Key> class CZsf_GetSequencList {
public:
    virtual ~CZsf_GetSequencList() = default;

    virtual bool GetStartEndKey(const T&, Key&, Key&) const { return true; }
    virtual void AddSeqToTable(const std::vector<T*>&, Table&) const {}
    virtual bool IsSameKey(const Key&, const Key&) const { return true; }

    // Chains the elements: each chain grows from its seed (the first element left) at the front from the seed's
    // start key, then at the back from its end key, taking the first element of the pool whose start or end key
    // matches; the elements are not reversed. True.
    bool GetSequenceTable(const std::vector<T*>& elements, Table& table) const {
        std::deque<T*> pool(elements.begin(), elements.end());
        while (!pool.empty()) {
            std::deque<T*> chain{pool.front()};
            pool.pop_front();
            Key start{};
            Key end{};
            GetStartEndKey(*chain.front(), start, end);
            ExtendSequence(start, pool, chain, true);
            ExtendSequence(end, pool, chain, false);
            AddSeqToTable(std::vector<T*>(chain.begin(), chain.end()), table);
        }
        return true;
    }

    // Grows the chain at one side from the free key until no element of the pool matches it.
    void ExtendSequence(Key key, std::deque<T*>& pool, std::deque<T*>& chain, bool atFront) const {
        while (!pool.empty()) {
            auto match = pool.end();
            Key next{};
            for (auto it = pool.begin(); it != pool.end(); ++it) {
                Key start{};
                Key end{};
                GetStartEndKey(**it, start, end);
                if (IsSameKey(key, start)) {
                    next = end;
                } else if (IsSameKey(key, end)) {
                    next = start;
                } else {
                    continue;
                }
                match = it;
                break;
            }
            if (match == pool.end()) {
                return;
            }
            T* element = *match;
            pool.erase(match);
            if (atFront) {
                chain.push_front(element);
            } else {
                chain.push_back(element);
            }
            key = next;
        }
    }
};

class ZRL_EXPORT CGetCurveseqTab : public CZsf_GetSequencList<CZsf_Curve, QelList<QelList<QelCurve>>, QelPosition> {
public:
    bool GetStartEndKey(const CZsf_Curve& element, QelPosition& start, QelPosition& end) const override;
    // Copies of the chain's curves, made head to tail, as one list of the table.
    void AddSeqToTable(const std::vector<CZsf_Curve*>& chain, QelList<QelList<QelCurve>>& table) const override;
    bool IsSameKey(const QelPosition& a, const QelPosition& b) const override { return a == b; }
};

class ZRL_EXPORT CGetEdgeSeqTabByVertex : public CZsf_GetSequencList<CZsf_Edge, CZsf_edseq_tab, QelVertex> {
public:
    bool GetStartEndKey(const CZsf_Edge& element, QelVertex& start, QelVertex& end) const override;
    void AddSeqToTable(const std::vector<CZsf_Edge*>& chain, CZsf_edseq_tab& table) const override;
    // Equal live vertices: the missing vertex of a ring edge meets nothing.
    bool IsSameKey(const QelVertex& a, const QelVertex& b) const override { return a.IsValid() && a == b; }
};

class ZRL_EXPORT CGetEdgeSeqTabByCurve : public CZsf_GetSequencList<CZsf_Edge, CZsf_edseq_tab, QelPosition> {
public:
    bool GetStartEndKey(const CZsf_Edge& element, QelPosition& start, QelPosition& end) const override;
    void AddSeqToTable(const std::vector<CZsf_Edge*>& chain, CZsf_edseq_tab& table) const override;
    bool IsSameKey(const QelPosition& a, const QelPosition& b) const override { return a == b; }
};

class ZRL_EXPORT CZsf_CurveEnum : public CZsf_Enumration<CZsf_Curve> {
public:
    // How two curve sequences A and B touch.
    enum link_type {
        link_start_start = 0,
        link_end_end = 1,
        link_start_end = 2,
        link_none = 3,
        link_end_start = 4,
    };

    using CZsf_Enumration<CZsf_Curve>::Add;
    // Appends an element owning a copy of the curve; true.
    bool Add(const QelCurve& curve);
    // One element per edge, owning a copy of its curve in the current frame; true.
    bool Set(const QelList<QelEdge>& edges);
    // Appends the chains of the elements (by end positions) as new curve lists; true.
    bool GetCurvSeqTab(QelList<QelList<QelCurve>>& table) const;
    // The modeller's make-curves-sequential on a list of more than one curve; true.
    bool AdjustCvStartToEndPoint(QelList<QelCurve>& curves) const;
    // The ends of the sequence made sequential; false (outputs untouched) for two curves that do not join.
    bool GetStartEndPointOfCvseq(QelList<QelCurve>& curves, QelPosition& start, QelPosition& end) const;
    // Reverses the sequence: every curve replaced by its reverse (the old one deleted), the order turned; true.
    bool CvseqChgOrder(QelList<QelCurve>& curves) const;
    // End to start, end to end, start to start, start to end, in this order of testing.
    link_type CheckCurveSeqLink(QelList<QelCurve>& a, QelList<QelCurve>& b) const;
    // Orients the table pair by pair from the front so that each sequence ends where the next begins; the table's
    // curves are replaced by new ones. False for fewer than two sequences.
    bool AdjustCvSeqStartToEndPoint(QelList<QelList<QelCurve>>& table) const;
};

class ZRL_EXPORT CZsf_EdgeEnum : public CZsf_Enumration<CZsf_Edge> {
public:
    // One element per edge, in list order; true.
    bool Set(const QelList<QelEdge>& edges);
    // Chains by shared vertices, each chain added to the table; true.
    bool GetEdgeSeqTabByVertex(CZsf_edseq_tab& table) const;
    // Chains by equal end positions of the edges' curves; true.
    bool GetEdgeSeqTab(CZsf_edseq_tab& table) const;
    // The boundary of the face set as one closed chain of (edge, hand-over vertex) pairs appended to the list;
    // false (list unchanged) when there is no boundary or it is not one chain. The enumeration's own elements
    // are the same afterwards.
    bool GetFcsetBoundEdgeSeq(const QelList<QelFace>& faces, QelList<QelEdgeVertex>& pairs);
};
