#include "FolderFQPellor.h"

#include "ConnectionListHost.h"
#include "FolderDQGeneral.h"
#include "FolderDQImport.h"
#include "FolderDQRepository.h"
#include "FolderDQSubRoot.h"
#include "FrestelConnectionIds.h"
#include "PartitionHelper.h"

#include <utility>

IMPLEMENT_DYNAMIC(CFolderFQPellor, CFolderFQLPAR)

CFolderFQPellor::CFolderFQPellor(CFolder* parent, FrestelConnectionInfo record)
    : CFolderFQLPAR(parent, std::move(record))
{
    SetComponentType(FrestelIds::kPellorComponentType, "Pellor");
    SetFolderType(FrestelIds::kPellorFolderType);
}

UINT CFolderFQPellor::GetMenuId()
{
    return FrestelIds::IDR_FRESTEL_PELLOR_MENU;
}

BOOL CFolderFQPellor::BuildList()
{
    const CString& system = m_info.m_strName;
    SetSystemName(system, "Pellor");
    if (m_info.m_strAddress.IsEmpty())
    {
        CString report;
        GetConnectionListHost().RefreshAddress(system, report, TRUE);
    }
    if (!GetConnectionListHost().IsSSHConnectionAvailable(system))
        return FALSE;
    CPartitionHelper helper(nullptr, system, FrestelIds::kPellorComponentType, FALSE);
    helper.SetConnectionKind(FrestelIds::kPellorComponentType);
    if (!helper.EnsureSSHSession(system, 0))
        return FALSE;
    // The configuration summary, advisor import, repository, Ovelk import and general functions.
    AddChild(new CFolderDQSubRoot(this, 605, CString(), CString(), false, -1, false), -1);
    AddChild(new CFolderDQImport(this, 5), -1);
    AddChild(new CFolderDQRepository(this, 0), -1);
    AddChild(new CFolderDQImport(this, 4), -1);
    AddChild(new CFolderDQGeneral(this), -1);
    return TRUE;
}
