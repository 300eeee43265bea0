#include "ReportSubQueryReports.h"

#include "AppWndLink.h"
#include "CMenu.h"
#include "HostTimestamps.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "NumberReleaseText.h"
#include "Quoting.h"
#include "ReportInstantiation.h"
#include "ReportSubQueries.h"
#include "VantrelQueryDefinition.h"
#include "VirtualDataManager.h"

#include <memory>
#include <set>
#include <utility>

namespace
{
constexpr int kTitleCellLimit = 50;

CString RowValue(CVirtualDataManager* manager, const CString& column, long row)
{
    CString value;
    if (manager && row >= 0)
        manager->GetFieldValue(column, value, row);
    return value.TrimRight();
}
} // namespace

void CReportSubQueryReports::BuildMenu(CVantrelQueryDefinition& definition, HMENU menu, int& position)
{
    definition.m_vecSubQueries = CollectSubQueryBlocks(definition.m_strSQL);
    CMenu* target = CMenu::FromHandle(menu);
    if (!target || definition.m_vecSubQueries.empty())
        return;
    CMenu popup;
    popup.CreatePopupMenu();
    for (size_t i = 1; i < definition.m_vecSubQueries.size(); ++i)
    {
        const CSubQueryBlock& block = definition.m_vecSubQueries[i];
        popup.AppendMenu(MF_STRING, static_cast<UINT_PTR>(kFirstBlockId + block.m_iNumber),
                         block.m_strCaption.GetString());
    }
    target->InsertMenu(static_cast<UINT>(position++), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&popup),
                       definition.m_vecSubQueries.front().m_strCaption.GetString());
}

CString CReportSubQueryReports::InList(CVirtualDataManager* manager, const CString& column,
                                       const std::vector<int>& rows)
{
    CString list;
    std::set<CString> seen;
    for (const int row : rows)
    {
        const CString value = RowValue(manager, column, row);
        if (value.IsEmpty() || !seen.insert(value).second)
            continue;
        if (!list.IsEmpty())
            list += ", ";
        list += SqlLiteral(value);
    }
    return list;
}

BOOL CReportSubQueryReports::Display(CVantrelQueryDefinition& definition, int id, const std::vector<int>& rows,
                                     CVirtualDataManager* manager)
{
    CString opening;
    opening.Format("Opening drill down report - %d", id);
    definition.HandleError(opening);
    const CSubQueryBlock* block = nullptr;
    for (const CSubQueryBlock& each : definition.m_vecSubQueries)
        if (each.m_iNumber == id - kFirstBlockId)
            block = &each;
    if (!block)
        return FALSE;
    const CString sql = block->m_strSQL;
    CString title = block->m_strCaption;
    const long first = rows.empty() ? -1 : rows.front();
    const long last = rows.empty() ? -1 : rows.back();

    definition.m_strCurMember = RowValue(manager, "MBRNAME", first);
    if (!definition.m_strCurMember.IsEmpty())
        definition.m_strMemberName = definition.m_strCollectionName = definition.m_strCurMember;
    std::unique_ptr<CVantrelQueryDefinition> child(definition.CreateNewDefinition());
    if (!child)
    {
        definition.HandleError("ERROR: CVantrelQueryDefinition::DisplayDrillDownReport - CreateNewDefinition returned NULL");
        return FALSE;
    }
    child->SetParameterizedSQL(sql);
    child->SetSQL(sql);

    std::vector<std::pair<CString, CString>> pairs;
    if (first >= 0)
        for (CString name : CReportSubQueryReports::TokenNames(sql))
        {
            name.Replace("_SELECTION", "");
            name.TrimRight();
            if (name.IsEmpty())
                continue;
            const CString token = "<<" + name + ">>";
            const CString selection = "<<" + name + "_SELECTION>>";
            if (name.Left(3) == "IN_")
            {
                const CString list = InList(manager, name.Mid(3), rows);
                if (!list.IsEmpty())
                {
                    title.Replace(token, list);
                    child->SetParameter(token, "IN(" + list + ")", 1);
                }
                continue;
            }
            CString value = RowValue(manager, name, name.Find("MAX") >= 0 ? last : first);
            // A value the report already holds for its collection stands for a missing column.
            if (value.IsEmpty() && manager && manager->FindColumn(name) < 0)
                value = definition.GetParameterValue(token);
            if (value.IsEmpty())
            {
                CReportInstantiation::RequiredFieldError(definition, name);
                return FALSE;
            }
            title.Replace(token, name.Find("DTETIM") >= 0 && value.GetLength() == 26
                                     ? FormatTimestampForDisplay(value, true, true, definition.m_strDuration)
                                     : value);
            child->SetParameter(token, value, 1);
            if (sql.Find(selection) >= 0)
            {
                child->SetParameter(selection, " " + name + " = " + SqlLiteral(value), 0);
                const bool number = name == "QTITY" || name == "QTISTY";
                pairs.emplace_back(selection, name + " = " + (number ? value : SqlLiteral(value)));
            }
            else
                pairs.emplace_back(token, value);
        }
    for (const auto& [key, text] : pairs)
        child->SetParameter(key, text, text.IsEmpty() ? 0 : 1);

    std::vector<std::pair<CString, CString>> titlePairs;
    for (const CString& name : CReportSubQueryReports::TokenNames(title))
        if (manager && manager->FindColumn(name) >= 0)
        {
            CString cell;
            manager->GetCellText(manager->FindColumn(name), cell, first);
            if (cell.GetLength() > kTitleCellLimit)
                cell = cell.Left(kTitleCellLimit);
            titlePairs.emplace_back("<<" + name + ">>", cell);
        }
    for (const auto& [token, text] : titlePairs)
    {
        child->SetParameter(token, text, text.IsEmpty() ? 0 : 1);
        title.Replace(token, text);
    }

    child->m_strParameterizedTitle = title;
    child->m_strReportDesc = definition.FormatTitle(title, manager);
    child->m_bGraphMode = false;
    child->m_ReportRecord.m_strReportCategory = "DTL";
    child->m_ReportRecord.m_strReportSubType.Empty();
    child->m_ReportRecord.m_strReportID.Format("%d", block->m_iNumber);
    child->m_ReportRecord.m_strReportRankings.Empty();
    if (child->m_strLibraryName.IsEmpty())
        child->m_strLibraryName = child->m_strCollectionLib;
    child->m_strDescription = child->m_strLibraryName + "/" + child->GetMemberName() + "/<<REPORTDESC>>";

    return CReportInstantiation::OpenChild(definition, child.release());
}

std::vector<CString> CReportSubQueryReports::TokenNames(const CString& text)
{
    std::vector<CString> names;
    for (int open = text.Find("<<"); open >= 0; open = text.Find("<<", open + 2))
    {
        const int close = text.Find(">>", open + 2);
        if (close < 0)
            break;
        names.push_back(text.Mid(open + 2, close - open - 2));
    }
    return names;
}
