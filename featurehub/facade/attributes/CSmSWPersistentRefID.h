// Host entities held by persistent reference: a wrapper keeps the host's id bytes with the document they
// belong to, compares ids, and gives the live object back on demand. Equality is byte equality; the document
// is not compared.
#pragma once

#include <vector>

#include "featurehub/facade/host/SmHostTypes.h"
#include "platform/base/Export.h"

namespace zrl::core {
class Archive;
}

class ZRL_EXPORT CSmSWPersistentRefID {
public:
    explicit CSmSWPersistentRefID(const IModelDoc2Ptr& document = nullptr);
    CSmSWPersistentRefID(const SWEntityPtr& object, const IModelDoc2Ptr& document);
    CSmSWPersistentRefID(const CSmSWPersistentRefID&) = default;
    CSmSWPersistentRefID& operator=(const CSmSWPersistentRefID&) = default;
    virtual ~CSmSWPersistentRefID();

    virtual bool operator==(const CSmSWPersistentRefID& other) const;
    bool operator!=(const CSmSWPersistentRefID& other) const { return !(*this == other); }
    virtual bool IsSet() const { return !m_id.empty(); }

    std::vector<unsigned char>* GetID() { return &m_id; }
    const std::vector<unsigned char>* GetID() const { return &m_id; }
    void SetID(const std::vector<unsigned char>* id);
    bool SetDispObject(const SWEntityPtr& object);
    const IModelDoc2Ptr& GetDocument() const { return m_document; }

    // Takes the given document, or the host's active one when none is given.
    void GetModelDocE(const IModelDoc2Ptr& document);
    // Fills the id from the object; true with the id unchanged when the host gives no bytes.
    bool GetIDOfDispObject(const SWEntityPtr& object);
    // The live object of the id; false for an empty id, no document, or an id the host cannot resolve.
    bool GetDispObjectOfID(SWEntityPtr& object) const;

    // The archive form: a 4-byte length, then the bytes; a length that is not positive leaves the id unchanged.
    bool Save(zrl::core::Archive& archive) const;
    bool Load(zrl::core::Archive& archive);

protected:
    std::vector<unsigned char> m_id;
    IModelDoc2Ptr m_document;
};

class ZRL_EXPORT CSmSWFace : public CSmSWPersistentRefID {
public:
    using CSmSWPersistentRefID::CSmSWPersistentRefID;
    bool GetFace(IFace2Ptr* face) const;
    IFace2Ptr operator->() const;
    // The normal of the wrapped face when it is planar, turned by the face's sense.
    bool GetNrmVector(double* normal) const;
    bool GetEdgesOfOuterLoop(std::vector<IEdgePtr>& edges) const;
    bool GetEdges(std::vector<class CSmSWEdge*>& edges) const; // the caller owns the new wrappers
    bool GetCommonEdges(const IFace2Ptr& other, std::vector<class CSmSWEdge*>& edges) const;
};

class ZRL_EXPORT CSmSWEdge : public CSmSWPersistentRefID {
public:
    using CSmSWPersistentRefID::CSmSWPersistentRefID;
    bool GetEdge(IEdgePtr* edge) const;
    IEdgePtr operator->() const;
    // The position of the start vertex (start true) or the end vertex.
    bool GetVertPosition(bool start, double* position) const;
};

class ZRL_EXPORT CSmSWVertex : public CSmSWPersistentRefID {
public:
    using CSmSWPersistentRefID::CSmSWPersistentRefID;
    bool GetVertex(IVertexPtr* vertex) const;
    IVertexPtr operator->() const;
};

// A segment of a sketch: compared by persistent id, or (when made with compare-by-id false) by the host's
// segment id pair and type code read from the segment.
class ZRL_EXPORT CSmSWSketchSegment : public CSmSWPersistentRefID {
public:
    explicit CSmSWSketchSegment(const IModelDoc2Ptr& document = nullptr, bool compareById = false);
    CSmSWSketchSegment(const ISketchSegmentPtr& segment, const IModelDoc2Ptr& document, bool compareById);
    using CSmSWPersistentRefID::operator==;
    virtual bool operator==(const CSmSWSketchSegment& other) const;
    ISketchSegmentPtr operator->() const;
    bool GetObjectOfID(ISketchSegmentPtr& segment) const;
    bool IsValid() const { return m_valid; }

    int m_segmentId[2] = {0, 0};
    int m_type = 0;
    bool m_valid = false;
    ISketchPtr m_sketch;
    bool m_compareById = false;
};

// A point of a sketch: compared by the host's point id pair.
class ZRL_EXPORT CSmSWSketchPoint : public CSmSWPersistentRefID {
public:
    explicit CSmSWSketchPoint(const IModelDoc2Ptr& document = nullptr);
    CSmSWSketchPoint(const ISketchPointPtr& point, const IModelDoc2Ptr& document);
    using CSmSWPersistentRefID::operator==;
    virtual bool operator==(const CSmSWSketchPoint& other) const;
    ISketchPointPtr operator->() const;
    bool GetObjectOfID(ISketchPointPtr& point) const;
    bool IsValid() const { return m_valid; }

    int m_pointId[2] = {0, 0};
    bool m_valid = false;
    ISketchPtr m_sketch;
};

class ZRL_EXPORT CSmSWSketch : public CSmSWPersistentRefID {
public:
    using CSmSWPersistentRefID::CSmSWPersistentRefID;
    bool GetSketch(ISketchPtr* sketch) const;
    ISketchPtr operator->() const;
    // True when the two ids resolve to different sketches; two unresolvable ids count as the same sketch.
    bool operator!=(const CSmSWSketch& other) const;

    // Registers a segment or point of the wrapped sketch once; an empty wrapper takes the sketch of the first
    // one. False without a document, for an item of another sketch, or when its sketch cannot be read.
    bool RegistSegment(const ISketchSegmentPtr& segment);
    bool RegistSegment(const ISketchPointPtr& point);
    bool IsRegistSegment(const ISketchSegmentPtr& segment) const;
    bool IsRegistSegment(const ISketchPointPtr& point) const;
    // Forgets the registered segments; the points stay.
    void ClearSegment() { m_segments.clear(); }
    // Deletes the registered segments and points from the host sketch.
    bool DeleteSegments(bool related);
    const std::vector<std::shared_ptr<CSmSWSketchSegment>>& Segments() const { return m_segments; }
    const std::vector<std::shared_ptr<CSmSWSketchPoint>>& Points() const { return m_points; }

private:
    template <class Item, class Handle> bool regist(const Handle& item, std::vector<std::shared_ptr<Item>>& list);
    // Copies share the registered entries; each is freed once.
    std::vector<std::shared_ptr<CSmSWSketchSegment>> m_segments;
    std::vector<std::shared_ptr<CSmSWSketchPoint>> m_points;
};
