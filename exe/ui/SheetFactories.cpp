#include "SheetFactories.h"

#include <map>

namespace
{
std::map<CString, SheetFactory>& SheetFactoriesSheets()
{
    static std::map<CString, SheetFactory> factories;
    return factories;
}

std::map<CString, DialogFactory>& SheetFactoriesDialogs()
{
    static std::map<CString, DialogFactory> factories;
    return factories;
}
} // namespace

void RegisterSheetFactory(const CString& className, SheetFactory factory)
{
    if (factory)
        SheetFactoriesSheets()[className] = std::move(factory);
    else
        SheetFactoriesSheets().erase(className);
}

SheetFactory GetSheetFactory(const CString& className)
{
    const auto found = SheetFactoriesSheets().find(className);
    return found == SheetFactoriesSheets().end() ? SheetFactory() : found->second;
}

void RegisterDialogFactory(const CString& className, DialogFactory factory)
{
    if (factory)
        SheetFactoriesDialogs()[className] = std::move(factory);
    else
        SheetFactoriesDialogs().erase(className);
}

DialogFactory GetDialogFactory(const CString& className)
{
    const auto found = SheetFactoriesDialogs().find(className);
    return found == SheetFactoriesDialogs().end() ? DialogFactory() : found->second;
}
