#include "FolderDQAnalyze.h"

#include "AppWndLink.h"
#include "PartitionDataIds.h"
#include "PartitionDataText.h"
#include "VantrelPreferences.h"
#include "ZebrunHelper.h"

IMPLEMENT_DYNAMIC(CFolderDQAnalyze, CFolderDQSubRoot)

CFolderDQAnalyze::CFolderDQAnalyze(CFolder* parent, int kind, int folderType)
    : CFolderDQSubRoot(parent, folderType, CString(), CString(), false, -1, false)
{
    m_iDataKind = kind;
    SetValue(0, "Libraries");
    const CString name = PartitionDataText::DataKindName(kind);
    if (IsOnHost())
        SetValue(1, "Analyze " + name + " data on the system");
    else if (CVantrelPreferences::GetInt("AnalysisDBType", 0) == 0)
    {
        CString system;
        if (CZebrunHelper* helper = Helper())
            system = helper->GetDefaultAnalysisSystem(m_strSystem, m_doc->m_strSystemType);
        SetConnection(system, 0, CString());
        SetSystemName(system, "Halvos");
        SetValue(1, "Analyze " + name + " data on analysis system " + system);
    }
    else
        SetValue(1, CString());
}

BOOL CFolderDQAnalyze::BuildList()
{
    if (GetConnectionType() == 0)
    {
        CVantrelAppWndLink* appWnd = GetAppWnd();
        CString user;
        CString password;
        if (!appWnd || m_strSystem.IsEmpty() ||
            !appWnd->CheckConnectionForWindow(appWnd, m_strSystem, user, password, FALSE, FALSE, -1))
            return FALSE;
    }
    return CFolderDQSubRoot::BuildList();
}

UINT CFolderDQAnalyze::GetMenuId()
{
    using namespace PartitionDataIds;
    if (m_doc->m_strSystemType == "SQLite")
        return kGenericAnalysisMenu;
    if (const UINT menu = DataKindMenuId(m_iDataKind))
        return menu;
    return m_iDataKind == 7 ? kTovkConfigMenu : m_iDataKind == 8 ? kTovkUtilMenu : kGenericAnalysisMenu;
}
