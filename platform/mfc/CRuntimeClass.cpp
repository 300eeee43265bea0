#include "CRuntimeClass.h"

#include "CObject.h"

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{
struct ClassList
{
    std::mutex mutex;
    std::unordered_map<std::string, const CRuntimeClass*> byName;
};

// Built on first use, so registrations during static construction find it.
ClassList& Classes()
{
    static ClassList* list = new ClassList;
    return *list;
}
} // namespace

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base)
            return TRUE;
    return FALSE;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    if (!className)
        return nullptr;
    ClassList& list = Classes();
    std::lock_guard<std::mutex> lock(list.mutex);
    auto it = list.byName.find(className);
    return it == list.byName.end() ? nullptr : it->second;
}

CObject* CRuntimeClass::CreateObject(const char* className)
{
    const CRuntimeClass* runtimeClass = FromName(className);
    return runtimeClass ? runtimeClass->CreateObject() : nullptr;
}

void AfxClassInit(const CRuntimeClass* runtimeClass)
{
    if (!runtimeClass || !runtimeClass->m_lpszClassName)
        return;
    ClassList& list = Classes();
    std::lock_guard<std::mutex> lock(list.mutex);
    list.byName[runtimeClass->m_lpszClassName] = runtimeClass;
}
