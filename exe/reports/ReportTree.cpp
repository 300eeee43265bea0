#include "ReportTree.h"

#include "CMenu.h"
#include "ComponentTypes.h"
#include "HostNames.h"
#include "Quoting.h"
#include "ReportCatalog.h"
#include "ReportText.h"
#include "SortStringArray.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <algorithm>
#include <memory>

namespace
{
CString Cut(CString text, const char* marker)
{
    const int at = text.Find(marker);
    return at < 0 ? text : text.Left(at);
}

bool Begins(const CString& text, const CString& start)
{
    return !start.IsEmpty() && text.Left(start.GetLength()) == start;
}

bool IsDrillDownCandidate(const CString& base, const CReportCatalogEntry& entry, const CString& bucket)
{
    const CString& title = entry.m_strStoredTitle;
    const CString& menu = entry.m_strMenuText;
    const bool signature = base.Find("signature") >= 0;
    return (!menu.IsEmpty() && Begins(base, menu)) || (Begins(base, title) && !signature) ||
           (Begins(title, base) && !signature) ||
           (signature && !entry.m_strBucketID.IsEmpty() && entry.m_strBucketID == bucket) ||
           (base.Find("ranked") >= 0 && Begins(title, "<<OBJTYPE>> wait time signature")) ||
           (signature && title.Find("rankings by ") >= 0) ||
           (base.Find("rankings") >= 0 && Begins(title, "<<OBJTYPE>> wait time signature"));
}
} // namespace

BOOL CReportTree::LoadReportList(CVantrelQueryDefinition& d, const CString& category, const CString* parentID,
                                 std::vector<CReportFolder>& folders, const CString& graphText)
{
    const CString code = GetComponentCode(d.m_iComponentType);
    if (code.IsEmpty() || category.IsEmpty())
        return FALSE;
    CString sql = "SELECT * FROM QAZKMCATS WHERE  SQRYCAT = " + SqlLiteral(category);
    const CString release = d.GetReportVRM();
    if (!release.IsEmpty())
        sql += reporttext::ReleaseCondition("", release);
    if (!IsInternalMode())
        sql += " AND (INTERNAL IS NULL OR INTERNAL = 0) ";
    sql += CString::Formatted(" AND (MODE IS NULL OR MODE <= %d) ", CVantrelPreferences::GetInt("ReportMode", 2));
    if (parentID)
    {
        if (parentID->IsEmpty())
            return FALSE;
        sql += CString::Formatted(" AND SPARENTID = %d", TextToInt(*parentID));
    }
    else
        sql += " AND SPARENTID IS NULL";
    sql += d.GetReportVersionFilter() + " ORDER BY SORDER";
    LookupRows rows;
    if (!CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_" + code, sql, 10000, rows) || rows.rows.empty())
        return FALSE;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        auto value = [&rows, row](const char* column) { return rows.Value(row, column).Trim(); };
        const CString name = value("SQRYNAME");
        if (name.IsEmpty() || !(value("SPARENTID").IsEmpty() || value("SGRAPH") == graphText))
            continue;
        folders.push_back({value("SID"), value("SQRYCATSUB"), name, value("SQRYDESC"), value("SSHOWBOTH")});
    }
    return TRUE;
}

