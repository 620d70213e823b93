// Chamfers kept for the flat: the chamfer information registered on the unfold model when a chamfer face is
// filled away before unfolding (`CNoxUnfChamferInfo`, a forming description with the chamfer's data and one
// sketch curve), and the flat chamfer placed on an unfold sheet from it (`CNoxUnfChamfer`, a reference line with
// the same data). Lengths in metres, the angle in radians.
#pragma once

#include "nox/common/model/CNoxSMFormInfo.h"
#include "nox/unfold/model/CNoxUnfReferenceLine.h"
#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"
#include "platform/text/WStr.h"

#include <cstdint>

// The chamfer type as the chamfer recognition gives it; 4 until set.
using Nox_cmfr_type = std::int32_t;

namespace nox {
inline constexpr Nox_cmfr_type kDefaultChamferType = 4;
} // namespace nox

// The five values of a chamfer, as set and read together.
struct NoxChamferValues {
    double verticalDistance = 0.0;
    double horizontalDistance = 0.0;
    double angle = 0.0;
    Nox_cmfr_type type = nox::kDefaultChamferType;
    std::int32_t direction = 0;
};

class ZRL_EXPORT CNoxUnfChamferInfo : public CNoxSMFormInfo {
public:
    CNoxUnfChamferInfo() = default;
    CNoxUnfChamferInfo(const CNoxUnfChamferInfo&) = delete;
    CNoxUnfChamferInfo& operator=(const CNoxUnfChamferInfo&) = delete;

    double GetVerticalDistance() const { return values.verticalDistance; }
    double GetHorizontalDistance() const { return values.horizontalDistance; }
    double GetAngle() const { return values.angle; }
    Nox_cmfr_type GetCmfrType() const { return values.type; }
    std::int32_t GetDirection() const { return values.direction; }
    std::int32_t GetUpDownFlg() const { return upDown; }
    std::int32_t GetLineType() const { return lineType; }
    bool IsSolidLine() const { return solid; }
    void SetUpDownFlg(std::int32_t flag) { upDown = flag; }
    void SetLineType(std::int32_t type) { lineType = type; }
    void SetIsSolidLine(bool flag) { solid = flag; }
    void SetChamferData(const NoxChamferValues& data) { values = data; }
    NoxChamferValues GetChamferData() const { return values; }

private:
    NoxChamferValues values;
    std::int32_t upDown = 0;
    std::int32_t lineType = 0;
    bool solid = true;
};

class ZRL_EXPORT CNoxUnfChamfer : public CNoxUnfReferenceLine {
public:
    // Takes over the curves of the table, as a reference line does.
    CNoxUnfChamfer(CNoxUnfoldSheet* onSheet, std::int32_t upDown, const CurveSeqTable& curves, std::int32_t type,
                   bool solidLine)
        : CNoxUnfReferenceLine(onSheet, upDown, curves, type, solidLine) {}

    double GetVerticalDistance() const { return values.verticalDistance; }
    double GetHorizontalDistance() const { return values.horizontalDistance; }
    double GetAngle() const { return values.angle; }
    Nox_cmfr_type GetCmfrType() const { return values.type; }
    std::int32_t GetDirection() const { return values.direction; }
    void SetChamferData(const NoxChamferValues& data) { values = data; }
    NoxChamferValues GetChamferData() const { return values; }
    void SetSketchName(const zrl::WStr& name) { sketchName = name; }
    zrl::WStr GetSketchName() const { return sketchName; }
    void SetFrontFace(const QelFace& face) { frontFace = face; }
    QelFace GetFrontFace() const { return frontFace; }

private:
    NoxChamferValues values;
    zrl::WStr sketchName;
    QelFace frontFace;
};
