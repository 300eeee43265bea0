#include "ReportInstantiation.h"

#include "AppWndLink.h"
#include "ComponentTypes.h"
#include "GroupTypes.h"
#include "HostTimestamps.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "NumberReleaseText.h"
#include "Quoting.h"
#include "ReportCatalog.h"
#include "ReportDrillDownMenu.h"
#include "ReportMenuRange.h"
#include "ReportSubQueryReports.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VirtualDataManager.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace
{
CString CellAt(CVirtualDataManager* manager, const CString& column, long row)
{
    CString value;
    if (manager && row >= 0)
        manager->GetFieldValue(column, value, row);
    return value.Trim();
}

bool IsHexDigits(const CString& text)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const char c = text.Q().at(i).toLatin1();
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// The entry texts the error messages end with.
CString EntryTexts(const CDrillDownMenuEntry& entry, int number)
{
    return entry.m_strComponentCode + " " + entry.m_strCategory + " " + entry.m_strSubCategory + " " +
           CString::Formatted("%d", number);
}

struct Drill
{
    CDrillDownMenuEntry entry;
    int number = 0;
    bool graph = false;
    CString texts;
};

// The range of the id; the "ODG" graphs when the menu path has no ranges or rows.
bool FindRange(CVantrelQueryDefinition& d, int id, bool listPath, CVirtualDataManager* manager, Drill& drill)
{
    if (listPath)
        d.m_iDrillDownIndex = -1;
    if (!listPath && (d.m_vecDrillDownMenu.empty() || !manager))
    {
        drill.entry.m_strComponentCode = GetComponentCode(d.m_iComponentType);
        drill.entry.m_strCategory = "ODG";
        drill.entry.m_strGraphFlag = "1";
        drill.number = id - CReportDrillDownMenu::kFirstDrillDownId;
    }
    else
    {
        const CDrillDownMenuEntry* range = d.FindMenuRange(id);
        if (!range)
        {
            d.HandleError("ERROR: Unable to build report the report ID did match any category range.");
            return false;
        }
        drill.entry = *range;
        drill.number = id - range->m_iFirstID;
    }
    drill.graph = drill.entry.m_strGraphFlag == "1";
    drill.texts = EntryTexts(drill.entry, drill.number);
    return true;
}

const CReportCatalogEntry* FindCatalogEntry(CVantrelQueryDefinition& d, const Drill& drill,
                                            CReportCatalogListPtr& list)
{
    CReportCatalogFilter filter = d.GetReportCatalogFilter();
    filter.m_strComponentCode = drill.entry.m_strComponentCode;
    filter.m_strCategory = drill.entry.m_strCategory;
    filter.m_strSubType = drill.entry.m_strSubCategory;
    filter.m_strRankings = drill.entry.m_strRankings;
    const CString number = CString::Formatted("%d", drill.number);
    (drill.graph ? filter.m_strGraphID : filter.m_strReportID) = number;
    list = CReportCatalog::GetCatalogEntries(drill.graph, filter);
    const CReportCatalogEntry* found =
        !list ? nullptr
        : drill.graph ? CReportCatalog::FindReportCatalogEntryByGraph(number, list.get(), CString())
                      : CReportCatalog::FindReportCatalogEntryByID(number, list.get());
    if (!found)
        d.HandleError((drill.graph ? "ERROR: Couldn't find graph " : "ERROR: Couldn't find report ") + drill.texts);
    return found;
}

void Finish(CVantrelQueryDefinition& child, const CString& title, const CReportCatalogEntry& entry, bool graph)
{
    child.m_strParameterizedTitle = title;
    child.m_strReportDesc = child.FormatTitle(title, nullptr);
    child.m_bGraphMode = graph;
    child.m_ReportRecord = entry;
}

BOOL MenuPath(CVantrelQueryDefinition& d, const Drill& drill, const CReportCatalogEntry& entry,
              const std::vector<int>& rows, CVirtualDataManager* manager)
{
    const CString sql = entry.m_strSQL;
    if (sql.IsEmpty())
    {
        d.HandleError((drill.graph ? "ERROR: Couldn't load SQL for graph " : "ERROR: Couldn't find SQL ") + drill.texts);
        return FALSE;
    }
    const bool diskGrouping = sql.Find(" AS DSKGRPTYPE") >= 0;
    std::unique_ptr<CVantrelQueryDefinition> child(d.CreateNewDefinition());
    if (!child)
    {
        d.HandleError((drill.graph ? "ERROR: CreateNewDefinition() failed for graph "
                                   : "ERROR: CreateNewDefinition() failed ") +
                      drill.texts);
        return FALSE;
    }
    child->ResetSQL();
    child->SetCollectionList(&d.m_vecOfCollections);
    child->SetParameterizedSQL(sql);
    child->SetSQL(sql);
    child->ClearFieldDefs();
    if (drill.graph)
        child->LoadGraphDefinition(d.GetValidOwnerWnd(), &entry);

    if (!manager)
    {
        child->m_strSelectedInterval = d.m_strSelectedInterval;
        child->m_strFixedRangeStart = d.m_strSelectedInterval;
        Finish(*child, entry.m_strTitle, entry, drill.graph);
        child->SetReportDesc(child->m_strReportDesc);
        return CReportInstantiation::OpenChild(d, child.release());
    }

    if (!rows.empty())
        child->SetSelectedRows(&rows);
    if (drill.graph && !child->m_pGraphDefinition)
    {
        d.HandleError("ERROR: Unable to build report because the graph definition is NULL " + drill.texts);
        return FALSE;
    }
    CString title = entry.m_strTitle;
    const long first = rows.empty() ? -1 : rows.front();
    const long last = rows.empty() ? -1 : rows.back();

    CString groupType = CellAt(manager, "JOBGRPTYPE", first);
    const CString diskType = CellAt(manager, "DSKGRPTYPE", first);
    if (groupType.IsEmpty())
        groupType = diskType;
    if (!drill.entry.m_strGroupType.IsEmpty())
        groupType = drill.entry.m_strGroupType;

    for (const CString& column : drill.entry.m_vecRequiredColumns)
    {
        if (column.IsEmpty() || column == "MINDTETIM" || column == "MAXDTETIM")
            continue;
        if (column.Left(3) == "IN_")
        {
            const CString list = CReportSubQueryReports::InList(manager, column.Mid(3), rows);
            if (!list.IsEmpty())
            {
                title.Replace("<<" + column.Mid(3) + ">>", list);
                child->SetParameter("<<" + column + ">>", "IN(" + list + ")", 1);
            }
            continue;
        }
        const CString value = CellAt(manager, column, first);
        if (column == "TCUNITNUM" || column == "TCDEVRNAM" || column == "TCASPNUM")
        {
            const CString token = column == "TCUNITNUM" ? "<<STUNITNUM>>" : column == "TCDEVRNAM" ? "<<DEVRNAM>>"
                                                                                                  : "<<DSASP>>";
            title.Replace(token, value);
            child->SetParameter(token, value, value.IsEmpty() ? 0 : 1);
            continue;
        }
        if (value.IsEmpty())
        {
            CReportInstantiation::RequiredFieldError(d, column);
            return FALSE;
        }
        if (column != "OBJVALUE")
        {
            child->SetParameter("<<" + column + ">>", value, 1);
            title.Replace("<<" + column + ">>", value);
        }
    }

    if (const CString start = CellAt(manager, "MINDTETIM", first); !start.IsEmpty())
    {
        child->SetParameter("<<MINDTETIM>>", start, 1);
        child->m_strCurTimeStart = start;
    }
    if (const CString end = CellAt(manager, "MAXDTETIM", last); !end.IsEmpty())
    {
        child->SetParameter("<<MAXDTETIM>>", end, 1);
        child->m_strCurTimeEnd = end;
    }
    if (child->GetParameterValue("<<DSASP>>").IsEmpty())
        if (const CString asp = CellAt(manager, "DSASP", first); !asp.IsEmpty())
            child->SetParameter("<<DSASP>>", asp, 1);

    const int mode = TextToInt(drill.entry.m_strOpenType);
    CString values;
    CString names;
    if (first != last && mode >= 2)
    {
        if (drill.entry.m_strComponentCode != "CS")
        {
            d.HandleError("ERROR: comparison graph not supported " + drill.texts);
            return FALSE;
        }
        child->m_iCompareType = mode;
        child->m_vecASPSelection.clear();
        const CString column = mode == 3 ? "PROCESSORID" : "PARTITION";
        child->m_vecASPSelection.push_back(CellAt(manager, column, first));
        child->m_vecASPSelection.push_back(CellAt(manager, column, last));
    }
    else if (first != last && mode == 1 && d.m_strSQL.Find(" AS ROW_NUM, ") < 0)
    {
        const bool text = CGroupTypes(drill.entry.m_strComponentCode).IsTextGroupType(d.m_iJobGroupType);
        std::vector<CString> seen;
        CString interval;
        for (const int row : rows)
        {
            if (row == -1)
                break;
            const CString value = CellAt(manager, "OBJVALUE", row);
            interval = CellAt(manager, "INTERVAL", row);
            if (value.IsEmpty())
                break;
            if (std::find(seen.begin(), seen.end(), value) != seen.end())
                continue;
            seen.push_back(value);
            values += (text && value.Find(',') < 0 ? SqlLiteral(value) : value) + ", ";
            names += CellAt(manager, "OBJNAME", row) + ", ";
        }
        values = values.Left(std::max(0, values.GetLength() - 2));
        names = names.Left(std::max(0, names.GetLength() - 2));
        if (!interval.IsEmpty())
            d.m_strSelectedInterval = interval;
    }
    if (!values.IsEmpty())
    {
        child->SetGroupValue(values);
        child->SetGroupName(names);
    }
    else
    {
        CString name = CellAt(manager, "OBJNAME", first);
        CString value = CellAt(manager, "OBJVALUE", first);
        if (!drill.entry.m_strGroupType.IsEmpty())
        {
            name = drill.entry.m_strGroupName;
            value = drill.entry.m_strGroupValue;
        }
        child->SetGroupName(name);
        child->SetGroupValue(value);
    }
    (void)diskGrouping;
    child->SetJobGroupType(groupType);
    if (!CReportInstantiation::ApplySQLTokens(d, *child, manager, rows, false))
        return FALSE;
    Finish(*child, title, entry, drill.graph);
    child->m_strDescription.Empty();
    return CReportInstantiation::OpenChild(d, child.release());
}
BOOL ListPath(CVantrelQueryDefinition& d, const Drill& drill, const CReportCatalogEntry& entry,
              const std::vector<int>& rows, CVirtualDataManager* manager)
{
    const CString sql = entry.m_strSQL;
    if (sql.IsEmpty())
    {
        d.HandleError((drill.graph ? "ERROR: Couldn't load SQL statement for graph "
                                   : "ERROR: Couldn't load SQL statement ") +
                      drill.texts);
        return FALSE;
    }
    CString object;
    if (manager)
        manager->GetFieldValue("SQLTABLENAME", object, -1);
    if (!object.Trim().IsEmpty())
        d.m_strSQLObjectName = object;
    if (drill.entry.m_strOpenType != "1")
    {
        std::unique_ptr<CVantrelQueryDefinition> child;
        long row = -1;
        for (const int each : rows)
            if ((child.reset(d.CreateNewDefinition()), child))
            {
                row = each;
                break;
            }
        if (!child)
            return FALSE;
        child->SetParameterizedSQL(sql);
        child->SetSQL(sql);
        child->ClearFieldDefs();
        if (drill.graph)
            child->LoadGraphDefinition(d.GetValidOwnerWnd(), &entry);
        CString title = entry.m_strTitle;
        for (const CString& column : drill.entry.m_vecRequiredColumns)
        {
            if (column.IsEmpty())
                continue;
            CString value = CellAt(manager, column, row);
            if (value.IsEmpty())
            {
                CReportInstantiation::RequiredFieldError(d, column);
                return FALSE;
            }
            if (column == "\"Statement Text\"")
            {
                value.Replace("'", "''");
                value.Replace("\r\n", "");
            }
            title.Replace("<<" + column + ">>", value);
            child->SetParameter("<<" + column + ">>", value, 1);
            if (sql.Find("<<" + column + "_SELECTION>>") >= 0)
                child->SetParameter("<<" + column + "_SELECTION>>", " " + column + " = " + SqlLiteral(value), 0);
        }
        child->SetJobGroupType(CellAt(manager, "JOBGRPTYPE", row));
        if (const CString name = CellAt(manager, "OBJNAME", row); !name.IsEmpty())
            child->m_strGroupName = name;
        if (const CString value = CellAt(manager, "OBJVALUE", row); !value.IsEmpty())
            child->m_strGroupValue = value;
        if (const CString disk = CellAt(manager, "DSKGRPTYPE", row); !disk.IsEmpty())
            child->m_iDiskGroupType = TextToInt(disk);
        Finish(*child, title, entry, drill.graph);
        return CReportInstantiation::OpenChild(d, child.release());
    }

    if (rows.empty())
    {
        d.HandleError((drill.graph ? "ERROR: A selection must be made for graph " : "ERROR: A selection must be made ") +
                      drill.texts);
        return FALSE;
    }
    std::unique_ptr<CVantrelQueryDefinition> child(d.CreateNewDefinition());
    if (!child)
    {
        d.HandleError("ERROR: CreateNewDefinition failed for " + drill.texts);
        return FALSE;
    }
    child->SetSelectedRows(&rows);
    const long first = rows.front();
    const long last = rows.back();
    for (int at = sql.Find("<<UNIONSELECTION_"); at >= 0; at = sql.Find("<<UNIONSELECTION_", at + 20))
    {
        const int close = sql.Find(">>", at + 17);
        if (close < 0 || close > at + 17 + 50)
            break;
        const CString column = sql.Mid(at + 17, close - at - 17);
        for (const int row : rows)
            if (const CString value = CellAt(manager, column, row); !value.IsEmpty())
                child->SetParameter(CString::Formatted("<<%s>>_%d", column.GetString(), row), value, 1);
    }
    child->SetDiskGroupType(CellAt(manager, "DSKGRPTYPE", first));
    child->ResetSQL();
    child->SetSQL(sql);
    if (drill.graph)
        child->LoadGraphDefinition(d.GetValidOwnerWnd(), &entry);
    CString title = entry.m_strTitle;
    if (TextToInt(entry.m_strBucketID) >= 1 && d.GetParameterValue("<<BUCKETNUM>>").IsEmpty())
        d.SetBucketID(entry.m_strBucketID);
    for (const CString& column : drill.entry.m_vecRequiredColumns)
    {
        if (column.IsEmpty())
            continue;
        const CString token = "<<" + column + ">>";
        if (column.Left(3) == "IN_")
        {
            const CString list = CReportSubQueryReports::InList(manager, column.Mid(3), rows);
            if (list.IsEmpty())
                continue;
            title.Replace(token, list);
            if (column == "IN_OBJVALUE" && list.Find(',') >= 0)
            {
                child->m_strGroupName = "selected items";
                child->m_strGroupValue = list;
            }
            child->SetParameter(token, "IN(" + list + ")", 0);
            continue;
        }
        const CString value = CellAt(manager, column, column.Find("MAX") >= 0 ? last : first);
        if (value.IsEmpty())
        {
            CReportInstantiation::RequiredFieldError(d, column);
            return FALSE;
        }
        const CString shown = column.Find("DTETIM") >= 0 && value.GetLength() == 26
                                  ? FormatTimestampForDisplay(value, true, true, d.m_strDuration)
                                  : value;
        title.Replace(token, shown);
        if (column == "MINDTETIM" || column == "MAXDTETIM")
            title.Replace(token, shown);
        child->SetParameter(token, value, 1);
        if (column == "MINDTETIM" || column == "STARTTIME")
            child->SetParameter("<<MINDTETIM>>", value, 1);
        if (column == "MAXDTETIM" || column == "ENDTIME")
            child->SetParameter("<<MAXDTETIM>>", value, 1);
        if (sql.Find("<<" + column + "_SELECTION>>") >= 0)
            child->SetParameter("<<" + column + "_SELECTION>>", " " + column + " = " + SqlLiteral(value), 0);
    }
    if (!CReportInstantiation::ApplySQLTokens(d, *child, manager, rows, true))
        return FALSE;
    std::vector<std::pair<CString, CString>> titlePairs;
    for (const CString& name : CReportSubQueryReports::TokenNames(title))
    {
        if (manager && manager->FindColumn(name) >= 0)
            titlePairs.emplace_back("<<" + name + ">>", CellAt(manager, name, name.Find("MAX") >= 0 ? last : first));
    }
    for (const auto& [token, text] : titlePairs)
    {
        child->SetParameter(token, text, text.IsEmpty() ? 0 : 1);
        title.Replace(token, text);
    }
    Finish(*child, title, entry, drill.graph);
    child->m_strDescription = title;
    return CReportInstantiation::OpenChild(d, child.release());
}
} // namespace

