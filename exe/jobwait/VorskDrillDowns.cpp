// CVorskDataDefinition: the reports its menus open, each on a copy of this definition.
#include "VorskDataDefinition.h"

#include "AppLog.h"
#include "BucketGraphFields.h"
#include "GroupTypes.h"
#include "JobWaitIds.h"
#include "JobWaitLinks.h"
#include "ModuleTexts.h"
#include "ReportCatalog.h"
#include "ReportDefinitionLink.h"
#include "StackSearchPattern.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VirtualDataManager.h"
#include "WindowRouting.h"
#include "WindowStyles.h"

#include <memory>

namespace
{
constexpr int kLastHolderReport = 56898;

CString RowCell(CVirtualDataManager* manager, const char* name, long row)
{
    CString value;
    if (manager && manager->FindColumn(name) >= 0)
        manager->GetFieldValue(name, value, row);
    value.Trim();
    return value;
}

CString DropLastTwo(const CString& text)
{
    return text.GetLength() >= 2 ? text.Left(text.GetLength() - 2) : text;
}
} // namespace

BOOL CVorskDataDefinition::InstantiateReport(int id, const std::vector<int>& rows, CVirtualDataManager* manager)
{
    if (id < static_cast<int>(kHolderGraphBase))
        return CVantrelQueryDefinition::InstantiateReport(id, rows, manager);
    if (id >= static_cast<int>(kCallStackReportBase) && id < 7000)
    {
        RunCallStackReport(id);
        return FALSE;
    }
    auto open = [this](std::unique_ptr<CVorskDataDefinition> copy, bool tell)
    {
        if (OpenJobWaitReport(copy.get()))
            copy.release();
        else if (tell)
            MsgBox(MessageOwner(), g_strReportViewerNotCreated, MB_ICONINFORMATION, g_strProductTitle);
    };
    if (!manager)
    {
        const CString value = id < static_cast<int>(kThreadGraphBase) ? m_strHolderTaskCount : m_strTaskCount;
        auto copy = std::make_unique<CVorskDataDefinition>(*this);
        copy->ResetSQL();
        copy->m_strSelectedInterval = copy->m_strFixedRangeStart = m_strSelectedInterval;
        copy->m_strTaskCount = value;
        copy->PrepareJobIdentity(CString(), CString());
        copy->SetJobGroupType("0");
        copy->SetGroupValue(value);
        copy->SetGroupName(copy->GetJobDesc());
        // A report that could not be prepared has said why; nothing opens.
        if (copy->PrepareJobReport(id, m_strSelectedInterval))
            open(std::move(copy), true);
        return FALSE;
    }
    const CGroupTypes groups("VK");
    const bool quoted = groups.IsTextGroupType(m_iJobGroupType);
    CString values, names;
    if (id < static_cast<int>(kThreadGraphBase))
        values = rows.empty() ? CString() : RowCell(manager, "HTASKCNT", rows.front());
    else
    {
        CString interval;
        for (const int row : rows)
        {
            interval = RowCell(manager, "INTERVAL", row);
            if (!RowCell(manager, "OBJVALUE", row).IsEmpty() || TextToInt(m_strTaskCount) <= 0)
                break;
            // A value between apostrophes has its own doubled.
            CString value = m_strTaskCount;
            value.Replace("'", "''");
            values += quoted && value.Find(',') < 0 ? "'" + value + "', " : value + ", ";
            names += RowCell(manager, "OBJNAME", row) + ", ";
        }
        values = DropLastTwo(values);
        names = DropLastTwo(names);
        if (!interval.IsEmpty())
            m_strSelectedInterval = interval;
    }
    if (id >= 4000 && id <= 4999)
    {
        auto copy = std::make_unique<CVorskDataDefinition>(*this);
        copy->ResetSQL();
        copy->SetGroupName(names);
        copy->SetGroupValue(values);
        copy->m_strSelectedInterval = copy->m_strFixedRangeStart = m_strSelectedInterval;
        copy->m_strTaskCount = "0";
        if (copy->PrepareJobReport(id, m_strSelectedInterval))
            open(std::move(copy), true);
        return FALSE;
    }
    if (id >= 40000 && id <= 48999)
    {
        const CString interval = RowCell(manager, "INTERVAL", -1);
        if (!interval.IsEmpty())
            m_strSelectedInterval = interval;
        if (!names.IsEmpty())
            m_iParentJobGroupType = m_iJobGroupType;
        SetGroupName(names);
        SetGroupValue(values);
        if (m_iJobGroupType < 2)
        {
            SetTaskCount(TextToInt(values) > 0 && values.Find(',') < 0 ? values : CString());
            PrepareJobIdentity(CString(), CString());
        }
        m_strFixedRangeStart = m_strSelectedInterval;
        CVantrelQueryDefinition::InstantiateReport(id, rows, manager);
        return FALSE;
    }
    if (rows.size() >= 6 &&
        MsgBox(MessageOwner(),
               CString::Formatted("This action will produce %d reports.  Are you sure you wish to do this?",
                                  static_cast<int>(rows.size())),
               MB_YESNO, g_strProductTitle) != IDYES)
        return FALSE;
    for (const int row : rows)
    {
        CString taskCount = RowCell(manager, "TASKCOUNT", row);
        const CString holder = RowCell(manager, "HTASKCNT", row);
        CString interval = RowCell(manager, "INTERVAL", row);
        CString objectValue = RowCell(manager, "OBJVALUE", row);
        CString objectName = RowCell(manager, "OBJNAME", row);
        if (!holder.IsEmpty())
            m_strHolderTaskCount = holder;
        if (interval.IsEmpty())
            interval = RowCell(manager, "TXBEGINT", row);
        if (interval.IsEmpty())
            interval = RowCell(manager, "MININT", row);
        if (!interval.IsEmpty())
            m_strSelectedInterval = interval;
        if (id <= 2999)
        {
            objectName = RowCell(manager, "HTASKNAME", row);
            taskCount = objectValue = m_strHolderTaskCount;
        }
        auto copy = std::make_unique<CVorskDataDefinition>(*this);
        copy->ResetSQL();
        copy->SetGroupName(objectName);
        copy->SetGroupValue(objectValue);
        copy->m_strSelectedInterval = copy->m_strFixedRangeStart = m_strSelectedInterval;
        copy->SetTaskCount(taskCount);
        copy->PrepareJobIdentity(CString(), CString());
        if (objectValue.IsEmpty() && objectName.IsEmpty())
        {
            copy->SetJobGroupType("0");
            copy->SetGroupValue(taskCount);
            copy->SetGroupName(copy->GetJobDesc());
        }
        if (copy->PrepareJobReport(id, m_strSelectedInterval))
            open(std::move(copy), false);
    }
    return FALSE;
}

