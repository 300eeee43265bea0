#include "DBMONDataDefinition.h"

#include "CMenu.h"
#include "VirtualDataManager.h"

#include <new>

IMPLEMENT_DYNCREATE(CDBMONDataDefinition, CPlanCacheDataDefinition)

CDBMONDataDefinition::CDBMONDataDefinition()
{
    m_iComponentType = kComponentType;
}

CDBMONDataDefinition::CDBMONDataDefinition(const CString& system, const CString& library, const CString& file,
                                           const CString& member)
    : CPlanCacheDataDefinition(system, library, file, member)
{
}

CDBMONDataDefinition::CDBMONDataDefinition(CPlanCacheDataDefinition* source) : CPlanCacheDataDefinition(source)
{
    m_iComponentType = kComponentType;
}

CDBMONDataDefinition* CDBMONDataDefinition::Clone()
{
    return new (std::nothrow) CDBMONDataDefinition(this);
}

BOOL CDBMONDataDefinition::PrepareDefinition()
{
    if (!CPlanCacheDataDefinition::PrepareDefinition())
        return FALSE;
    SetParameter("<<DBMONTABLE>>", m_strFileName, FALSE);
    return TRUE;
}

void CDBMONDataDefinition::AddComponentMenus(HMENU menu, CVirtualDataManager* manager)
{
    CMenu* target = CMenu::FromHandle(menu);
    if (!target)
        return;
    const int before = target->GetMenuItemCount();
    int position = 0;
    const CVantrelQueryDefinition* definition = manager ? manager->m_pDefinition : nullptr;
    if (definition && !definition->m_strFileName.IsEmpty() && manager->FindColumn("\"Statement Text\"") >= 0)
    {
        target->InsertMenu(position++, MF_BYPOSITION | MF_STRING, SqlPerfIds::kWorkWithStatements,
                           "Work with SQL Statement(s)");
        if (manager->FindColumn("\"Variable Values\"") >= 0)
            target->InsertMenu(position++, MF_BYPOSITION | MF_STRING, SqlPerfIds::kWorkWithStatementsAndVariables,
                               "Work with SQL Statement(s) and Variables");
    }
    BuildReportMenu(menu, manager, position);
    const int added = target->GetMenuItemCount() - before;
    if (added > 0)
        target->InsertMenu(static_cast<UINT>(added), MF_BYPOSITION | MF_SEPARATOR);
}
