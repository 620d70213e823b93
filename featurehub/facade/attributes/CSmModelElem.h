// Feature element lists: for each host entity a feature object stands for, the matching entity of the solid
// model and a data record of the list's kind, in the order they were added, with an index that finds the first
// record of a host entity. Copies share the records; each record's data is freed once, when the last list
// holding it goes.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "featurehub/facade/common/CSmError.h"
#include "featurehub/facade/host/SmHostTypes.h"
#include "platform/cadhost/topology/Entity.h"
#include "platform/qel/QelEntity.h"
#include "platform/text/WStr.h"

class CSmFeature;

// The record of an analysed face; it begins with four 32-bit integers, the rest belongs to the feature kinds.
struct AnalyzerData {
    std::int32_t value[4] = {0, 0, 0, 0};
    std::int32_t reserved[12] = {};
};

template <class T, int N> class CSmModelElem {
public:
    struct Record {
        std::unique_ptr<T> data;
        SWEntityPtr entity; // the entity's safe entity when the host gives one, else the entity itself
        int first = -1;     // -1 for the first record of its host entity, else the position of that record
        QelEntity model;
    };

    CSmModelElem() = default;
    CSmModelElem(const CSmModelElem&) = default;
    CSmModelElem& operator=(const CSmModelElem&) = default;
    virtual ~CSmModelElem() = default;

    void SetSmFeature(CSmFeature* feature) { m_feature = feature; }
    CSmFeature* GetSmFeature() const { return m_feature; }

    // Appends a record; the list takes the data. The index is keyed by the host entity as passed in.
    bool AddElem(const SWEntityPtr& entity, QelEntity model, T* data) {
        auto record = std::make_shared<Record>();
        record->data.reset(data);
        record->model = model;
        record->entity = entity;
        if (entity) {
            const auto safe = entity->safeEntity();
            if (safe.ok() && safe.value)
                record->entity = safe.value;
        }
        const auto it = m_index.find(entity.get());
        const int position = static_cast<int>(m_records.size());
        if (it == m_index.end())
            m_index.emplace(entity.get(), position);
        else
            record->first = it->second;
        m_records.push_back(std::move(record));
        return true;
    }
    // Removes every record of the host entity; false when it has none.
    bool DelElem(const SWEntityPtr& entity) {
        if (m_index.find(entity.get()) == m_index.end())
            return false;
        std::deque<std::shared_ptr<Record>> kept;
        for (const auto& r : m_records)
            if (r->entity != entity && !(r->first >= 0 && m_records[r->first]->entity == entity))
                kept.push_back(r);
        m_records.clear();
        m_index.clear();
        for (const auto& r : kept) {
            // Rebuild positions and the index in the new order.
            const auto it = m_index.find(r->entity.get());
            const int position = static_cast<int>(m_records.size());
            r->first = it == m_index.end() ? -1 : it->second;
            if (it == m_index.end())
                m_index.emplace(r->entity.get(), position);
            m_records.push_back(r);
        }
        return true;
    }
    // Every record in order; false when the callback stopped the walk.
    bool ForEach(int operation, void* value) {
        for (const auto& r : m_records)
            if (!ForEachFunc(operation, r->entity.get(), r->model, r->data.get(), value))
                return false;
        return true;
    }
    // Only the first record of each host entity.
    bool ForEachNoDup(int operation, void* value) {
        for (const auto& r : m_records)
            if (r->first == -1 && !ForEachFunc(operation, r->entity.get(), r->model, r->data.get(), value))
                return false;
        return true;
    }
    // The number of distinct host entities.
    int GetElemNum() const {
        int n = 0;
        for (const auto& r : m_records)
            n += r->first == -1 ? 1 : 0;
        return n;
    }
    Record* operator[](int index) const {
        return index >= 0 && index < static_cast<int>(m_records.size()) ? m_records[index].get() : nullptr;
    }
    int GetRecordCount() const { return static_cast<int>(m_records.size()); }

    // The per-record step of a walk; the default does nothing and goes on.
    virtual bool ForEachFunc(int /*operation*/, SWEntity* /*entity*/, QelEntity /*model*/, T* /*data*/,
                             void* /*value*/) {
        return true;
    }

private:
    CSmFeature* m_feature = nullptr;
    std::deque<std::shared_ptr<Record>> m_records;
    std::map<SWEntity*, int> m_index;
};

// The face-set list of analysed features.
class CSmFaceSetElem : public CSmModelElem<AnalyzerData, 1> {
public:
    ~CSmFaceSetElem() override = default;
    // A new zero-filled record with its first four integers set; the name is not used.
    void AddElement(const SWEntityPtr& entity, QelEntity model, int v1, int v2, int v3, int v4, zrl::WStr& /*name*/) {
        auto* data = new (std::nothrow) AnalyzerData();
        if (!data)
            throw CSmError(0, kMessageNoMemory);
        data->value[0] = v1;
        data->value[1] = v2;
        data->value[2] = v3;
        data->value[3] = v4;
        (void)AddElem(entity, model, data); // appending always succeeds
    }

private:
    static constexpr int kMessageNoMemory = 5; // "Failed to secure memory space."
};
