// Real sheet-metal solids for tests, built with OpenCASCADE in metres and parametric in thickness,
// inner radius, bend angles, flange lengths and width. Each fixture carries the facts that follow from
// its parameters (thickness, bends, developed length of the mid-surface, volume, faces by surface type),
// so tests compare what the system finds against analytic values.
//
// This header needs no OpenCASCADE header; the shape itself is reached through FixtureShape.h.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Export.h"

namespace zrl::testing {

struct BendFact {
    double innerRadius = 0.0; // metres; 0 for a sharp bend
    double angle = 0.0;       // bend angle in radians (pi/2 for a right-angle bend)
};

struct FixtureFacts {
    double thickness = 0.0;       // metres
    double width = 0.0;           // extent across the bends, metres
    std::vector<BendFact> bends;  // in profile order
    double developedLength = 0.0; // mid-surface length along the profile, before bend deductions, metres
    double volume = 0.0;          // cubic metres
    int planarFaces = 0;          // faces by surface type as the kernel builds them
    int cylindricalFaces = 0;
    int conicalFaces = 0;
    int otherFaces = 0;
    int holes = 0;                // through holes and cut-outs (inner loops of the front face)
    double boxMin[3] = {0, 0, 0}; // axis-aligned bounding box, metres
    double boxMax[3] = {0, 0, 0};

    int totalFaces() const { return planarFaces + cylindricalFaces + conicalFaces + otherFaces; }
};

class ZRL_EXPORT FixtureSolid {
public:
    struct Shape; // the OpenCASCADE shape, defined in FixtureShape.h

    FixtureSolid(std::string name, FixtureFacts facts, std::shared_ptr<const Shape> shape);

    const std::string& name() const { return name_; }
    const FixtureFacts& facts() const { return facts_; }
    const Shape& shape() const { return *shape_; }

    // Writes the solid as a STEP (AP214) or BREP file; false when the file cannot be written.
    bool writeStep(const std::filesystem::path& file) const;
    bool writeBrep(const std::filesystem::path& file) const;

private:
    std::string name_;
    FixtureFacts facts_;
    std::shared_ptr<const Shape> shape_;
};

struct PlateParams {
    double length = 0.1, width = 0.05, thickness = 0.002;
};
struct LBracketParams {
    double legA = 0.05, legB = 0.03; // outer leg lengths (to the outer virtual sharp)
    double width = 0.04, thickness = 0.002, innerRadius = 0.002;
    double angle = 1.5707963267948966; // bend angle
};
struct UChannelParams {
    double flangeA = 0.03, web = 0.05, flangeB = 0.03; // outer lengths
    double width = 0.04, thickness = 0.002, innerRadius = 0.002;
};
struct ZJoggleParams {
    double flangeA = 0.04, offset = 0.015, flangeB = 0.04; // offset: outer height of the step
    double width = 0.04, thickness = 0.002, innerRadius = 0.002;
};
struct BoxParams {
    double length = 0.1, breadth = 0.08, height = 0.03; // outer sizes
    double thickness = 0.002, innerRadius = 0.002, reliefWidth = 0.003;
};
struct TubeParams {
    double outerSize = 0.03, wall = 0.002, length = 0.1; // diameter or side
    double cornerRadius = 0.004;                        // square tube only, outer corner radius
};

ZRL_EXPORT FixtureSolid FlatPlate(const PlateParams& p = {});
ZRL_EXPORT FixtureSolid LBracket(const LBracketParams& p = {});
ZRL_EXPORT FixtureSolid UChannel(const UChannelParams& p = {});
ZRL_EXPORT FixtureSolid ZJoggle(const ZJoggleParams& p = {});
ZRL_EXPORT FixtureSolid BoxWithFlanges(const BoxParams& p = {});
ZRL_EXPORT FixtureSolid PlateWithHoles(const PlateParams& p = {});   // two round holes of 10 mm, one 20 x 10 mm cut-out
ZRL_EXPORT FixtureSolid LBracketHoleAcrossBend(const LBracketParams& p = {});
ZRL_EXPORT FixtureSolid RoundTube(const TubeParams& p = {});
ZRL_EXPORT FixtureSolid SquareTube(const TubeParams& p = {});
ZRL_EXPORT FixtureSolid SharpL(const LBracketParams& p = {}, bool bothCornersSharp = false);
ZRL_EXPORT FixtureSolid NotchedPlate(const PlateParams& p = {});     // slot 4 x 15 mm cut in from one edge
ZRL_EXPORT FixtureSolid CountersinkBoss(const PlateParams& p = {});  // countersunk hole and a half-punched boss

// Every fixture with its default parameters, by name ("flat-plate", "l-bracket", ...).
ZRL_EXPORT std::vector<FixtureSolid> AllFixtures();

} // namespace zrl::testing
