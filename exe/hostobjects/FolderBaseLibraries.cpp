#include "FolderBaseLibraries.h"

#include "AppWndLink.h"
#include "FolderBaseLib.h"
#include "HostApiWrappers.h"
#include "HostObjectsResourceIds.h"
#include "LibraryLists.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "Util.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CFolderBaseLibraries, CFolder)

CFolderBaseLibraries::CFolderBaseLibraries(CFolder* parent, const CString& system) : CFolder(parent, CString())
{
    SetSystemName(system, CString());
    m_iFolderType = kFolderType;
    SetValue(0, "Libraries");
    SetValue(1, "Work with libraries");
    InitFieldDefinitions();
}

UINT CFolderBaseLibraries::GetMenuId()
{
    return IDR_BASE_LIBRARIES_MENU;
}

CString CFolderBaseLibraries::ParseFilter(const CString& saved)
{
    CString name = saved;
    if (const int end = name.Find('\n'); end >= 0)
        name = name.Left(end);
    name.Trim();
    if (name.Left(1) == "1")
        name = name.Mid(1);
    if (name.IsEmpty())
        return "*ALL";
    if (const int wildcard = name.Find('*'); wildcard >= 0 && name != "*ALL")
        name = name.Left(wildcard + 1);
    return name;
}

CString CFolderBaseLibraries::Statement(const CString& filter, const CString& orderBy)
{
    return "SELECT * FROM TABLE(QZKMWRKLBF(" + SqlLiteral(filter) + ")) X ORDER BY " + orderBy;
}

BOOL CFolderBaseLibraries::BuildList()
{
    CODBCDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    if (!manager || !definition || manager->IsRunning() || !GetAppWnd() || GetValueCount() < 1 || !GetParent())
        return FALSE;
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = TRUE;
        SetSortColumn(GetKeyColumn());
    }
    CUtil util(m_strSystem, static_cast<int>(m_doc->m_iComponentType), GetOwnerWindow());
    const CString filter = ParseFilter(util.ReadLibraryFilterFile("BA"));
    if (filter != "*ALL" && filter.Find('*') < 0)
    {
        CVantrelRPC* session = GetRPCConnection();
        if (!session)
            return FALSE;
        if (!LibraryExists(session, filter))
        {
            SetMessage(CString::Formatted("Library %s does not exist on system %s", filter.GetString(),
                                          m_strSystem.GetString()),
                       0);
            return FALSE;
        }
    }
    manager->SetSystem(m_strSystem);
    manager->CloseCursor();
    if (!RetrievePagedList(Statement(filter, GetOrderBy()), kFirstBlock))
        return FALSE;
    if (manager->GetCachedRowCount() == 0)
        manager->LogMsg("No data found", 1);
    return TRUE;
}

int CFolderBaseLibraries::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            LibraryListEntry entry(row.Value("LIB"));
            if (entry.m_strTexts[LibraryListEntry::Library].IsEmpty())
                return RowStep::Next;
            CString description = row.Value("DESC");
            entry.m_strTexts[LibraryListEntry::Description] = description;
            entry.m_strTexts[LibraryListEntry::Owner] = row.Value("OWNER");
            entry.m_strTexts[LibraryListEntry::Creator] = row.Value("CREATEDBY");
            entry.m_strTexts[LibraryListEntry::DiskPool] = row.Value("ASP");
            auto* child = new CFolderBaseLib(this, entry);
            if (const CString objects = row.Value("TOTOBJS"); !objects.IsEmpty())
                description += " (" + objects + " objects)";
            child->SetValueByName("DESC", description);
            child->SetValue(1, description);
            AddChild(child, row);
            return RowStep::Next;
        });
}
