#include "CSSearchBrowseDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "FolderZYVCol.h"
#include "MessageMap.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "SqlMessages.h"
#include "TextHelpers.h"
#include "ZYVDataDefinition.h"

IMPLEMENT_DYNAMIC(CCSSearchBrowseDlg, CListBrowseDlg)

CCSSearchBrowseDlg::CCSSearchBrowseDlg(CWnd* owner, const CString& system, const CString& library,
                                       const std::vector<CString>& collections, const CString& release, int kind,
                                       int includeTasks, int includeSecondaries, int startsWith,
                                       const CString& searchText)
    : CListBrowseDlg(kTemplate, system, owner, IDC_CSB_LIST, RunState::FollowsList, DoubleClick::ChoosesWhenIdle),
      m_strLibrary(library), m_vecCollections(collections), m_strRelease(release), m_iKind(kind),
      m_iIncludeTasks(includeTasks), m_iIncludeSecondaries(includeSecondaries), m_iStartsWith(startsWith),
      m_strSearchText(searchText)
{
    if (!m_vecCollections.empty())
    {
        m_strCollection = m_vecCollections.front();
        m_strCollection = m_strCollection.Mid(m_strCollection.Find('/') + 1);
        if (const int open = m_strCollection.Find('('); open >= 0)
            m_strCollection = m_strCollection.Left(open);
    }
}

CString CCSSearchBrowseDlg::FillBrowseStatement(CString sql, int kind, int includeTasks, int includeSecondaries,
                                                int startsWith, const CString& searchText)
{
    switch (kind)
    {
    case 0:
    case 6:
    case 11:
    case 12:
    {
        CString types = " IN ('P'";
        if (includeTasks == 1)
            types += ", 'T'";
        if (includeSecondaries)
            types += ", 'S'";
        types += ")";
        sql.Replace("<<TYPESEARCH>>", types);
        sql.Replace("<<JOBSEARCH>>", SearchLikeCondition("OBJNAME", searchText, startsWith != 0));
        break;
    }
    case 1:
        sql.Replace("<<SBSSEARCH>>", SearchLikeCondition("JOBSBS", searchText, startsWith != 0));
        break;
    case 3:
        sql.Replace("<<USERSEARCH>>", SearchLikeCondition("JBCUSR", searchText, startsWith != 0));
        break;
    default:
        break;
    }
    return sql;
}

BOOL CCSSearchBrowseDlg::OnInitDialog()
{
    SetSmallIcon(IDI_CS_SEARCH_COLLECTION);
    const BOOL result = CVantrelDlg::OnInitDialog();
    SetTitleWithSystem(AppendSystemName("Browse System Collections"));
    auto owned = std::make_unique<CZYVDataDefinition>(m_strSystemName, m_strLibrary, "QAPMJOBMI", m_strCollection);
    CZYVDataDefinition* definition = owned.get();
    const CReportCatalogListPtr entries = FindBrowseEntries(*definition, m_vecCollections, m_strRelease);
    if (!entries || entries->empty())
    {
        // The end of the initialisation clears the message line: the text waits for it.
        m_strPendingMessage = kNoBrowseQuery;
        return FALSE;
    }
    for (const auto& found : *entries)
    {
        // The kind is the entry's subcategory, as the search's own entries have it.
        if (CString(found->m_strReportSubType).Trim().IsEmpty() || TextToInt(found->m_strReportSubType) != m_iKind)
            continue;
        CReportCatalogEntry entry = *found;
        entry.m_strSQL = FillBrowseStatement(entry.m_strSQL, m_iKind, m_iIncludeTasks, m_iIncludeSecondaries,
                                             m_iStartsWith, m_strSearchText);
        definition->SetSQL(entry.m_strSQL);
        if (!entry.m_strSQL.IsEmpty() && CFolderZYVCol::PrepareJobSignatureReport(this, &entry, definition, CString()))
            break;
    }
    definition->SetCollectionAndLibrary(m_strCollection, m_strLibrary);
    definition->PrepareDefinition();
    MakeListManager(std::move(owned));
    definition->SetColumnDesc("OBJNAME", "Job name/user/number: thread ID", true);
    definition->SetColumnDesc("JBTDE", "Taskcount", true);
    m_list.SetSystem(m_strSystemName);
    m_list.Init(this);
    AttachList();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return result;
}

void CCSSearchBrowseDlg::OnOK()
{
    static const char* const kFunction = "CCSSearchBrowseDlg::OnOK";
    if (RefusesOK(kFunction))
        return;
    SetBusy(TRUE, FALSE);
    UpdateData(TRUE);
    if (m_list.GetSelectedCount() != 1)
    {
        SetError(kSelectOne, 0, 0, 0, FALSE, FALSE);
        SetBusy(FALSE, FALSE);
        return;
    }
    ReadSelectedRowCells(m_list, GetListDataManager() ? static_cast<int>(GetListDataManager()->GetColumns().size()) : 0,
                         {&m_strValue, &m_strText, &m_strKey});
    UpdateData(FALSE);
    SetBusy(FALSE, FALSE);
    CVantrelDlg::OnOK();
}

void CCSSearchBrowseDlg::InitResizeLayout(BOOL bFirstPass)
{
    LayOutGrid(12, 8, bFirstPass, {{IDC_CSB_LIST, 0, 8, 0, 11}, {IDOK, 4, 6, 11, 12}, {IDCANCEL, 6, 8, 11, 12}});
}
