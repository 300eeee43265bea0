// CVorskDataDefinition: the row context menu of job-wait reports and the catalogue menus.
#include "VorskDataDefinition.h"

#include "CMenu.h"
#include "HostNames.h"
#include "JobWaitIds.h"
#include "ReportCatalog.h"
#include "ReportIds.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VirtualDataManager.h"

#include <algorithm>

namespace
{
bool HasColumn(CVirtualDataManager* manager, const char* name)
{
    return manager && manager->FindColumn(name) >= 0;
}

CString Cell(CVirtualDataManager* manager, const char* name, long row = -1)
{
    CString value;
    if (manager && manager->FindColumn(name) >= 0)
        manager->GetFieldValue(name, value, row);
    value.Trim();
    return value;
}

UINT Position()
{
    return MF_BYPOSITION | MF_STRING;
}

bool IsHolderReport(const CReportCatalogEntry& entry, bool summarized)
{
    return entry.m_strReportSubType == (summarized ? "HOLDERIDL" : "HOLDER");
}

const CReportCatalogList& ListOf(const CReportCatalogListPtr& list)
{
    static const CReportCatalogList none;
    return list ? *list : none;
}
} // namespace

CReportCatalogFilter CategoryFilter(CReportCatalogFilter filter, const char* category)
{
    filter.m_strCategory = category;
    filter.m_strSubType.Empty();
    filter.m_strGraphID.Empty();
    filter.m_strReportID.Empty();
    return filter;
}

int CVorskDataDefinition::PrepareContextMenu(HMENU menu, HWND list, int listFlag, CVirtualDataManager* manager,
                                             const std::vector<int>* rows, bool /*menuFlag*/)
{
    if (!CMenu::FromHandle(menu))
        return 0;
    if (manager && rows && !rows->empty())
    {
        const long row = rows->front();
        const CString tbt = Cell(manager, "TBTADDR", row);
        const CString holder = Cell(manager, "HTASKCNT", row);
        const CString type = Cell(manager, "TDETYPE", row);
        const CString flags = Cell(manager, "FLAGS", row);
        if (flags.Find('P') >= 0)
            m_strTDEType = "P";
        else if (flags.Find('S') >= 0)
            m_strTDEType = "S";
        else if (flags.Find('T') >= 0)
            m_strTDEType = "T";
        else if (!type.IsEmpty())
            m_strTDEType = type;
        if (!tbt.IsEmpty())
        {
            m_strTBTAddress = tbt;
            m_strSelectedInterval = Cell(manager, "INTERVAL", row);
            m_strProcName = Cell(manager, "PROCNAME", row);
            m_strOffset = Cell(manager, "OFFSET", row);
        }
        if (!holder.IsEmpty())
            m_strHolderTaskCount = holder;
    }
    m_pMenuManager = manager;
    CVantrelQueryDefinition::PrepareContextMenu(menu, list, listFlag, manager, rows, false);
    m_pMenuManager = nullptr;
    return 1;
}

void CVorskDataDefinition::AddComponentMenus(HMENU handle, CVirtualDataManager* manager)
{
    CMenu* menu = CMenu::FromHandle(handle);
    if (!menu)
        return;
    const int savedGroupType = m_iJobGroupType;
    const int startCount = menu->GetMenuItemCount();
    int p = 0;
    const CString vrm = manager && manager->m_pDefinition ? manager->m_pDefinition->GetReportVRM() : GetReportVRM();
    if (m_ReportRecord.m_strReportOSVRM.IsEmpty())
        m_ReportRecord.m_strReportOSVRM = vrm;
    if (manager && !m_vecSelectedRows.empty())
        manager->m_lCurrentRow = m_vecSelectedRows.front();
    BuildReportMenu(handle, manager, p);

    const bool stackRow = HasColumn(manager, "STACK_RRN");
    const bool taskRow =
        HasColumn(manager, "TASKCOUNT") && (HasColumn(manager, "INTERVAL") || HasColumn(manager, "MININT"));
    if (m_bCallStackAvailable && (stackRow || taskRow) && (TextToInt(m_strTaskCount) >= 1 || stackRow))
        menu->InsertMenu(static_cast<UINT>(p++), Position(), ID_VK_DISPLAY_CALL_STACK, "Display call stack");
    if (HasColumn(manager, "TBTADDR"))
    {
        const int before = menu->GetMenuItemCount();
        BuildCallStackReportsMenu(handle, 1);
        p += menu->GetMenuItemCount() - before;
    }

    const CString holderName = Cell(manager, "HTASKNAME");
    if (TextToInt(m_strHolderTaskCount) > 0 || !holderName.IsEmpty())
    {
        CMenu holder;
        holder.CreatePopupMenu();
        BuildJobGraphsMenu(holder.GetSafeHmenu(), kHolderGraphBase, manager);
        if (holder.GetMenuItemCount() > 0)
        {
            holder.InsertMenu(0, Position(), ID_VK_HOLDER_CALL_STACK, "Display call stack");
            AppendHolderReports(holder.GetSafeHmenu(), vrm, 1);
            menu->InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&holder), "Holder");
            ++p;
        }
        else
            holder.DestroyMenu();
    }
    if (m_vecSelectedRows.size() >= 2 && !m_strCurTimeStart.IsEmpty())
        menu->InsertMenu(static_cast<UINT>(p++), Position(), ID_VK_SPLIT_COLLECTION, "Split Collection...");
    if (const int added = menu->GetMenuItemCount() - startCount; added > 0)
        menu->InsertMenu(static_cast<UINT>(added), MF_BYPOSITION | MF_SEPARATOR);
    m_iJobGroupType = savedGroupType;
}

