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
    double width = 0.0;           // extent along the bend axes (the sweep), metres
    std::vector<BendFact> bends;  // in profile order
    double developedLength = 0.0; // mid-surface length along the profile, before bend deductions, metres
    double volume = 0.0;          // cubic metres
    int planarFaces = 0;          // faces by surface type as the kernel builds them
    int cylindricalFaces = 0;
    int conicalFaces = 0;
    int otherFaces = 0;
    int holes = 0;                // through holes and cut-outs (inner loops of the front face; a hole
                                  // across a bend counts though it opens two faces)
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
    double flangeA = 0.04, offset = 0.015, flangeB = 0.04; // offset: outer height, flange A bottom to flange B top
    double width = 0.04, thickness = 0.002, innerRadius = 0.002;
};
struct HatParams {
    double brim = 0.02, wall = 0.025, top = 0.04; // straight flats: free end or tangent line to tangent line
    double width = 0.04, thickness = 0.002, innerRadius = 0.002;
};
struct BoxParams {
    double length = 0.1, breadth = 0.08, height = 0.03; // outer sizes
    double thickness = 0.002, innerRadius = 0.002, reliefWidth = 0.003;
};
struct TubeParams {
    double outerSize = 0.03, wall = 0.002, length = 0.1; // diameter or side
    double cornerRadius = 0.004;                         // square tube only, outer corner radius
};

// Where the fixtures lie (metres). Bent parts are a section in the XZ plane swept along +Y for
// their width; their first flange starts at x = 0 with its outer side (the side away from the
// first bend's axis) on z = 0. Leg and flange lengths run to the outer virtual sharp, so a flat's
// straight length is its outer length less (r + t) tan(angle / 2) per bend it meets. Every
// constructor throws std::invalid_argument for parameters that leave no such part.
//
// - FlatPlate: the box [0, length] x [0, width] x [0, thickness]. Faces: 6 planes.
// - LBracket: leg A along +X, leg B rising from x = legA. Faces: 8 planes (the legs' inner and outer
//   sides, the two leg ends, the two caps), 2 cylinders (the bend's inner and outer side).
// - UChannel: flange A down x = 0, the web on z = 0, flange B up x = web. Faces: 10 planes, 4
//   cylinders (2 per bend).
// - ZJoggle: flange A on z = 0, bent up, the step, bent back to flange B whose top is z = offset
//   (offset: the outer height from the bottom of flange A to the top of flange B). Faces as the
//   U-channel's; the bends turn opposite ways.
// - BoxWithFlanges: outer box [0, length] x [0, breadth] x [0, height]; the base on z = 0 between
//   the bends, a bend and flange on each base edge, set back reliefWidth (> 0) from both corners so
//   the corners stay open. Faces: 30 planes (base top and bottom; per flange inner, outer, end and
//   two caps; two pieces of base edge beside each relief), 8 cylinders. developedLength is across the
//   length (flange, bend, base, bend, flange); width is the breadth.
// - PlateWithHoles: the flat plate less two holes of 10 mm centred at length/5 and 4 length/5 across
//   the middle of the width, and a 20 x 10 mm cut-out in the middle. Faces: 10 planes, 2 cylinders.
// - LBracketHoleAcrossBend: the L-bracket (angle at most pi/2) less a hole normal to leg A, of radius
//   0.75 r sin(angle), centred on the line where the bend leaves leg A, across the middle of the
//   width: half in leg A, half through the bend. Faces: 8 planes, 3 cylinders. holes = 1.
// - RoundTube: axis along +Y through x = z = outerSize / 2, length from y = 0. Faces: 2 cylinders, 2
//   end rings. developedLength is the mid-surface's circumference, width the tube's length.
// - SquareTube: as the round tube, sides of outerSize with outer corners of cornerRadius (between the
//   wall and half the side; inner corners cornerRadius - wall). Faces: 10 planes, 8 cylinders (4
//   when the inner corners are sharp). bends: the four corners.
// - SharpL: the L-bracket with a sharp inner edge and an outer bend radius of t (innerRadius is not
//   used). Faces: 8 planes, 1 cylinder. With bothCornersSharp the outside is sharp too: 8 planes;
//   its developedLength is the mid-surface polyline, legA + legB - t tan(angle / 2).
// - NotchedPlate: the flat plate less a slot 4 mm wide and 15 mm deep cut in from the edge y = 0 in
//   the middle of the length. Faces: 10 planes (the slot parts the edge face in two). holes = 0.
// - CountersinkBoss: the flat plate with a 6 mm hole at (0.3 length, width / 2) under a 90-degree
//   countersink 8 mm across and 1 mm deep, and a boss of 10 mm across and t/2 high standing on the top
//   face at (0.7 length, width / 2). Faces: 7 planes, 2 cylinders, 1 cone. holes = 1.
ZRL_EXPORT FixtureSolid FlatPlate(const PlateParams& p = {});
ZRL_EXPORT FixtureSolid LBracket(const LBracketParams& p = {});
ZRL_EXPORT FixtureSolid UChannel(const UChannelParams& p = {});
ZRL_EXPORT FixtureSolid ZJoggle(const ZJoggleParams& p = {});
ZRL_EXPORT FixtureSolid BoxWithFlanges(const BoxParams& p = {});
ZRL_EXPORT FixtureSolid PlateWithHoles(const PlateParams& p = {});
ZRL_EXPORT FixtureSolid LBracketHoleAcrossBend(const LBracketParams& p = {});
ZRL_EXPORT FixtureSolid RoundTube(const TubeParams& p = {});
ZRL_EXPORT FixtureSolid SquareTube(const TubeParams& p = {});
ZRL_EXPORT FixtureSolid SharpL(const LBracketParams& p = {}, bool bothCornersSharp = false);
ZRL_EXPORT FixtureSolid NotchedPlate(const PlateParams& p = {});
ZRL_EXPORT FixtureSolid CountersinkBoss(const PlateParams& p = {});
// - SlitPlate: the flat plate with a slit of zero width, 15 mm deep, cut in from the edge y = 0 in the middle
//   of the length: the outline runs up the slit and back down the same edge, so its two walls are one face
//   met from both sides and the slit's bottom is a corner where the outline turns back. The kernel's check
//   calls such a solid invalid, so it is not among AllFixtures. Faces: 8 planes. holes = 0.
ZRL_EXPORT FixtureSolid SlitPlate(const PlateParams& p = {});
// - HatChannel: a brim on z = 0 from x = 0, bent up into a wall, bent back over the top, down the second wall and
//   out to the second brim on z = 0: four bends of a quarter turn, left, right, right, left as walked. Its lengths
//   are the straight flats (brim, wall, top, wall, brim), not outer lengths. Faces: 14 planes, 8 cylinders.
ZRL_EXPORT FixtureSolid HatChannel(const HatParams& p = {});
// The inner surface of a bent strip fixture swept along +Y (L-bracket, U-channel, Z-joggle, hat channel; of the flat
// plate, its top): the faces of the side that lies inside the strip's first bend, as one open shell (a sheet, not a
// solid), each face facing away from the material as it did on the solid. Named "<name>-inner-sheet"; facts as the
// solid's but volume 0 and only the faces of that side (a plane per flat, a cylinder per bend of inner radius > 0); the
// box is the solid's, which holds the sheet. Throws std::invalid_argument when the solid does not part into two sides
// between its end and cap faces.
ZRL_EXPORT FixtureSolid InnerSurfaceSheet(const FixtureSolid& bent);

