// The element-manager library SmElemKeeper, bound by entry name: one forwarding operation per entry, each
// resolved on first use and cached; a failed lookup is tried again at the next call. The library keeps, with
// each document, one record per analysed face (eight integers) and the metal data per configuration.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "featurehub/facade/host/SmHostTypes.h"
#include "platform/base/Export.h"
#include "platform/text/WStr.h"

// The library's record of one face, opaque to the system.
struct CSmElmFace;

class ZRL_EXPORT CSmElmDll {
public:
    // Entry signatures of the library.
    using InitDllFn = bool (*)(HostApplication*);
    using ExitDllFn = void (*)();
    using SerializeFn = bool (*)(bool store, IModelDoc2*);
    using SetElmAttrDefFn = bool (*)(IAttributeDef* faceId, IAttributeDef* face);
    using ChangeKeyItemFn = bool (*)(IModelDoc2*);
    using GetMetalDataFn = bool (*)(IModelDoc2*, const zrl::WStr& configuration, zrl::WStr* material,
                                    std::vector<unsigned char>* baseFaceId);
    using GetElmPtrFn = bool (*)(IModelDoc2*, IFace2*, CSmElmFace**);
    using SetElmPtrFn = bool (*)(IModelDoc2*, IFace2*, CSmElmFace**);
    using DelElmPtrFn = bool (*)(IModelDoc2*, IFace2*);
    using GetElmAttrFaceFn = bool (*)(int*, int*, int*, int*, int*, int*, int*, int*, CSmElmFace*);
    using SetElmAttrFaceFn = bool (*)(int, int, int, int, int, int, int, int, CSmElmFace*);
    using SetMetalDataNameFn = bool (*)(IModelDoc2*, const zrl::WStr& configuration, const zrl::WStr& material);
    using SetMetalDataIdFn = bool (*)(IModelDoc2*, const zrl::WStr& configuration,
                                      const std::vector<unsigned char>* baseFaceId);
    using SetModelFn = bool (*)(IModelDoc2*);

    // `lookup` finds an entry's address by name (the loaded library's symbol table); null when missing.
    explicit CSmElmDll(std::function<void*(const char*)> lookup);
    ~CSmElmDll(); // calls "_ExitDll"
    CSmElmDll(const CSmElmDll&) = delete;
    CSmElmDll& operator=(const CSmElmDll&) = delete;

    bool InitDll(HostApplication* app);
    bool Serialize(bool store, IModelDoc2* document);
    bool SetElmAttrDef(IAttributeDef* faceId, IAttributeDef* face);
    bool ChangeKeyItem(IModelDoc2* document);
    bool GetMetalData(IModelDoc2* document, const zrl::WStr& configuration, zrl::WStr* material,
                      std::vector<unsigned char>* baseFaceId);
    bool GetElmPtr(IModelDoc2* document, IFace2* face, CSmElmFace** element);
    bool SetElmPtr(IModelDoc2* document, IFace2* face, CSmElmFace** element);
    bool DelElmPtr(IModelDoc2* document, IFace2* face);
    bool GetElmAttr_face(int* v1, int* v2, int* v3, int* v4, int* v5, int* v6, int* v7, int* v8, CSmElmFace* element);
    bool SetElmAttr_face(int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8, CSmElmFace* element);
    bool SetMetalData_name(IModelDoc2* document, const zrl::WStr& configuration, const zrl::WStr& material);
    bool SetMetalData_id(IModelDoc2* document, const zrl::WStr& configuration,
                         const std::vector<unsigned char>* baseFaceId);
    // "_SetModel"; false when the entry is missing.
    bool SetModel(IModelDoc2* document);
    // Whether the entry can be had now (looked up, and cached when found).
    bool HasEntry(const char* name) { return entry(name) != nullptr; }

private:
    void* entry(const char* name);
    std::function<void*(const char*)> m_lookup;
    std::map<std::string, void*> m_entries; // cached entry addresses, by name
};