void CVorskDataDefinition::BuildJobGraphsMenu(HMENU handle, int base, CVirtualDataManager* manager)
{
    // The graphs of one job are listed for every group type.
    const int savedGroupType = m_iJobGroupType;
    m_iJobGroupType = 0;
    const CReportCatalogListPtr graphs = CReportCatalog::GetGraphCatalog(CategoryFilter(GetReportCatalogFilter(), "ODG"));
    if (graphs)
        BuildCatalogMenu(handle, base, nullptr, *graphs, manager, 0);
    m_iJobGroupType = savedGroupType;
}

void CVorskDataDefinition::AddBarGraphMenus(HMENU handle, CVirtualDataManager* manager)
{
    CMenu* menu = CMenu::FromHandle(handle);
    if (!menu)
        return;
    int top = 0;
    const auto add = [&](int base, const char* title)
    {
        CMenu popup;
        popup.CreatePopupMenu();
        BuildJobGraphsMenu(popup.GetSafeHmenu(), base, manager);
        if (popup.GetMenuItemCount() == 0)
        {
            popup.DestroyMenu();
            return;
        }
        menu->InsertMenu(static_cast<UINT>(top++), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&popup), title);
    };
    if (TextToInt(m_strTaskCount) > 0)
        add(static_cast<int>(kThreadGraphBase), "Thread graphs");
    if (TextToInt(m_strHolderTaskCount) > 0)
        add(static_cast<int>(kHolderGraphBase), "Holder graphs");
    if (top > 0)
        menu->InsertMenu(static_cast<UINT>(top), MF_BYPOSITION | MF_SEPARATOR);
}

void CVorskDataDefinition::AddPropertiesMenu(HMENU handle)
{
    CMenu* menu = CMenu::FromHandle(handle);
    if (!menu)
        return;
    CMenu popup;
    popup.CreatePopupMenu();
    const bool failed = m_pMenuManager && m_pMenuManager->IsCanceled();
    if (failed)
    {
        popup.AppendMenu(MF_STRING, ID_PROPERTIES_REPORT_SQL, "Report SQL");
        popup.AppendMenu(MF_STRING, ID_PROPERTIES_COLLECTION, "Collection");
    }
    else
    {
        popup.AppendMenu(MF_STRING, ID_PROPERTIES_QUICK_VIEW, m_bGraphMode ? "Quick View" : "Record Quick View");
        auto add = [&popup](UINT id, const char* text) { popup.AppendMenu(MF_STRING, id, text); };
        if (m_strReportCategory == "SUM" && !m_strSelectedInterval.IsEmpty() && m_strReportRankings != "1")
        {
            add(ID_VK_PROP_WAITS, "Waits");
            if (m_bSummarized)
                add(ID_VK_PROP_BUCKET_TOTALS, "Wait bucket totals");
            add(ID_VK_PROP_OBJECTS, "Objects waited on");
            add(ID_VK_PROP_HOLDERS, "Holders");
            add(ID_VK_PROP_SQL, "SQL statistics");
            if (m_bSummarized)
            {
                add(ID_VK_PROP_BAD_WAITS, "Bad current waits");
                add(ID_VK_PROP_SITUATIONS, "Situations");
                add(ID_VK_PROP_DISK_IOS, "Physical disk I/Os");
                add(ID_VK_PROP_LOGICAL_DB, "Logical DB");
                add(ID_VK_PROP_IFS, "IFS");
            }
            add(ID_VK_PROP_OTHER, "Other statistics");
        }
        else if (TextToInt(m_strTaskCount) > 0)
        {
            add(ID_VK_DISPLAY_CALL_STACK, "Call stack");
            add(ID_VK_PROP_WAITS, "Waits");
            add(ID_VK_PROP_OBJECTS, "Objects waited on");
            add(ID_VK_PROP_DISK_IOS, "Physical disk I/Os");
            if (m_strTDEType == "P" || m_strTDEType == "S")
            {
                add(ID_VK_PROP_LOGICAL_DB, "Logical DB");
                add(ID_VK_PROP_IFS, "IFS");
                add(ID_VK_PROP_SQL, "SQL/Client");
            }
            add(ID_VK_PROP_OTHER, "Other statistics");
        }
        add(ID_PROPERTIES_REPORT_SQL, "Report SQL");
        add(ID_PROPERTIES_ODBC, "ODBC");
        add(ID_PROPERTIES_COLLECTION, "Collection");
    }
    menu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&popup), "Properties");
}

