#include "platform/basekit/ResourceInfo.h"

ZRL_IMPLEMENT_DYNCREATE(ResourceInfo, zrl::core::Object)

ResourceInfo::~ResourceInfo() = default;

void ResourceInfo::ReloadZrlResource(const char* /*folder*/, const char* /*fileName*/, int /*mode*/) {}
