// SJxAutDimRow: what the layouts of TB_AUTDIM share over their record `Rec`: reading and writing the row,
// and, in the records that carry them, the four hole-dimension fields, which are no columns of the table
// (they are held in TB_SRVPAC): reading gives 0 and their editors change nothing.
#pragma once

#include "datastore/core/SJxOptionRow.h"

#include <cstdint>

// The hole-dimension fields of the records that carry them: a flag, a flag (absolute coordinates), the base
// position (0 upper side, 1 lower side), the horizontal dimension (0 left, 1 right, 2 both).
#define ZRL_AUTDIM_HOLE_FIELDS                                                                                         \
    int HoleDimension;                                                                                                 \
    int HoleAbsCoord;                                                                                                  \
    std::int16_t HoleBasePosition;                                                                                     \
    std::int16_t HoleHorizontalDim;

template <class Rec> class ZRL_EXPORT SJxAutDimRow : public SJxOptionRow<Rec> {
    static constexpr bool kHasHoles = requires(Rec r) { r.HoleDimension; };

public:
    // The columns of the layout by the reading rules, the hole-dimension fields 0; 1.
    LONG32 GetRecord(Rec& record) const {
        this->ReadRecord(record);
        if constexpr (kHasHoles) {
            record.HoleDimension = record.HoleAbsCoord = 0;
            record.HoleBasePosition = record.HoleHorizontalDim = 0;
        }
        return 1;
    }

    LONG32 GetHoleDimension(int& value) const requires kHasHoles {
        value = 0;
        return 1;
    }
    LONG32 EditHoleDimension(const int& /*value*/) requires kHasHoles { return 1; }
    LONG32 GetHoleAbsCoord(int& value) const requires kHasHoles {
        value = 0;
        return 1;
    }
    LONG32 EditHoleAbsCoord(const int& /*value*/) requires kHasHoles { return 1; }
    LONG32 GetHoleBasePosition(std::int16_t& value) const requires kHasHoles {
        value = 0;
        return 1;
    }
    LONG32 EditHoleBasePosition(const std::int16_t& /*value*/) requires kHasHoles { return 1; }
    LONG32 GetHoleHorizontalDim(std::int16_t& value) const requires kHasHoles {
        value = 0;
        return 1;
    }
    LONG32 EditHoleHorizontalDim(const std::int16_t& /*value*/) requires kHasHoles { return 1; }

protected:
    explicit SJxAutDimRow(const zrl::db::TableDef& table) : SJxOptionRow<Rec>(table) {}
};
