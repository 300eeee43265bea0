#pragma once
// The root of the class library's classes: a run-time class record per class.
#include "CRuntimeClass.h"

// A place in a collection or a list control's selection; null ends the walk.
struct __POSITION;
using POSITION = __POSITION*;

class CArchive;

class CObject
{
public:
    static const CRuntimeClass classCObject;
    static const CRuntimeClass* GetThisClass() { return &classCObject; }

    CObject() = default;
    virtual ~CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    // Stores or loads the object's data; nothing by default.
    virtual void Serialize(CArchive& archive);
    // Only classes with IMPLEMENT_SERIAL go into an archive as objects.
    BOOL IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF ? TRUE : FALSE; }
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const { return GetRuntimeClass()->IsDerivedFrom(runtimeClass); }
};

// The object as T when it is of T's class or derived from it, else null.
template <typename T> T* DYNAMIC_DOWNCAST_(CObject* object)
{
    return object && object->IsKindOf(T::GetThisClass()) ? static_cast<T*>(object) : nullptr;
}
#define DYNAMIC_DOWNCAST(class_name, object) DYNAMIC_DOWNCAST_<class_name>(object)
#define STATIC_DOWNCAST(class_name, object) static_cast<class_name*>(object)
