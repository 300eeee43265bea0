#include "ReportDrillDownMenu.h"

#include "CMenu.h"
#include "ComponentTypes.h"
#include "Quoting.h"
#include "ReportCatalog.h"
#include "ReportTree.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VirtualDataManager.h"

#include <cstdlib>
#include <algorithm>
#include <memory>

namespace
{
CString CellOf(CVirtualDataManager* rows, const CString& column, long row)
{
    CString value;
    if (rows)
        rows->GetFieldValue(column, value, row);
    return value.Trim();
}

std::vector<CString> Pieces(const CString& text)
{
    std::vector<CString> pieces;
    int start = 0;
    for (int comma = text.Find(','); comma >= 0; comma = text.Find(',', start))
    {
        pieces.push_back(text.Mid(start, comma - start));
        start = comma + 1;
    }
    pieces.push_back(text.Mid(start));
    return pieces;
}

bool MenuHoldsCaption(CMenu* menu, const CString& caption)
{
    for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i)
    {
        CString text;
        menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        if (text == caption || MenuHoldsCaption(menu->GetSubMenu(i), caption))
            return true;
    }
    return false;
}

bool MenuHoldsCommand(CMenu* menu, UINT id)
{
    for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i)
        if (menu->GetMenuItemID(i) == id || MenuHoldsCommand(menu->GetSubMenu(i), id))
            return true;
    return false;
}

// The rankings popup's caption from the first ranked entry; empty when none fits.
CString RankingsCaption(CVantrelQueryDefinition& d, const CReportCatalogEntry& first, CVirtualDataManager* rows)
{
    const CString menuText = first.m_strMenuText;
    const bool byMenu = menuText.Find(" by ") >= 0 && menuText.Left(2) != "by";
    CString caption = d.FormatTitle(byMenu ? menuText : first.m_strStoredTitle, rows);
    if (int at = caption.Find(" rankings by "); at >= 0)
        return caption.Left(at);
    if (int at = caption.Find(" by "); at >= 0)
        return caption.Left(at) + " rankings";
    if (int at = caption.Find(" <<ASPDESC>> <<OBJTYPE>>"); at >= 0)
        return caption.Left(at) + " rankings";
    return CString();
}
} // namespace

CString CReportDrillDownMenu::Statement(const CVantrelQueryDefinition& d)
{
    const CString release = CString::Formatted("%d", TextToInt(d.GetReportVRM()));
    CString subType = d.m_ReportRecord.m_strReportSubType;
    subType.TrimRight();
    subType.Replace("%", "");
    CString sql = "SELECT * FROM QAZKMDD WHERE  MINVRM <= " + release + " AND (MAXVRM = 0 OR MAXVRM >= " + release +
                  ")  AND SPARENTCAT = " + SqlLiteral(d.m_ReportRecord.m_strReportCategory) +
                  " AND (TRIM(SPARENTCATSUB) = " + SqlLiteral(subType) +
                  " OR TRIM(SPARENTCATSUB) = '' OR SPARENTCATSUB IS NULL) ";
    if (!d.m_strCategoryVersionSQL.IsEmpty())
        sql += d.m_strCategoryVersionSQL;
    return sql + " ORDER BY SORDER";
}

bool CReportDrillDownMenu::RequiredFieldsPass(const CString& fields, CVantrelQueryDefinition& d,
                                              CVirtualDataManager* rows, std::vector<CString>& required)
{
    bool passes = true;
    const long first = d.m_vecSelectedRows.empty() ? -1 : d.m_vecSelectedRows.front();
    for (CString piece : Pieces(fields))
    {
        piece.Trim();
        if (piece.IsEmpty())
            continue;
        if (piece.Left(1) == "!")
        {
            if (rows && rows->FindColumn(piece.Mid(1)) >= 0)
                passes = false;
            continue;
        }
        CString column = piece;
        if (const int equals = column.Find('='); equals >= 0)
        {
            const CString expected = column.Mid(equals + 1);
            column = column.Left(equals);
            if (rows && first >= 0 && CellOf(rows, column, first) != expected)
                passes = false;
        }
        if (const int greater = column.Find('>'); greater >= 0)
        {
            const double threshold = std::atof(column.Mid(greater + 1).Q().toLatin1().constData());
            column = column.Left(greater);
            if (rows && first >= 0 && !(std::atof(CellOf(rows, column, first).Q().toLatin1().constData()) > threshold))
                passes = false;
        }
        if (const int dollar = column.Find('$'); dollar >= 0)
        {
            column = column.Left(dollar);
            if (rows && first >= 0 && CellOf(rows, column, first).IsEmpty())
                passes = false;
        }
        const CString bare = column.Left(3) == "IN_" ? column.Mid(3) : column;
        if (rows && rows->FindColumn(bare) < 0)
            passes = false;
        required.push_back(column);
    }
    return passes;
}