void CReportInstantiation::RequiredFieldError(CVantrelQueryDefinition& d, const CString& column)
{
    if (!g_bGeneratingReports)
        d.HandleError("ERROR: Unable to open report because required field " + column + " was blank or not found");
}

BOOL CReportInstantiation::ApplySQLTokens(CVantrelQueryDefinition& d, CVantrelQueryDefinition& child,
                                          CVirtualDataManager* manager, const std::vector<int>& rows, bool listPath)
{
    const long first = rows.empty() ? -1 : rows.front();
    const long last = rows.empty() ? -1 : rows.back();
    std::vector<std::pair<CString, CString>> pairs;
    for (const CString& token : CReportSubQueryReports::TokenNames(child.m_strSQL))
    {
        if (token == "UNIONSTART" || token == "UNIONEND" || token == "MBRNAME" || token == "OBJNAME" ||
            token == "OBJVALUE" || (!listPath && token == "LIBNAME"))
            continue;
        const int selectionAt = token.Find("_SELECTION");
        const bool selection = selectionAt >= 0;
        const CString name = selection ? token.Left(selectionAt) : token;
        const bool number = token.Find("_SELECTIONN") >= 0;
        const bool hex = listPath && token.Find("_SELECTIONH") >= 0;
        if (!manager || manager->FindColumn(name) < 0)
            continue;
        if (!listPath && !d.GetParameterValue("<<" + token + ">>").IsEmpty())
            continue;
        CString value;
        if (!(listPath && name == "LIBNAME"))
        {
            value = CellAt(manager, name, name.Find("MAX") >= 0 ? last : first);
        }
        if (value.IsEmpty())
            continue;
        if (!selection)
        {
            pairs.emplace_back("<<" + name + ">>", value);
            continue;
        }
        // A hexadecimal value goes into the statement as x'…': only hex digits may.
        if (hex && !IsHexDigits(value))
        {
            RequiredFieldError(d, name);
            return FALSE;
        }
        const bool bare = name == "QTITY" || name == "QTISTY" || number;
        pairs.emplace_back("<<" + token + ">>", name + " = " + (bare ? value : (hex ? "x" : "") + SqlLiteral(value)));
    }
    for (const auto& [key, text] : pairs)
        child.SetParameter(key, text, text.IsEmpty() ? 0 : 1);
    return TRUE;
}