void CVorskDataDefinition::BuildCallStackReportsMenu(HMENU handle, int levels)
{
    CMenu* menu = CMenu::FromHandle(handle);
    if (!menu)
        return;
    CReportCatalogFilter filter = CategoryFilter(GetReportCatalogFilter(), "CS1");
    const CReportCatalogListPtr reports = CReportCatalog::GetReportCatalog(filter);
    CMenu popup;
    popup.CreatePopupMenu();
    for (const auto& entry : ListOf(reports))
    {
        const bool pattern = entry->m_strReportSubType == "1";
        if (pattern != (levels > 1) || !IsDecimalDigits(entry->m_strReportID))
            continue;
        const CString& sql = entry->m_strSQL;
        if ((sql.Find("<<INTERVAL>>") >= 0 && m_strSelectedInterval.IsEmpty()) ||
            (sql.Find("<<TBTADDR>>") >= 0 && m_strTBTAddress.IsEmpty()) ||
            (sql.Find("<<TASKCOUNT>>") >= 0 && m_strTaskCount.IsEmpty()))
            continue;
        popup.AppendMenu(MF_STRING, kCallStackReportBase + TextToInt(entry->m_strReportID),
                         CatalogueMenuDescription(*entry).ToUtf8().constData());
    }
    if (popup.GetMenuItemCount() > 0)
        menu->InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&popup), "Call stack reports");
}

void CVorskDataDefinition::AppendHolderReports(HMENU handle, const CString& release, int position)
{
    CMenu* menu = CMenu::FromHandle(handle);
    if (!menu)
        return;
    CReportCatalogFilter filter = CategoryFilter(GetReportCatalogFilter(), "DTL");
    filter.m_strRelease = release;
    const CReportCatalogListPtr reports = CReportCatalog::GetReportCatalog(filter);
    for (const auto& entry : ListOf(reports))
        if (IsHolderReport(*entry, m_bSummarized) && IsDecimalDigits(entry->m_strReportID))
            menu->InsertMenu(static_cast<UINT>(position), Position(),
                             kHolderReportBase + TextToInt(entry->m_strReportID),
                             CatalogueMenuDescription(*entry).ToUtf8().constData());
}

CString CVorskDataDefinition::BuildCategoriesStatement(int base, const CString* parent) const
{
    const bool graphs = base == static_cast<int>(kHolderGraphBase) || (base >= 3000 && base <= 4999);
    if (!graphs || (parent && !IsDecimalDigits(*parent)))
        return CString();
    const CString category = "ODG";
    CString sql = CString("SELECT * FROM ") + "QAZKMCATS" + " WHERE " + " SQRYCAT = '" + category + "'";
    const CString release = GetReportVRM();
    if (!release.IsEmpty())
        sql += " AND MINVRM <= " + release + " AND (MAXVRM = 0 OR MAXVRM >= " + release + ") ";
    if (!IsInternalMode())
        sql += " AND (INTERNAL IS NULL OR INTERNAL = 0) ";
    sql += CString::Formatted(" AND (MODE IS NULL OR MODE <= %d) ", CVantrelPreferences::GetInt("ReportMode", 2));
    sql += parent ? " AND SPARENTID = " + *parent : CString(" AND SPARENTID IS NULL");
    if (!m_strCategoryVersionSQL.IsEmpty())
        sql += m_strCategoryVersionSQL;
    else
        sql += m_bSummarized ? " AND SQRYVER IN(1, 3)" : " AND SQRYVER IN(0, 3)";
    return sql + " ORDER BY SORDER";
}
