#include "FolderBaseObjects.h"

#include "FolderBaseObject.h"
#include "FolderLinks.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "ObjectListRows.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CFolderBaseObjects, CFolder)

namespace
{
bool IsAll(const CString& value)
{
    return value.IsEmpty() || value == "*ALL";
}
} // namespace

CFolderBaseObjects::CFolderBaseObjects(CFolder* parent, const CString& system) : CFolder(parent, CString())
{
    SetSystemName(system, CString());
    m_iFolderType = kFolderType;
    SetValue(0, "Objects");
    SetValue(1, "Work with objects");
    RegisterFieldLists();
    InitFieldDefinitions();
}

CFolderBaseObjects::Filter CFolderBaseObjects::Filter::FromPreferences()
{
    Filter filter;
    filter.library = CVantrelPreferences::GetString("CVantrelWRKOBJ2Pane_m_strLibraryName", "QUSRSYS");
    filter.name = CVantrelPreferences::GetString("CVantrelWRKOBJ2Pane_m_strObjectName", "QAZKM*");
    filter.type = CVantrelPreferences::GetString("CVantrelWRKOBJ2Pane_m_strObjectType", "*FILE");
    filter.sqlCondition = CVantrelPreferences::GetString("CVantrelWRKOBJ2Pane_m_strSQLFilter", "");
    return filter;
}

CString CFolderBaseObjects::Statement(const Filter& filter, const CString& orderBy, CString& message)
{
    if (IsAll(filter.library) && IsAll(filter.name) && IsAll(filter.type))
    {
        message = "You must filter by object, library or object type in the Objects pane before using.";
        return CString();
    }
    ObjectListQuery query;
    query.name = filter.name;
    query.type = filter.type;
    // A generic library AB*C is matched by the table function as AB*.
    query.library = ObjectListLibraryArgument(filter.library);
    if (!filter.sqlCondition.IsEmpty())
        query.extraCondition = " AND " + filter.sqlCondition;
    query.orderBy = orderBy;
    query.fileCountsOneMember = true;
    return ObjectListStatement(query);
}

UINT CFolderBaseObjects::GetMenuId()
{
    return IDR_BASE_OBJECTS_MENU;
}

FolderFieldList* CFolderBaseObjects::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = ObjectListFields();
    return m_pFieldDefs.get();
}

BOOL CFolderBaseObjects::BuildList()
{
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager || GetValueCount() < 1)
        return FALSE;
    const Filter filter = Filter::FromPreferences();
    if (!SearchedLibraryFound(*this, filter.library))
        return FALSE;
    m_bNoObjectFilter = IsAll(filter.name) && IsAll(filter.type);
    m_bNoLibraryFilter = IsAll(filter.library);
    SetDefaultSort(*this, GetKeyColumn(), true);
    CString message;
    const CString sql = Statement(filter, GetOrderBy(), message);
    if (sql.IsEmpty())
    {
        SetMessage(message, 0);
        return FALSE;
    }
    return RunPagedList(*this, *manager, sql, kFirstBlock);
}

int CFolderBaseObjects::LoadNewRows()
{
    ObjectRowPlan plan;
    return LoadPagedRows(
        [this, &plan](const PagedRow& row)
        {
            // An empty name ends the window: the rest waits for the next fetch.
            CFolderBaseObject* child = MakeCachedObjectRow(this, row.manager, row.row, false, true, plan);
            if (!child)
                return RowStep::EndOfWindow;
            AddChild(child, row);
            return RowStep::Next;
        });
}

CString CFolderBaseObjects::GetViewInfo(CString& title)
{
    if (const auto& pane = FolderReportLinks().objectsPaneViewInfo)
    {
        CString text;
        if (pane(text, title))
            return text;
    }
    return CFolder::GetViewInfo(title);
}

CString CFolderBaseObjects::GetCaption(BOOL withDetails)
{
    if (!withDetails)
        return CString();
    CString caption;
    if (CFolder* parent = GetParent())
        caption = parent->GetListTitle() + ": ";
    if (CVantrelPreferences::GetInt("ExcludeSystemNames", 0) == 0)
        caption += m_strSystem + ":";
    caption += "Objects";
    const Filter filter = Filter::FromPreferences();
    CString summary;
    if (filter.library != "*ALL")
        summary += "  Library: " + filter.library;
    if (filter.name != "*ALL")
        summary += "  Object name: " + filter.name;
    if (filter.type != "*ALL")
        summary += "  Object type: " + filter.type;
    if (!summary.IsEmpty())
        caption += "  (" + summary + ")";
    return caption;
}
