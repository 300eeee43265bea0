#include "SheetFactories.h"

#include <map>

namespace
{
// One registry per factory kind.
template <class Factory> std::map<CString, Factory>& Registry()
{
    static std::map<CString, Factory> factories;
    return factories;
}

template <class Factory> void Register(const CString& className, Factory factory)
{
    if (factory)
        Registry<Factory>()[className] = std::move(factory);
    else
        Registry<Factory>().erase(className);
}

template <class Factory> Factory Find(const CString& className)
{
    const auto found = Registry<Factory>().find(className);
    return found == Registry<Factory>().end() ? Factory() : found->second;
}
} // namespace

void RegisterSheetFactory(const CString& className, SheetFactory factory)
{
    Register(className, std::move(factory));
}

SheetFactory GetSheetFactory(const CString& className)
{
    return Find<SheetFactory>(className);
}

void RegisterDialogFactory(const CString& className, DialogFactory factory)
{
    Register(className, std::move(factory));
}

DialogFactory GetDialogFactory(const CString& className)
{
    return Find<DialogFactory>(className);
}

void RegisterTypedSheetFactory(const CString& className, TypedSheetFactory factory)
{
    Register(className, std::move(factory));
}

TypedSheetFactory GetTypedSheetFactory(const CString& className)
{
    return Find<TypedSheetFactory>(className);
}

void RegisterTypedDialogFactory(const CString& className, TypedDialogFactory factory)
{
    Register(className, std::move(factory));
}

TypedDialogFactory GetTypedDialogFactory(const CString& className)
{
    return Find<TypedDialogFactory>(className);
}