BOOL CVorskDataDefinition::PrepareJobReport(int id, const CString& interval)
{
    m_bGraphMode = false;
    m_strSelectedInterval = m_strFixedRangeStart = m_strFixedRangeEnd = interval;
    GetJobDesc();
    // The entry of its own category, whatever the subcategory of the report it came from.
    CReportCatalogFilter filter = CategoryFilter(GetReportCatalogFilter(), "ODG");
    const CString library = GetLibraryName();
    const CString member = GetMemberName();
    CString title;
    const CReportCatalogEntry* entry = nullptr;
    CReportCatalogListPtr list;
    if (id >= static_cast<int>(kHolderReportBase) && id <= kLastHolderReport)
    {
        const CString number = CString::Formatted("%d", id - static_cast<int>(kHolderReportBase));
        filter.m_strCategory = "DTL";
        filter.m_strReportID = number;
        list = CReportCatalog::GetReportCatalog(filter);
        entry = CReportCatalog::FindReportCatalogEntryByID(number, list.get());
        if (!entry || entry->m_strSQL.IsEmpty())
        {
            MsgBox(MessageOwner(), "Unable to retrieve SQL statement for this report; SREFNO " + number,
                   MB_ICONINFORMATION, g_strProductTitle);
            return FALSE;
        }
        title = CatalogueMenuDescription(*entry) + " for interval " + interval;
        SetNewSQL(entry->m_strSQL);
        SetParameter("<<INTERVAL>>", interval, TRUE);
        SetCollectionAndLibrary(member, library);
    }
    else
    {
        const int graph = id >= 3000 && id <= 4998 ? id - 3000 : id - 1000;
        const CString graphID = CString::Formatted("%d", graph);
        filter.m_strComponentCode = "VK";
        filter.m_strCategory = "ODG";
        filter.m_strGraphID = graphID;
        list = CReportCatalog::GetGraphCatalog(filter);
        entry = CReportCatalog::FindReportCatalogEntryByGraph(graphID, list.get(), CString());
        if (!entry)
        {
            MsgBox(MessageOwner(), "Unable to retrieve graph definition for graph ID = " + graphID, MB_ICONINFORMATION,
                   g_strProductTitle);
            return FALSE;
        }
        if (entry->m_strSQL.IsEmpty())
        {
            MsgBox(MessageOwner(), "Unable to retrieve SQL statement for this report: ref nbr " + entry->m_strReportID,
                   MB_ICONINFORMATION, g_strProductTitle);
            return FALSE;
        }
        if (!LoadGraphDefinition(GetValidOwnerWnd(), entry) || !m_pGraphDefinition)
        {
            MsgBox(MessageOwner(), "Unable to retrieve graph definition", MB_ICONINFORMATION, g_strProductTitle);
            return FALSE;
        }
        title = CatalogueMenuDescription(*entry);
        const CGroupTypes groups("VK");
        CString groupName = GetGroupName();
        CString objectType = CGroupTypes::GetGroupTypeName(0);
        if (groupName.Find(',') >= 0)
        {
            groupName = "selected " + CGroupTypes::GetGroupTypeName(m_iJobGroupType) + "s";
            if (title.Find("<<OBJTYPE>> <<OBJDESC>>") >= 0)
                objectType.Empty();
        }
        ReplaceText(title, "<<OBJDESC>>", groupName);
        ReplaceText(title, "<<OBJTYPE>>", objectType);
        if (std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink();
            link && groupName.Find(',') < 0 && title.Find("Thread wait time signature") >= 0)
            if (std::vector<CGraphField>* fields = link->GetFields(m_pGraphDefinition, GraphFieldList::Y1))
            {
                fields->clear();
                const bool advanced = CVantrelPreferences::GetInt("ReportMode", 2) == 2;
                for (int n = 1; n <= 32; ++n)
                {
                    if (n == 3)
                        continue;
                    CGraphField field;
                    if (n == 1 && advanced)
                    {
                        field.m_strName = "TIME01E";
                        field.m_strColor = "255,0,0";
                        fields->push_back(field);
                        field = CGraphField();
                        field.m_strName = "TVPDLY_SEC";
                        field.m_strColor = "255,255,175";
                    }
                    else
                        field.m_strName = CString::Formatted("TIME%02d", n);
                    fields->push_back(field);
                }
                CGraphField transferred;
                transferred.m_strName = "TIME01T";
                transferred.m_strColor = "128,128,128";
                fields->push_back(transferred);
            }
        SetNewSQL(entry->m_strSQL);
        SetJobGroupType("0");
        m_iParentJobGroupType = 0;
        const CString selection = groups.GetSelectionClause(0, GetSelectedJobKey(), m_strSQL);
        SetParameter("<<TASKCOUNT>>", m_strTaskCount, TRUE);
        SetParameter("<<OBJSELECTION>>", selection, TRUE);
        m_bGraphMode = true;
        ExpandBucketGraphFields(this, m_pGraphDefinition, false, "01", CString());
        SetCollectionAndLibrary(member, library);
    }
    SetReportDesc(title);
    SetReportRecord(entry);
    return TRUE;
}

