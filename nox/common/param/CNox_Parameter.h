// The parameter set of one engine command for one raw material: the raw-material data always, and for the shape
// analysis (kind 0) also the studied formings and the shape-analysis options. The parts are made with the set and
// destroyed with it; they keep a pointer back to it.
#pragma once

#include "nox/common/bend/CNox_RawMstData.h"
#include "nox/common/param/CNox_ShapeStudyData.h"
#include "nox/common/param/CNox_ShpAnlOpt.h"
#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <memory>

// The command kind: 0 the shape analysis; any other kind loads the raw-material data only.
enum Nox_COMMOND : std::int32_t {
    Nox_COMMOND_ShapeAnalysis = 0,
};

class ZRL_EXPORT CNox_Parameter {
public:
    CNox_Parameter(Nox_COMMOND kind, const zrl::WStr& rawName);
    CNox_Parameter(Nox_COMMOND kind, const char16_t* rawName);
    virtual ~CNox_Parameter();
    CNox_Parameter(const CNox_Parameter&) = delete;
    CNox_Parameter& operator=(const CNox_Parameter&) = delete;

    // By the database's table kind: 4 the raw-material data, 10 the shape-analysis options, 12 the studied
    // formings; null otherwise (and for the parts a kind other than 0 does not have).
    void* GetParameterData(int number) const;
    CNox_ShapeStudyData* GetShapeStudyData() const { return studyData.get(); }
    CNox_ShpAnlOpt* GetShapeAnalOpt() const { return options.get(); }
    CNox_RawMstData* GetRawMstData() const { return rawMaterial.get(); }
    // The raw material's thickness in metres (0 when it is not known).
    double GetThickness() const { return rawMaterial->GetThickness(); }
    Nox_COMMOND GetKind() const { return kind; }

private:
    void Create(const zrl::WStr& rawName);

    // Destroyed in reverse: the studied formings and options before the raw-material data.
    std::unique_ptr<CNox_RawMstData> rawMaterial;
    std::unique_ptr<CNox_ShpAnlOpt> options;
    std::unique_ptr<CNox_ShapeStudyData> studyData;
    Nox_COMMOND kind;
};

// A parameter set of the kind for the (multibyte) raw-material name, made on the heap and handed out through the
// third argument; the caller frees it with `ver6_deleteparamdata`. 0.
ZRL_EXPORT int ver6_createparamdata(Nox_COMMOND kind, const char* rawName, void** parameter);
ZRL_EXPORT int ver6_deleteparamdata(void* parameter);
