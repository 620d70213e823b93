// The projection-hole analysis of the base analyser: holes of tubes and holes whose boundary runs over several
// faces, made into projection-hole entities. For now it finds none: both steps leave the body as it is.
#pragma once

#include "platform/base/Export.h"

class CNox_AnalyzeBaseBody;
class CNox_BaseBody;

class ZRL_EXPORT CNox_AnalyzeProjectionHole {
public:
    explicit CNox_AnalyzeProjectionHole(CNox_AnalyzeBaseBody* owner);

    // The search for projection holes: true, nothing found (the search comes later).
    bool AnalyzeProjectionHole();
    // The entities of the holes found: true, none to make.
    bool CreateProjectionHoles();

private:
    CNox_AnalyzeBaseBody* owner;
    CNox_BaseBody* body;
};
