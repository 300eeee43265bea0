// CVorskDataDefinition: the catalogue's graph categories as a tree of submenus.
#include "VorskDataDefinition.h"

#include "CMenu.h"
#include "CodeLookups.h"
#include "TextHelpers.h"

#include <algorithm>
#include <memory>

namespace
{
// Moves every item of the popup to the end of the target.
void MoveMenuItems(CMenu& from, CMenu& target)
{
    while (from.GetMenuItemCount() > 0)
    {
        CString text;
        from.GetMenuString(0, text, MF_BYPOSITION);
        if (CMenu* sub = from.GetSubMenu(0))
        {
            CMenu moved;
            moved.CreatePopupMenu();
            MoveMenuItems(*sub, moved);
            target.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&moved), text.ToUtf8().constData());
        }
        else if (const UINT id = from.GetMenuItemID(0); id == 0)
            target.AppendMenu(MF_SEPARATOR);
        else
            target.AppendMenu(MF_STRING, id, text.ToUtf8().constData());
        from.DeleteMenu(0, MF_BYPOSITION);
    }
}

CString BeforeFirst(const CString& text, const char* part)
{
    const int at = text.Find(part);
    return at >= 0 ? text.Left(at) : text;
}

bool Begins(const CString& text, const CString& start)
{
    return !start.IsEmpty() && text.Left(start.GetLength()) == start;
}
} // namespace

BOOL CVorskDataDefinition::LoadCatalogCategories(int base, const CString* parent,
                                                 std::vector<CCatalogCategory>& categories, const CString& graphFlag)
{
    const CString sql = BuildCategoriesStatement(base, parent);
    if (sql.IsEmpty())
        return FALSE;
    LookupRows rows;
    if (!RunLookupQuery("LOCAL_VANTREL_VK", sql, {}, 10000, GetValidOwnerWnd(), rows) || rows.rows.empty())
        return FALSE;
    for (size_t i = 0; i < rows.rows.size(); ++i)
    {
        CString groups = rows.Value(i, "JOBGRPS");
        groups.Trim();
        const bool group = groups.IsEmpty() || (IsDecimalDigits(groups) && TextToInt(groups) == m_iJobGroupType);
        CString graph = rows.Value(i, "SGRAPH");
        graph.Trim();
        if (!group || graph != graphFlag)
            continue;
        categories.push_back({rows.Value(i, "SID"), rows.Value(i, "SQRYCATSUB"), rows.Value(i, "SQRYNAME"),
                              rows.Value(i, "SQRYDESC"), rows.Value(i, "SSHOWBOTH")});
    }
    return TRUE;
}

int CVorskDataDefinition::BuildCatalogMenu(HMENU handle, int base, const CString* parent,
                                           const CReportCatalogList& entries, CVirtualDataManager* manager, int start)
{
    CMenu* menu = CMenu::FromHandle(handle);
    if (!menu)
        return -1;
    const CString title = BeforeFirst(BeforeFirst(m_strReportDesc, " by"), " for");
    const CString graphFlag = entries.empty() ? CString() : (entries.front()->m_strGraphID.IsEmpty() ? "0" : "1");
    std::vector<CCatalogCategory> categories;
    if (!LoadCatalogCategories(base, parent, categories, graphFlag) || categories.empty())
        return -1;
    int largest = 0;
    int r = start;
    bool matched = false;
    std::vector<std::unique_ptr<CMenu>> popups;
    for (const CCatalogCategory& category : categories)
    {
        auto popup = std::make_unique<CMenu>();
        popup->CreatePopupMenu();
        largest =
            std::max(largest, BuildCatalogMenu(popup->GetSafeHmenu(), base, &category.m_strID, entries, manager, 0));
        for (const auto& entry : entries)
        {
            if (entry->m_strReportSubType != category.m_strSubCategory)
                continue;
            const CString& number = entry->m_strGraphID.IsEmpty() ? entry->m_strReportID : entry->m_strGraphID;
            CString text = entry->m_strMenuText.IsEmpty() ? CatalogueMenuDescription(*entry) : entry->m_strMenuText;
            text = FormatTitle(text, manager);
            if (text.IsEmpty() || text.Find("<<") >= 0 || !IsDecimalDigits(number))
                continue;
            const int id = TextToInt(number) + TextToInt(entry->m_strAltID);
            popup->InsertMenu(static_cast<UINT>(r++), MF_BYPOSITION | MF_STRING, static_cast<UINT_PTR>(base + id),
                              text.ToUtf8().constData());
            largest = std::max(largest, id);
            const CString description = CatalogueMenuDescription(*entry);
            const bool current =
                (!entry->m_strMenuText.IsEmpty() && Begins(title, entry->m_strMenuText)) ||
                Begins(title, description) || Begins(description, title) ||
                (title.Find("signature") >= 0 && !entry->m_strBucketID.IsEmpty() &&
                 entry->m_strBucketID == GetParameterValue("<<BUCKETNUM>>")) ||
                (title.Find("ranked") >= 0 && Begins(description, "<<OBJTYPE>> wait time signature")) ||
                (title.Right(14) == "time signature" && description.Find("rankings by thread") >= 0) ||
                (title.Find("rankings") >= 0 && Begins(description, "<<OBJTYPE>> wait time signature"));
            const CString& sub = entry->m_strReportSubType;
            if (current && !matched && sub.Find("RNG") < 0 && sub.Find("USR") < 0 && sub != "FAVS")
            {
                matched = true;
                m_DefaultDrillDown = *entry;
                m_DefaultDrillDown.m_strReportID = CString::Formatted("%d", base + id);
                m_DefaultDrillDown.m_strDescription = FormatTitle(description, manager);
            }
        }
        popups.push_back(std::move(popup));
    }
    // Categories whose names format alike share one submenu with the items of both.
    std::vector<std::pair<CString, int>> inserted;
    for (size_t i = 0; i < categories.size(); ++i)
    {
        CMenu& popup = *popups[i];
        if (popup.GetMenuItemCount() == 0)
        {
            popup.DestroyMenu();
            continue;
        }
        const CString name = FormatTitle(categories[i].m_strName, manager);
        const auto same =
            std::find_if(inserted.begin(), inserted.end(), [&name](const auto& item) { return item.first == name; });
        if (same != inserted.end())
        {
            if (CMenu* existing = menu->GetSubMenu(same->second))
                MoveMenuItems(popup, *existing);
            popup.DestroyMenu();
            continue;
        }
        const int at = std::min(r++, menu->GetMenuItemCount());
        menu->InsertMenu(static_cast<UINT>(at), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&popup),
                         name.ToUtf8().constData());
        for (auto& item : inserted)
            if (item.second >= at)
                ++item.second;
        inserted.emplace_back(name, at);
    }
    return largest;
}
