#include "ExplorerViewClasses.h"

#include "AppLog.h"
#include "CDocument.h"
#include "NumberText.h"

#include <algorithm>
#include <map>

namespace
{
// The component types whose explorer window shows a tree and a list.
constexpr int kExplorerComponentTypes[] = {0, 1, 3, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24};

std::map<int, CExplorerViewClasses>& ExplorerRegistry()
{
    static std::map<int, CExplorerViewClasses> registry;
    return registry;
}

ExplorerDocumentCopier& ExplorerCopier()
{
    static ExplorerDocumentCopier copier;
    return copier;
}
} // namespace

bool IsExplorerComponentType(int componentType)
{
    return std::find(std::begin(kExplorerComponentTypes), std::end(kExplorerComponentTypes), componentType) !=
           std::end(kExplorerComponentTypes);
}

BOOL RegisterExplorerViewClasses(int componentType, const CRuntimeClass* treeView, const CRuntimeClass* listView)
{
    if (!IsExplorerComponentType(componentType))
    {
        VANTREL_LOG("Component type " + IntToString(componentType) + " has no explorer views", LOG_ERROR,
                    "RegisterExplorerViewClasses");
        return FALSE;
    }
    if (!treeView && !listView)
        ExplorerRegistry().erase(componentType);
    else
        ExplorerRegistry()[componentType] = {treeView, listView};
    return TRUE;
}

CExplorerViewClasses FindExplorerViewClasses(int componentType)
{
    const auto found = ExplorerRegistry().find(componentType);
    return found == ExplorerRegistry().end() ? CExplorerViewClasses{} : found->second;
}

void SetExplorerDocumentCopier(ExplorerDocumentCopier copier)
{
    ExplorerCopier() = std::move(copier);
}

CDocument* CopyExplorerDocument(CDocument* source)
{
    return source && ExplorerCopier() ? ExplorerCopier()(source) : nullptr;
}