void CVorskDataDefinition::RunCallStackReport(int id)
{
    auto copy = std::make_unique<CVorskDataDefinition>(*this);
    copy->ResetSQL();
    copy->m_strReportCategory = "SUM";
    copy->m_bGraphMode = false;
    // The menu's own look-up: the current report's subcategory is no filter of these reports.
    CReportCatalogFilter filter = CategoryFilter(GetReportCatalogFilter(), "CS1");
    filter.m_strReportID = CString::Formatted("%d", id - static_cast<int>(kCallStackReportBase));
    const CReportCatalogListPtr list = CReportCatalog::GetReportCatalog(filter);
    if (!list || list->size() != 1)
        return;
    const CReportCatalogEntry& entry = *list->front();
    copy->m_strReportCategory = entry.m_strReportCategory;
    copy->m_strReportSubType = entry.m_strReportSubType;
    copy->m_strReportID = entry.m_strReportID;
    CString title = CatalogueMenuDescription(entry);
    CString sql = entry.m_strSQL;
    if (entry.m_strReportSubType == "1")
    {
        CString pattern;
        switch (BuildStackSearchPattern(m_arrStackSelection, pattern))
        {
        case StackPatternResult::RangeTooWide:
            MsgBox(MessageOwner(), kStackRangeTooWide, MB_ICONINFORMATION, g_strProductTitle);
            return;
        case StackPatternResult::NotHexadecimal:
            VANTREL_LOG("A selected call level's TBT address is not hexadecimal; no report opened", LOG_ERROR,
                        "CVorskDataDefinition::RunCallStackReport");
            return;
        case StackPatternResult::Built:
            break;
        }
        ReplaceText(sql, "<<STACKSEARCH>>", pattern);
    }
    else
    {
        // Addresses and names enter the statement only as hexadecimal digits or quoted texts.
        if (sql.Find("<<TBTADDR>>") >= 0 && !IsHexDigits(m_strTBTAddress))
        {
            VANTREL_LOG("TBT address is not hexadecimal: " + m_strTBTAddress, LOG_ERROR,
                        "CVorskDataDefinition::RunCallStackReport");
            return;
        }
        auto doubled = [](CString text)
        {
            text.Replace("'", "''");
            return text;
        };
        ReplaceText(sql, "<<TBTADDR>>", m_strTBTAddress);
        ReplaceText(sql, "<<PGMNAME>>", doubled(m_strPgmName));
        ReplaceText(sql, "<<MODNAME>>", doubled(m_strModName));
        ReplaceText(sql, "<<PROCNAME>>", doubled(m_strProcName));
        ReplaceText(sql, "<<OFFSET>>", doubled(m_strOffset));
        if (!m_strProcName.IsEmpty())
            title += " for procedure " + m_strProcName;
        if (!m_strOffset.IsEmpty())
            title += " offset " + m_strOffset;
    }
    if ((sql.Find("<<INTERVAL>>") >= 0 && !m_strSelectedInterval.IsEmpty() &&
         !IsDecimalDigits(m_strSelectedInterval)) ||
        (sql.Find("<<TASKCOUNT>>") >= 0 && !m_strTaskCount.IsEmpty() && !IsDecimalDigits(m_strTaskCount)))
    {
        VANTREL_LOG("Interval or task count is not a number; no report opened", LOG_ERROR,
                    "CVorskDataDefinition::RunCallStackReport");
        return;
    }
    ReplaceText(sql, "<<INTERVAL>>", m_strSelectedInterval);
    ReplaceText(sql, "<<TASKCOUNT>>", m_strTaskCount);
    copy->SetReportDesc(title);
    copy->SetSQL(sql);
    if (OpenJobWaitReport(copy.get()))
        copy.release();
}