// Forms of the fixtures that the kernel represents differently, each a valid solid but for the sheets:
// - LBracketAsBSplines ("l-bracket-b-spline"): the L-bracket with every face and edge converted to B-splines.
//   Facts as the L-bracket's, its 10 faces counted as other.
// - RoundTubeHoleThroughSeam ("round-tube-hole-through-seam"): the round tube whose walls have their seam on the
//   +x side (x = outerSize), drilled there by a radial hole of 6 mm at y = length / 2 through that one side.
//   Faces: 2 end rings, 3 cylinders (the walls, the hole). holes = 1.
// - RoundTubeIndirectAxis ("round-tube-indirect-axis"): the round tube mirrored in its plane x = outerSize / 2,
//   so the same solid with both walls on cylinders of indirect frames (surface normals pointing at the axis).
// - BoxWithFlangesBendsAcrossSeam ("box-with-flanges-bends-across-seam"): the box with flanges whose bend
//   cylinders have their frames turned about their axes so that every bend face's u range is centred on the seam
//   (u from -angle / 2 to angle / 2). Facts as the box's.
// - ThreeTouchingSheets ("three-touching-sheets"): not a solid, a compound of three square faces of `size` on
//   z = 0: [0, s] x [0, s] and [s, 2s] x [0, s] share the line x = s, [2s, 3s] x [s, 2s] touches the second at
//   the one point (2s, s). Faces: 3 planes; volume 0.
// Any fixture with every face and edge converted to B-splines, named "<name>-b-spline", its faces counted as other.
ZRL_EXPORT FixtureSolid AsBSplines(const FixtureSolid& fixture);
ZRL_EXPORT FixtureSolid LBracketAsBSplines(const LBracketParams& p = {});
ZRL_EXPORT FixtureSolid RoundTubeHoleThroughSeam(const TubeParams& p = {});
ZRL_EXPORT FixtureSolid RoundTubeIndirectAxis(const TubeParams& p = {});
ZRL_EXPORT FixtureSolid BoxWithFlangesBendsAcrossSeam(const BoxParams& p = {});
ZRL_EXPORT FixtureSolid ThreeTouchingSheets(double size = 0.02);
// The B-spline bracket and the tube drilled through its seam with their default parameters: not among AllFixtures,
// whose tests count on the kernel's analytic faces (the bracket has none).
ZRL_EXPORT std::vector<FixtureSolid> FormFixtures();

// Every fixture with its default parameters, by name: "flat-plate", "l-bracket", "u-channel",
// "z-joggle", "box-with-flanges", "plate-with-holes", "l-bracket-hole-across-bend", "round-tube",
// "square-tube", "sharp-l", "sharp-l-both-corners", "notched-plate", "countersink-boss", "round-tube-indirect-axis",
// "box-with-flanges-bends-across-seam".
ZRL_EXPORT std::vector<FixtureSolid> AllFixtures();

} // namespace zrl::testing
