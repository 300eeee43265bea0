// A report section's list: its category's sub-sections, its catalogue entries and, for
// the saved-lists section, one section per generate-report list of the user-defined
// reports database; a saved list's section lists the reports of its ids.
#include "FolderCollection.h"
#include "FolderLib.h"
#include "FolderLinks.h"
#include "FolderSection.h"

#include "AppWndLink.h"
#include "CMenu.h"
#include "Clock.h"
#include "CodeLookups.h"
#include "HostNames.h"
#include "ODBCDataManager.h"
#include "ReportCatalogLink.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <memory>

namespace
{
constexpr int kSavedListRows = 1000;
constexpr int kIdListStart = 10;

// The collection's lookup record as the section fills it when the collection menus are
// not there to do it.
CReportCatalogFilter CollectionFilter(CFolderCollection* collection)
{
    if (const auto& filter = FolderReportLinks().collectionCatalogFilter)
        return filter(collection);
    CReportCatalogFilter record;
    record.m_strComponentCode = collection->m_doc->m_strComponentCode;
    record.m_iDatabaseType = collection->m_iConnectionType;
    record.m_strCategory = collection->m_strCategory;
    record.m_strRelease = collection->m_strVRM;
    return record;
}
} // namespace

BOOL CFolderSection::BuildReportList()
{
    if (!m_pChildren)
        m_pChildren = new std::vector<CFolder*>();
    CFolder* owner = m_pCollection ? static_cast<CFolder*>(m_pCollection) : static_cast<CFolder*>(m_pLib);
    CReportCatalogFilter filter;
    CString release;
    if (owner)
    {
        const CString category = m_pCollection ? m_pCollection->m_strCategory : m_pLib->m_strCategory;
        release = m_pCollection ? m_pCollection->m_strVRM : m_pLib->GetLibraryVRM();
        const auto& list = FolderReportLinks().buildReportCatalogList;
        if (list && list(owner, this, m_pChildren, category) && !m_bCatalogSection)
            return TRUE;
        filter = m_pCollection ? CollectionFilter(m_pCollection) : m_pLib->GetReportCatalogFilter(filter, false);
        filter.m_bMultiCollection = 0;
    }
    m_iInsertOffset = GetChildCount();
    if (owner)
    {
        const CReportCatalogListPtr entries = GetCatalogEntries(m_iSectionKind == kGraphKind, filter);
        for (const auto& item : *entries)
        {
            CReportCatalogEntry* entry = item.get();
            entry->m_strMember = m_strOwnerCollection;
            entry->m_vecObjectList = {m_strOwnerCollection};
            entry->m_strBucketID = m_strBucketID;
            if (m_strSubCategory.IsEmpty() || entry->m_strReportSubType != m_strSubCategory)
                continue;
            entry->m_strRunNumber = IntToString(static_cast<int>(m_lRunNumber));
            if (entry->m_strStoredTitle.Find("<<JOBINFO>>") >= 0)
            {
                entry->m_strTitle = entry->m_strStoredTitle;
                entry->m_strTitle.Replace("<<JOBINFO>>", m_strRunComment);
            }
            entry->m_strTitle.Replace(": From <<MINDTETIM>> to <<MAXDTETIM>>", "");
            if (!m_strBucketID.IsEmpty())
                if (const auto& describe = FolderReportLinks().waitBucketDescription)
                    entry->m_strTitle.Replace("<<BUCKETDESC>>", describe(GetSystem(), release, m_strBucketID, GetOwnerWindow()));
            AddReportFolder(entry);
        }
    }
    if (m_strSubCategory.Left(4) == "FAVS")
    {
        m_bLocalUserDB = CVantrelPreferences::GetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1);
        m_strUserDBSystem = GetUserDBSystemName();
    }
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (m_strSubCategory == "FAVS" && appWnd && appWnd->GetWindowHandle())
    {
        CString table = "QAZKMRGEN";
        bool usable = true;
        if (m_bLocalUserDB == 0)
        {
            QualifyUserDBTable(table);
            CString user;
            CString password;
            usable = appWnd->IsConnectionAvailable(appWnd->GetWindowHandle(), appWnd->GetWindowHandle(),
                                                   m_strUserDBSystem, user, password, FALSE, FALSE, -1) != FALSE;
        }
        if (usable)
        {
            const CString sql = "SELECT * FROM " + table + " WHERE IDLIST LIKE '" + release + ComponentCode() + "%'";
            LookupRows rows;
            if (RunLookupQueryOnDataManager(m_strUserDBSystem, sql, {}, kSavedListRows, appWnd, rows))
            {
                CString place = table;
                place.Replace("/QAZKMRGEN", "");
                for (size_t row = 0; row < rows.rows.size(); ++row)
                {
                    CString name = rows.Value(row, "GENNAME");
                    const CString ids = rows.Value(row, "IDLIST");
                    name.TrimRight();
                    if (name.IsEmpty())
                        continue;
                    CFolder* made = m_pCollection ? m_pCollection->CreateSectionFolder(this)
                                                  : (m_pLib ? m_pLib->CreateSectionFolder(this) : nullptr);
                    auto* section = dynamic_cast<CFolderSection*>(made);
                    if (!section)
                    {
                        delete made;
                        continue;
                    }
                    section->m_strIDList = ids;
                    section->m_iSectionKind = kGraphKind;
                    section->SetFolderType(kReportSection);
                    section->m_bCatalogSection = 0;
                    section->SetValue(0, name);
                    section->SetValue(1, CString::Formatted("User-defined reports DB %s %s Generate Reports saved list",
                                                            m_strUserDBSystem.GetString(), place.GetString()));
                    section->m_strSubCategory = "FAVS_" + name;
                    AddChild(section, -1);
                }
            }
        }
    }
    if (m_strSubCategory.Find("FAVS_") >= 0 && m_pCollection)
    {
        CMenu menu;
        const bool loaded = menu.LoadMenu(m_pCollection->GetMenuId()) != FALSE;
        CMenu* submenu = loaded ? menu.GetSubMenu(0) : nullptr;
        const auto& load = FolderReportLinks().loadSummaryGraphMenu;
        if (!load || load(m_pCollection, submenu) != 1)
        {
            menu.DestroyMenu();
            return FALSE;
        }
        const CString ids = m_strIDList.GetLength() > kIdListStart ? m_strIDList.Mid(kIdListStart) : CString();
        for (const CString& id : SplitDelimitedString(ids, ','))
            AddReportFolder(m_pCollection->FindCatalogEntry(CString(id).Trim()));
        menu.DestroyMenu();
        return TRUE;
    }
    return TRUE;
}

void CFolderSection::AddReportFolder(CReportCatalogEntry* entry)
{
    if (!entry)
        return;
    entry->m_strFileLibrary = m_strOwnerLibrary;
    CFolder* folder = CreateProductReportFolder(entry);
    if (!folder)
        return;
    if (!m_pChildren)
        m_pChildren = new std::vector<CFolder*>();
    if (m_bCatalogSection)
    {
        const int at = std::max(0, GetChildCount() - m_iInsertOffset);
        m_pChildren->insert(m_pChildren->begin() + at, folder);
    }
    else
        m_pChildren->push_back(folder);
}
