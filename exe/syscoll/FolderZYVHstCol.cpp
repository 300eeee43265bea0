#include "FolderZYVHstCol.h"

#include "CMenu.h"
#include "FolderSection.h"
#include "HostNames.h"
#include "ModuleTexts.h"
#include "ODBCDataManager.h"
#include "SysCollResourceIds.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CFolderZYVHstCol, CFolderZYVCol)

namespace
{
const char kFilterStart[] = " AND (SQRYVER IS NULL OR SQRYVER IN(0, ";
// The disk summary's versions: few distinct values.
constexpr int kVersionRows = 5;
} // namespace

CFolderZYVHstCol::CFolderZYVHstCol(CFolder* parent, const CString& library)
    : CFolderZYVCol(parent, library, library, parent ? parent->GetSystem() : CString(), false)
{
    SetFolderType(kGraphHistory);
    if (parent)
        m_strVRM = parent->GetServerVRM();
    CString name = "Graph History";
    if (library != kDefaultLibrary)
        name += " - " + library;
    SetValue(0, name);
    SetValue(1, "Work with the graph history data in library " + library);
    m_strCategory = "CPS";
}

UINT CFolderZYVHstCol::GetMenuId()
{
    return IDR_MENU_ZYV_GRAPH_HISTORY;
}

int CFolderZYVHstCol::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    const int result = CFolder::EnableMenuItems(menu, fromTree);
    CFolderCollection::EnableMenuItems(menu, fromTree);
    if (menu)
        menu->EnableMenuItem(ID_ZYV_FOLDER_PROPERTIES, MF_BYCOMMAND | MF_GRAYED);
    return result;
}

void CFolderZYVHstCol::NotYetAvailable()
{
    MsgBox(GetOwnerWindow(), "This option is not yet available", MB_OK | MB_ICONINFORMATION, g_strProductTitle);
}

void CFolderZYVHstCol::SearchCollection(const CString&, int, const CString&)
{
    NotYetAvailable();
}

void CFolderZYVHstCol::CopyCollection(const CString&, const CString&, int, int)
{
    NotYetAvailable();
}

BOOL CFolderZYVHstCol::BuildVersionFilter()
{
    CODBCDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    if (!manager || !definition || manager->IsBusy() || !GetOwnerWindow() || GetValueCount() == 0)
        return FALSE;
    auto fail = [&]
    {
        manager->LogMsg(CString::Formatted("List %s, failed: %s", GetValue(0).GetString(),
                                           manager->GetLastErrorText().GetString()),
                        0, 2);
        manager->CloseCursor();
        m_strReportVersions = CString(kFilterStart) + "1, 2))";
        return FALSE;
    };
    // The library names a file in the statement: only a host name is put there.
    if (!IsValidObjectName(m_strCollectionLib, false))
        return fail();
    definition->SetSQL("SELECT INT(SMDBDD) AS SMDBDD from " + m_strCollectionLib +
                       "/QAPMHMDSK GROUP BY SMDBDD ORDER BY 1");
    definition->SetReportDesc(GetListTitle());
    const BOOL ran = manager->RetrieveAllRecordsIntoCache(TRUE, kVersionRows, FALSE, FALSE, FALSE, -1);
    if (!manager->HasConnection())
        return FALSE;
    if (!ran || manager->m_bStop)
        return fail();
    CString filter = kFilterStart;
    for (long row = 0; row < manager->GetRecordCount(); ++row)
    {
        if (manager->IsCanceled())
        {
            manager->LogMsg(CString::Formatted("List %s, canceled: %s", GetValue(0).GetString(),
                                               manager->GetLastErrorText().GetString()),
                            0, 2);
            break;
        }
        CString value;
        manager->GetFieldValue("SMDBDD", value, row);
        value.Trim();
        if (!value.IsEmpty())
            filter += value + ", ";
    }
    manager->CloseCursor();
    if (filter.Right(2) == ", ")
        filter = filter.Left(filter.GetLength() - 2);
    m_strReportVersions = filter + "))";
    return TRUE;
}

BOOL CFolderZYVHstCol::BuildList()
{
    if (m_strReportVersions.IsEmpty() && !BuildVersionFilter())
        return FALSE;
    std::vector<CFolder*> sections;
    BuildReportCatalogList(this, &sections, m_strCategory);
    for (CFolder* section : sections)
        AddChild(section, -1);
    AddOutputFilesSection();
    AddUserDefinedReports();
    return TRUE;
}
