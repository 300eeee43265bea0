#include "FolderTovkConfig.h"

#include "FolderTovkSubRoot.h"
#include "TovkTables.h"

IMPLEMENT_DYNAMIC(CFolderTovkConfig, CFolder)

CFolderTovkConfig::CFolderTovkConfig(CFolder* parent, const CString& library, const CString& collection, bool live)
    : CFolder(parent, CString()), m_strLibraryName(library)
{
    m_iFolderType = TovkTables::kConfigFolderType;
    m_dataSet.schema = TovkFolders::DataSetOf(parent).schema;
    if (m_dataSet.schema.IsEmpty())
        m_dataSet.schema = library;
    m_dataSet.suffix = collection;
    m_dataSet.live = live;
}

void CFolderTovkConfig::SetupListColumns(CVirtualList* list)
{
    InsertNameDescriptionColumns(list);
}

BOOL CFolderTovkConfig::BuildList()
{
    using namespace TovkTables;
    for (const int kind : {kSystemSummary, kCPU, kCPUPools, kMemory, kPhysicalSlots, kVirtualEthernet,
                           kVirtualSwitches, kVirtualSCSI, kVirtualFibre})
        AddChild(new CFolderTovkSubRoot(this, kind, m_dataSet.schema, m_dataSet.suffix, m_dataSet.live), -1);
    return TRUE;
}
