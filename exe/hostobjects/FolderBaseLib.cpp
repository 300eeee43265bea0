#include "FolderBaseLib.h"

#include "AppWndLink.h"
#include "FolderBaseObject.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"
#include "ObjectListRows.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CFolderBaseLib, CFolderLib)

CFolderBaseLib::CFolderBaseLib(CFolder* parent, LibraryListEntry row) : CFolderLib(parent, std::move(row))
{
    m_iFolderType = kFolderType;
    RegisterFieldLists();
    InitFieldDefinitions();
}

CFolderBaseLib::CFolderBaseLib(CFolder* parent, const CString& library, const CString& description)
    : CFolderLib(parent, library, description)
{
    SetValue(1, description);
    m_iFolderType = kFolderType;
    RegisterFieldLists();
    InitFieldDefinitions();
}

UINT CFolderBaseLib::GetMenuId()
{
    return IDR_BASE_LIBRARY_MENU;
}

CString CFolderBaseLib::Statement(const CString& name, const CString& type, const CString& library,
                                  const CString& orderBy)
{
    ObjectListQuery query;
    query.name = name;
    query.type = type;
    query.library = library;
    query.orderBy = orderBy;
    return ObjectListStatement(query);
}

CString CFolderBaseLib::RowAttribute(const CString& type, const CString& attribute, const CString& tableType,
                                     const CString& procedure, const CString& function)
{
    return ObjectRowAttribute(type, attribute, tableType, procedure, function);
}

FolderFieldList* CFolderBaseLib::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = ObjectListFields();
    return m_pFieldDefs.get();
}

BOOL CFolderBaseLib::BuildList()
{
    CODBCDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    if (!manager || !definition || manager->IsRunning() || !GetAppWnd() || GetValueCount() < 1)
        return FALSE;
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = TRUE;
        SetSortColumn(GetKeyColumn());
    }
    // The table function matches a generic name up to its first "*" by itself.
    const CString library = ObjectListLibraryArgument(m_strLibName);
    const CString name = CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strColn_BA_" + m_strSystem, "*ALL");
    const CString type = CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strDesc", "*ALL");
    manager->SetSystem(m_strSystem);
    manager->CloseCursor();
    return RetrievePagedList(Statement(name, type, library, GetOrderBy()), kFirstBlock);
}

int CFolderBaseLib::LoadNewRows()
{
    ObjectRowPlan plan;
    return LoadPagedRows(
        [this, &plan](const PagedRow& row)
        {
            // An empty name ends the window: the rest waits for the next fetch.
            CFolderBaseObject* child = MakeCachedObjectRow(this, row.manager, row.row, true, false, plan);
            if (!child)
                return RowStep::EndOfWindow;
            AddChild(child, row);
            return RowStep::Next;
        });
}

int CFolderBaseLib::Delete()
{
    CRemoteCommand::AddCommand(m_strSystem, "QSYS/DLTLIB LIB(" + m_strLibName + ")",
                               "Deleted library '" + m_strLibName + "'", 0);
    return TRUE;
}
