#include "featurehub/facade/attributes/CSmElmDll.h"

CSmElmDll::CSmElmDll(std::function<void*(const char*)> lookup) : m_lookup(std::move(lookup)) {}

CSmElmDll::~CSmElmDll() {
    if (auto fn = reinterpret_cast<ExitDllFn>(entry("_ExitDll")))
        fn();
}

void* CSmElmDll::entry(const char* name) {
    const auto it = m_entries.find(name);
    if (it != m_entries.end())
        return it->second;
    void* address = m_lookup ? m_lookup(name) : nullptr;
    if (address)
        m_entries.emplace(name, address); // a failed lookup is not cached: the next call tries again
    return address;
}

// Each forwarding operation resolves its entry, then calls it; a missing entry answers false.
#define ZRL_ELM_CALL(Type, name, ...)                                                                                  \
    const auto fn = reinterpret_cast<Type>(entry(name));                                                               \
    return fn ? fn(__VA_ARGS__) : false

bool CSmElmDll::InitDll(HostApplication* app) {
    ZRL_ELM_CALL(InitDllFn, "_InitDll", app);
}
bool CSmElmDll::Serialize(bool store, IModelDoc2* document) {
    ZRL_ELM_CALL(SerializeFn, "_Serialize", store, document);
}
bool CSmElmDll::SetElmAttrDef(IAttributeDef* faceId, IAttributeDef* face) {
    ZRL_ELM_CALL(SetElmAttrDefFn, "_SetElmAttrDef", faceId, face);
}
bool CSmElmDll::ChangeKeyItem(IModelDoc2* document) {
    ZRL_ELM_CALL(ChangeKeyItemFn, "_ChangeKeyItem", document);
}
bool CSmElmDll::GetMetalData(IModelDoc2* document, const zrl::WStr& configuration, zrl::WStr* material,
                             std::vector<unsigned char>* baseFaceId) {
    ZRL_ELM_CALL(GetMetalDataFn, "_GetMetalData", document, configuration, material, baseFaceId);
}
bool CSmElmDll::GetElmPtr(IModelDoc2* document, IFace2* face, CSmElmFace** element) {
    if (element)
        *element = nullptr;
    ZRL_ELM_CALL(GetElmPtrFn, "_GetElmPtr", document, face, element);
}
bool CSmElmDll::SetElmPtr(IModelDoc2* document, IFace2* face, CSmElmFace** element) {
    ZRL_ELM_CALL(SetElmPtrFn, "_SetElmPtr", document, face, element);
}
bool CSmElmDll::DelElmPtr(IModelDoc2* document, IFace2* face) {
    ZRL_ELM_CALL(DelElmPtrFn, "_DelElmPtr", document, face);
}
bool CSmElmDll::GetElmAttr_face(int* v1, int* v2, int* v3, int* v4, int* v5, int* v6, int* v7, int* v8,
                                CSmElmFace* element) {
    ZRL_ELM_CALL(GetElmAttrFaceFn, "_GetElmAttr_face", v1, v2, v3, v4, v5, v6, v7, v8, element);
}
bool CSmElmDll::SetElmAttr_face(int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8, CSmElmFace* element) {
    ZRL_ELM_CALL(SetElmAttrFaceFn, "_SetElmAttr_face", v1, v2, v3, v4, v5, v6, v7, v8, element);
}
bool CSmElmDll::SetMetalData_name(IModelDoc2* document, const zrl::WStr& configuration, const zrl::WStr& material) {
    ZRL_ELM_CALL(SetMetalDataNameFn, "_SetMetalData_name", document, configuration, material);
}
bool CSmElmDll::SetMetalData_id(IModelDoc2* document, const zrl::WStr& configuration,
                                const std::vector<unsigned char>* baseFaceId) {
    ZRL_ELM_CALL(SetMetalDataIdFn, "_SetMetalData_id", document, configuration, baseFaceId);
}
bool CSmElmDll::SetModel(IModelDoc2* document) {
    ZRL_ELM_CALL(SetModelFn, "_SetModel", document);
}

#undef ZRL_ELM_CALL
