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

class ZRL_EXPORT CSmSWSketch : public CSmSWPersistentRefID {
public:
    using CSmSWPersistentRefID::CSmSWPersistentRefID;
    bool GetSketch(ISketchPtr* sketch) const;
    ISketchPtr operator->() const;
    // True when the two ids resolve to different sketches; two unresolvable ids count as the same sketch.
    bool operator!=(const CSmSWSketch& other) const;
};
