#pragma once
// The tree and list views of the explorer windows come from the subsystems above the
// frames: each registers, for its component type, the run-time classes of its tree view
// (an IExplorerTreePane) and its list view (a CVirtualListView). Only the component
// types that have explorer views take a pair; every other type gets an empty splitter.
// A merged window's copy of an explorer window shows a new component document, which
// the component document's owner makes. User-interface thread only.
#include "Win32Types.h"

#include <functional>

class CDocument;
struct CRuntimeClass;

struct CExplorerViewClasses
{
    const CRuntimeClass* pTreeView = nullptr;
    const CRuntimeClass* pListView = nullptr;
};

// FALSE, keeping nothing, for a type without explorer views; two nulls forget the pair.
BOOL RegisterExplorerViewClasses(int componentType, const CRuntimeClass* treeView, const CRuntimeClass* listView);
// Both classes, or two nulls when the type has none registered.
CExplorerViewClasses FindExplorerViewClasses(int componentType);
bool IsExplorerComponentType(int componentType);

// A new document for a copy of the explorer list's document (component type, option,
// system, user and connection); the caller owns it. Null: none.
using ExplorerDocumentCopier = std::function<CDocument*(CDocument* source)>;
void SetExplorerDocumentCopier(ExplorerDocumentCopier copier);
CDocument* CopyExplorerDocument(CDocument* source);
