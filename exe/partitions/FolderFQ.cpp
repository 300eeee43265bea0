#include "FolderFQ.h"

#include "FolderFQLPAR.h"
#include "FolderFQOther.h"
#include "FolderFQPellor.h"
#include "FolderFQTovk.h"
#include "FrestelConnectionIds.h"
#include "VirtualList.h"

IMPLEMENT_DYNAMIC(CFolderFQ, CFolderRoot)

CFolderFQ::CFolderFQ(CFolder* parent) : CFolderRoot(parent, CString(), FrestelIds::kComponentType)
{
    SetFolderType(FrestelIds::kRootFolderType);
    SetValue(0, "Frestel Connections");
    SetValue(1, "Work with the non Halvos connections (Tovk or Pellor)");
}

void CFolderFQ::SetupListColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return;
    for (const char* heading : {"System name", "Type", "Version", "Description", "FTP", "Tovk", "Tovk Managed System",
                                "LPAR ID", "SSH Putty Key File", "IP Address"})
        list->AddColumn(heading, LVCFMT_LEFT);
}

UINT CFolderFQ::GetMenuId()
{
    return FrestelIds::IDR_FRESTEL_ROOT_MENU;
}

BOOL CFolderFQ::BuildList()
{
    AddConnectionsOfType("Tovk");
    AddConnectionsOfType("Pellor");
    return TRUE;
}

void CFolderFQ::AddConnectionsOfType(const CString& type)
{
    for (const CString& key : FrestelConnections::ListKeyNames())
    {
        const FrestelConnectionInfo record = FrestelConnections::ReadListed(key);
        if (record.m_strType == type)
            AddChild(MakeConnectionFolder(this, record), -1);
    }
}

CFolder* CFolderFQ::MakeConnectionFolder(CFolder* parent, const FrestelConnectionInfo& record)
{
    if (record.m_strType == "Pellor")
        return new CFolderFQPellor(parent, record);
    if (record.m_strType == "Other")
        return new CFolderFQOther(parent, record);
    if (record.m_strType == "Tovk")
        return new CFolderFQTovk(parent, record);
    return new CFolderFQLPAR(parent, record);
}
