// What faces an analysed face across the sheet: the entity on the other side, and the entities recorded against
// the face's edges. Every analysed face record (CNox_Loop) is one.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelList.h"

#include <map>

class ZRL_EXPORT CNox_BackSideEntity {
public:
    CNox_BackSideEntity() = default;
    virtual void SetEntity(const QelEntity& entity) {
        backSide_ = entity;
        hasEntity_ = true;
    }
    virtual ~CNox_BackSideEntity() = default;

    bool IsSet() const { return hasEntity_; }
    // False (out unchanged) when no entity is set.
    bool GetEntity(QelEntity& out) const {
        if (!hasEntity_) {
            return false;
        }
        out = backSide_;
        return true;
    }
    // Recorded after any earlier entities of the same edge.
    void AddEdge(const QelEdge& edge, const QelEntity& entity) { edgeMap_.emplace(edge.GetTag(), entity); }
    // Appends the entities recorded for exactly this edge, in the order they were recorded; false when none.
    bool GetEntitiesOfEdge(const QelEdge& edge, QelList<QelEntity>& out) const {
        const auto [first, last] = edgeMap_.equal_range(edge.GetTag());
        for (auto at = first; at != last; ++at) {
            out.push_back(at->second);
        }
        return first != last;
    }

private:
    std::multimap<int, QelEntity> edgeMap_;
    bool hasEntity_ = false;
    QelEntity backSide_;
};
