// The thickness analysis of the base analyser: the narrow side faces, one sheet thickness wide, that join the two
// sheet sides. Step 1 takes the faces the user typed as thickness faces and those the thickness-face check
// recognises; step 2 adds unanalysed faces that continue a thickness face tangentially past a chamfer, or that
// stand between both sheet sides with thickness-long edges; step 3 gathers the marked faces that no forming took
// into the body's thickness entity. The thickness is the body's; it is not measured here.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"

#include <cstdint>

class CNox_AnalyzeBaseBody;
class CNox_BaseBody;

class ZRL_EXPORT CNox_AnalyzeThickness {
public:
    explicit CNox_AnalyzeThickness(CNox_AnalyzeBaseBody* owner);
    virtual ~CNox_AnalyzeThickness() = default;
    CNox_AnalyzeThickness(const CNox_AnalyzeThickness&) = delete;
    CNox_AnalyzeThickness& operator=(const CNox_AnalyzeThickness&) = delete;

    // False when the thickness-face check fails (the typed faces stay marked).
    bool AnalyzeThicknessFace();
    // False when a continuity query fails (the marks set so far stay).
    bool ExtendThicknessFace();
    // True; the entity is made only when a face is marked.
    bool CreateThicknessEntity();
    // Tags a face of the body checked by the thickness-face check with its own tag; false for a face without a
    // face record.
    bool MarkCheckedFace(const QelFace& face);

    std::int32_t GetThicknessMarkId() const { return thicknessMarkId; }
    std::int32_t GetCheckMarkId() const { return checkMarkId; }

private:
    bool ExtendByTangentContinuation(double t);
    void ExtendBetweenSides(double t);
    void MarkThicknessFace(class CNox_Loop& shell) const;

    CNox_AnalyzeBaseBody* owner;
    std::int32_t thicknessMarkId = 0;
    CNox_BaseBody* body;
    std::int32_t checkMarkId = 0;
};