void CReportDrillDownMenu::Build(CVantrelQueryDefinition& d, HMENU handle, CVirtualDataManager* rows, int& position)
{
    CMenu* menu = CMenu::FromHandle(handle);
    const CString code = GetComponentCode(d.m_iComponentType);
    if (!menu || d.m_iComponentType == 11 || code.IsEmpty() || d.GetReportVRM().IsEmpty())
        return;
    LookupRows drills;
    if (!CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_" + code, Statement(d), 10000, drills) || drills.rows.empty())
        return;

    d.m_vecDrillDownMenu.clear();
    int base = kFirstDrillDownId;
    bool defaultFound = false;
    UINT defaultId = 0;
    CString defaultCaption;
    CReportCatalogListPtr lastEntries;
    for (size_t row = 0; row < drills.rows.size(); ++row)
    {
        auto value = [&drills, row](const char* column) { return drills.Value(row, column).Trim(); };
        CDrillDownMenuEntry entry;
        entry.m_strOpenType = value("SOPENTYPE");
        entry.m_strNotOverview = value("MENUDESC") == "Collection overview" ? "0" : "1";
        const int noTrees = TextToInt(value("NOTREES"));
        const int treeLast = TextToInt(value("TREELAST"));
        bool skip = d.m_ReportRecord.m_bHierarchical
                        ? noTrees == 1 || (treeLast == 1 && noTrees == 0 && !d.m_bLeafRowSelected)
                        : treeLast == 1;
        if (!RequiredFieldsPass(value("SREQFIELDS"), d, rows, entry.m_vecRequiredColumns))
            skip = true;
        d.m_vecDrillDownFields = entry.m_vecRequiredColumns;
        entry.m_strGraphFlag = value("SGRAPH") == "0" || value("SGRAPH").IsEmpty() ? "0" : "1";
        if (skip)
            continue;

        CReportCatalogFilter filter = d.GetReportCatalogFilter();
        filter.m_strComponentCode = code;
        filter.m_strCategory = value("SQRYCAT");
        filter.m_strSubType = value("SQRYCATSUB");
        filter.m_strRelease = d.GetReportVRM();
        filter.m_strRankings = value("SRANKINGS");
        filter.m_strVersionCondition = d.GetReportVersionFilter();
        const bool graphs = entry.m_strGraphFlag == "1";
        CReportCatalogListPtr list = CReportCatalog::GetCatalogEntries(graphs, filter);
        if (!list || list->empty())
            continue;
        lastEntries = list;
        std::vector<const CReportCatalogEntry*> entries;
        for (const auto& each : *list)
            entries.push_back(each.get());

        const CString rankings = d.m_ReportRecord.m_strReportRankings;
        d.m_ReportRecord.m_strReportRankings = value("SRANKINGS");
        const CString forcedType = value("JOBGRPTYPE");
        if (!forcedType.IsEmpty() && !value("OBJNAMEFIELD").IsEmpty() && !value("OBJVALUEFIELD").IsEmpty())
        {
            if (rows)
            {
                d.m_strGroupName = CellOf(rows, value("OBJNAMEFIELD"), -1);
                d.m_strGroupValue = CellOf(rows, value("OBJVALUEFIELD"), -1);
            }
            d.m_iJobGroupType = TextToInt(forcedType);
        }
        else if (rows)
        {
            for (const char* column : {"JOBGRPTYPE", "DSKGRPTYPE"})
                if (const CString type = CellOf(rows, column, -1); !type.IsEmpty() && TextToInt(type) >= 0)
                    d.m_iJobGroupType = d.m_iDiskGroupType = TextToInt(type);
            if (const CString name = CellOf(rows, "OBJNAME", -1); !name.IsEmpty())
                d.m_strGroupName = name;
            if (const CString group = CellOf(rows, "OBJVALUE", -1); !group.IsEmpty())
                d.m_strGroupValue = group;
        }

        CMenu popup;
        popup.CreatePopupMenu();
        const int count = std::max(0, CReportTree::BuildReportTree(d, &popup, base, value("SQRYCAT"), nullptr,
                                                                   entries, rows, position, true));
        d.m_ReportRecord.m_strReportRankings = rankings;

        entry.m_strComponentCode = code;
        entry.m_strCategory = value("SQRYCAT");
        entry.m_strSubCategory = value("SQRYCATSUB");
        entry.m_strParentCategory = d.m_ReportRecord.m_strReportCategory;
        entry.m_strParentSubCategory = d.m_ReportRecord.m_strReportSubType;
        entry.m_strRankings = value("SRANKINGS");
        entry.m_strGroupType = forcedType;
        entry.m_strCount = CString::Formatted("%d", count);
        const CString description = value("MENUDESC");
        const int items = popup.GetMenuItemCount();
        for (int k = 0; k < items; ++k)
        {
            if (k == 0 && !d.m_DefaultDrillDown.m_strTitle.IsEmpty() && !defaultFound &&
                entry.m_strNotOverview == "1" && d.m_bMenuItemsAdded)
            {
                const CReportCatalogEntry& def = d.m_DefaultDrillDown;
                defaultId = static_cast<UINT>(def.m_strGraphID.IsEmpty()
                                                  ? TextToInt(def.m_strReportID)
                                                  : base + TextToInt(def.m_strAltID) + TextToInt(def.m_strGraphID));
                defaultCaption = def.m_strTitle;
                defaultFound = true;
            }
            entry.m_strGroupName = d.m_strGroupName;
            entry.m_strGroupValue = d.m_strGroupValue;
            entry.m_iFirstID = base;
            d.m_vecDrillDownMenu.push_back(entry);
            base += count;
            if (k == 0 && !description.IsEmpty())
            {
                const CString caption = d.FormatTitle(description, rows);
                CMenu* only = items == 1 ? popup.GetSubMenu(0) : nullptr;
                menu->InsertMenu(static_cast<UINT>(position++), MF_BYPOSITION | MF_POPUP,
                                 reinterpret_cast<UINT_PTR>(only ? only : &popup), caption.GetString());
                break;
            }
            CString text;
            popup.GetMenuString(static_cast<UINT>(k), text, MF_BYPOSITION);
            if (CMenu* sub = popup.GetSubMenu(k))
            {
                if (sub->GetMenuItemCount() > 0)
                    menu->InsertMenu(static_cast<UINT>(position++), MF_BYPOSITION | MF_POPUP,
                                     reinterpret_cast<UINT_PTR>(sub), text.GetString());
            }
            else
                menu->InsertMenu(static_cast<UINT>(position++), MF_BYPOSITION | MF_STRING, popup.GetMenuItemID(k),
                                 text.GetString());
        }
    }

    // The default item stays out when the menu already offers its report, by caption or id.
    if (!defaultFound || MenuHoldsCaption(menu, defaultCaption))
        return;
    if (!MenuHoldsCommand(menu, defaultId))
    {
        menu->InsertMenu(0, MF_BYPOSITION | MF_STRING, defaultId, defaultCaption.GetString());
        ++position;
    }
    if (!lastEntries)
        return;
    // The rankings open graphs of the "ODG" category under a range of their own after the last one.
    const CReportCatalogEntry& def = d.m_DefaultDrillDown;
    const int savedType = d.m_iJobGroupType;
    CMenu ranked;
    ranked.CreatePopupMenu();
    CString caption;
    bool first = true;
    int largest = 0;
    for (const auto& each : *lastEntries)
    {
        if (each->m_strReportCategory != def.m_strReportCategory || each->m_strReportSubType != def.m_strReportSubType)
            continue;
        d.m_iJobGroupType = d.m_iDiskGroupType = TextToInt(each->m_strJobGroupType);
        const int offset = each->m_strGraphID.IsEmpty() ? TextToInt(each->m_strReportID)
                                                        : TextToInt(each->m_strAltID) + TextToInt(each->m_strGraphID);
        largest = std::max(largest, offset);
        const CString text = each->m_strMenuText.IsEmpty() ? each->m_strTitle : each->m_strMenuText;
        ranked.AppendMenu(MF_STRING, static_cast<UINT_PTR>(base + offset), text.GetString());
        if (first)
            caption = RankingsCaption(d, *each, rows);
        first = false;
    }
    d.m_iJobGroupType = d.m_iDiskGroupType = savedType;
    if (ranked.GetMenuItemCount() == 0 || caption.IsEmpty())
        return;
    CDrillDownMenuEntry rankings;
    rankings.m_iFirstID = base;
    rankings.m_strComponentCode = code;
    rankings.m_strGraphFlag = "1";
    rankings.m_strCategory = "ODG";
    rankings.m_strNotOverview = "1";
    rankings.m_strParentCategory = d.m_ReportRecord.m_strReportCategory;
    rankings.m_strParentSubCategory = d.m_ReportRecord.m_strReportSubType;
    rankings.m_strCount = CString::Formatted("%d", largest);
    d.m_vecDrillDownMenu.push_back(rankings);
    menu->InsertMenu(1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&ranked), caption.GetString());
    ++position;
}
