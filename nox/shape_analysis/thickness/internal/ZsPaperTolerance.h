// Tolerances of the thickness-face check and its step tests. A comparison "at k times" reads the resolution that
// goes with k times the linear tolerance in force and puts the tolerance back at once; "fine" is the linear
// tolerance of 1e-6 used for equality of positions. Lengths a and b are equal at a resolution e when neither
// a > b + e nor a < b - e.
#pragma once

#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

namespace nox::thickness {

inline constexpr double kFineTolerance = 1e-6;
// Tolerance of the continuity queries of the edge tests.
inline constexpr double kContinuityTolerance = 1e-6;
// Tolerance of the straightness tests of edges and curves.
inline constexpr double kStraightTolerance = 1e-6;
// The absolute tolerance of the last distance comparison for free-form edges.
inline constexpr double kFreeFormDistanceTolerance = 1e-4;
// The tolerance below which an edge length is not measured again.
inline constexpr double kRemeasureTolerance = 1e-8;

// Factors of the comparisons.
inline constexpr double kFactorLength = 2000.0;     // lengths and gaps against the thickness
inline constexpr double kFactorCandidate = 100.0;   // candidate lengths, distances, coincidence
inline constexpr double kFactorSampledGap = 1000.0; // sampled ring gaps
inline constexpr double kFactorArcAxis = 10000.0;   // parallel axes of opposite arcs
inline constexpr double kFactorArcCentre = 1000.0;  // centre offset along the axis of opposite arcs
inline constexpr double kFactorStrip = 10.0;        // foot and point-on-face of the strip test
inline constexpr double kParallelStage1 = 100.0;
inline constexpr double kParallelStage2 = 1000.0;
inline constexpr double kParallelStage3 = 100000.0;

// Division numbers of the sampled tests.
inline constexpr int kDivisionSamples = 10;
inline constexpr int kClosedEdgeSamples = 4;

// The resolution at `factor` times the linear tolerance in force; the tolerance is put back before it answers.
inline double ResolutionAt(double factor) {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return FR_KERN_RESABS * factor;
    }
    const double saved = modeler->GetTolerance();
    if (!modeler->SetTolerance(saved * factor).Ok()) {
        return FR_KERN_RESABS;
    }
    const double resolution = FR_KERN_RESABS;
    if (!modeler->SetTolerance(saved).Ok()) {
        modeler->ResetTolerance();
    }
    return resolution;
}

inline bool EqualAt(double a, double b, double resolution) {
    return !(a > b + resolution) && !(a < b - resolution);
}

// Holds an absolute linear tolerance for a scope and puts the one in force before back.
class AbsoluteToleranceScope {
public:
    explicit AbsoluteToleranceScope(double tolerance) {
        if (QelModeler* modeler = QelModeler::Instance()) {
            saved_ = modeler->GetTolerance();
            active_ = modeler->SetTolerance(tolerance).Ok();
        }
    }
    ~AbsoluteToleranceScope() {
        if (active_ && !QelModeler::Instance()->SetTolerance(saved_).Ok()) {
            QelModeler::Instance()->ResetTolerance();
        }
    }
    AbsoluteToleranceScope(const AbsoluteToleranceScope&) = delete;
    AbsoluteToleranceScope& operator=(const AbsoluteToleranceScope&) = delete;

private:
    double saved_ = 0.0;
    bool active_ = false;
};

// Holds the fine linear tolerance for a scope and puts the one in force before back.
class FineToleranceScope : public AbsoluteToleranceScope {
public:
    FineToleranceScope() : AbsoluteToleranceScope(kFineTolerance) {}
};

// Multiplies the linear (and with `angular` also the angular) tolerance in force by the factor for a scope.
class RelativeToleranceScope {
public:
    RelativeToleranceScope(double factor, bool angular) {
        if (QelModeler* modeler = QelModeler::Instance()) {
            saved_ = modeler->GetTolerance();
            active_ = modeler->SetTolerance(saved_ * factor).Ok();
            if (angular) {
                savedAngle_ = modeler->GetAngleTolerance();
                angleActive_ = modeler->SetAngleTolerance(savedAngle_ * factor).Ok();
            }
        }
    }
    ~RelativeToleranceScope() {
        QelModeler* modeler = QelModeler::Instance();
        if (active_ && !modeler->SetTolerance(saved_).Ok()) {
            modeler->ResetTolerance();
        }
        if (angleActive_ && !modeler->SetAngleTolerance(savedAngle_).Ok()) {
            modeler->ResetAngleTolerance();
        }
    }
    RelativeToleranceScope(const RelativeToleranceScope&) = delete;
    RelativeToleranceScope& operator=(const RelativeToleranceScope&) = delete;

private:
    double saved_ = 0.0;
    double savedAngle_ = 0.0;
    bool active_ = false;
    bool angleActive_ = false;
};

} // namespace nox::thickness