BOOL CReportInstantiation::OpenChild(CVantrelQueryDefinition& d, CVantrelQueryDefinition* childPointer)
{
    std::unique_ptr<CVantrelQueryDefinition> child(childPointer);
    if (child->m_strLibraryName.IsEmpty())
        child->m_strLibraryName = child->m_strCollectionLib;
    if (d.m_strLibraryName.IsEmpty())
        d.m_strLibraryName = d.m_strCollectionLib;
    CVantrelAppWndLink* app = GetAppWnd();
    CMainFrameLink* frame =
        app ? app->GetDataViewerForReport(d.m_strSystemName, d.m_iDataViewerNumber, d.m_strDataViewerKey,
                                          d.m_strLibraryName, d.GetCollectionName(), 1)
            : nullptr;
    if (!frame)
        return FALSE;
    const HWND owner = d.m_hOwnerWnd && IsWindow(d.m_hOwnerWnd) ? d.m_hOwnerWnd : frame->GetWindowHandle();
    if (!PostOpenReportWindow(frame->GetWindowHandle(), owner, child.get()))
        return FALSE;
    child.release();
    return TRUE;
}

BOOL CReportInstantiation::Instantiate(CVantrelQueryDefinition& d, int id, const std::vector<int>& rows,
                                       CVirtualDataManager* manager)
{
    d.m_iCompareType = 0;
    d.m_iCompareIndex = -1;
    d.m_vecASPSelection.clear();
    if (id >= CReportSubQueryReports::kFirstBlockId && id <= CReportSubQueryReports::kLastBlockId)
        return d.DisplayDrillDownReport(id, rows, manager);
    const bool listPath = id < kFirstMenuId;
    Drill drill;
    if (!FindRange(d, id, listPath, manager, drill))
        return FALSE;
    CReportCatalogListPtr list;
    const CReportCatalogEntry* entry = FindCatalogEntry(d, drill, list);
    if (!entry)
        return FALSE;
    return listPath ? ListPath(d, drill, *entry, rows, manager) : MenuPath(d, drill, *entry, rows, manager);
}