int CReportTree::BuildReportTree(CVantrelQueryDefinition& d, CMenu* menu, int baseID, const CString& category,
                                 const CString* parentID, const std::vector<const CReportCatalogEntry*>& entries,
                                 CVirtualDataManager* titleContext, int startPosition, bool formatTitles)
{
    // 1. to 3.
    const CString base = Cut(Cut(d.m_strReportDesc, " by"), " for");
    const CString graphText = entries.empty() ? CString() : entries.front()->m_strGraphID.IsEmpty() ? "0" : "1";
    std::vector<CReportFolder> folders;
    if (!LoadReportList(d, category, parentID, folders, graphText))
        return -1;

    // 4.
    int maximum = -1;
    std::vector<std::pair<std::unique_ptr<CMenu>, CString>> retained;
    for (const CReportFolder& folder : folders)
    {
        if (folder.m_strID.IsEmpty() && folder.m_strSubType.IsEmpty() && folder.m_strCaption.IsEmpty() &&
            folder.m_strDescription.IsEmpty())
            continue;
        auto popup = std::make_unique<CMenu>();
        popup->CreatePopupMenu();
        const bool singleDetail = folder.m_strCaption == "Detail reports" && folders.size() == 1;
        maximum = std::max(maximum, BuildReportTree(d, popup.get(), baseID, category, &folder.m_strID, entries,
                                                    titleContext, 0, formatTitles));
        const CString bucket = d.GetParameterValue("<<BUCKETNUM>>");
        UINT position = 0;
        for (const CReportCatalogEntry* entry : entries)
        {
            if (entry->m_strReportSubType != folder.m_strSubType)
                continue;
            if (entry->m_strReportCategory == "ODG" && !entry->m_strJobGroupType.IsEmpty() &&
                TextToInt(entry->m_strJobGroupType) != d.m_iJobGroupType)
                continue;
            CString text = entry->m_strMenuText.IsEmpty() ? entry->m_strTitle : entry->m_strMenuText;
            if (formatTitles)
            {
                text = d.FormatTitle(text, titleContext);
                if (text.Find("<<") >= 0 && text.Find("<<DSASP>>") < 0 && text.Find("QDDASP>>") < 0)
                    continue;
            }
            const int offset = TextToInt(entry->m_strGraphID.IsEmpty() ? entry->m_strReportID : entry->m_strGraphID) +
                               TextToInt(entry->m_strAltID);
            const CString& title = entry->m_strStoredTitle;
            if (IsDrillDownCandidate(base, *entry, bucket) && entry->m_strReportSubType.Find("RNG") < 0 &&
                entry->m_strReportSubType.Find("USR") < 0 && entry->m_strReportSubType.Find("FAVS") < 0 &&
                title.Find("Top ") < 0 && !base.IsEmpty() && base != title && !d.m_bMenuItemsAdded &&
                (entry->m_strReportCategory != d.m_ReportRecord.m_strReportCategory ||
                 entry->m_strReportSubType != d.m_ReportRecord.m_strReportSubType))
            {
                d.m_bMenuItemsAdded = true;
                d.m_DefaultDrillDown = *entry;
                d.m_DefaultDrillDown.m_strReportID = CString::Formatted("%d", baseID + offset);
                if (formatTitles)
                {
                    if (!entry->m_strJobGroupType.IsEmpty())
                        d.m_iJobGroupType = d.m_iDiskGroupType = TextToInt(entry->m_strJobGroupType);
                    d.m_DefaultDrillDown.m_strTitle = d.FormatTitle(entry->m_strStoredTitle, titleContext);
                    d.m_DefaultDrillDown.m_strMenuText = d.FormatTitle(entry->m_strMenuText, titleContext);
                }
            }
            if (entry->m_bHierarchical)
                text += " (Tree)";
            popup->InsertMenu(position++, MF_BYPOSITION | MF_STRING, static_cast<UINT_PTR>(baseID + offset),
                              text.GetString());
            maximum = std::max(maximum, offset);
        }
        maximum = std::max(maximum, 0);
        if ((folder.m_strSubType.Left(5) == "STACK" && popup->GetMenuItemCount() <= 1) || singleDetail)
        {
            for (int i = 0; i < popup->GetMenuItemCount(); ++i)
            {
                CString itemText;
                popup->GetMenuString(static_cast<UINT>(i), itemText, MF_BYPOSITION);
                menu->AppendMenu(MF_STRING, popup->GetMenuItemID(i), itemText.GetString());
            }
            continue;
        }
        retained.emplace_back(std::move(popup),
                              formatTitles ? d.FormatTitle(folder.m_strCaption, titleContext) : folder.m_strCaption);
    }

    // 5.
    CSortStringArray captions;
    UINT position = static_cast<UINT>(startPosition);
    for (auto& [popup, caption] : retained)
    {
        if (popup->GetMenuItemCount() == 0 || captions.Contains(caption, TRUE))
            continue;
        menu->InsertMenu(position++, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(popup.get()),
                         caption.GetString());
        captions.push_back(caption);
    }
    return maximum;
}
