#include "HSKLJobSearchBrowseDlg.h"

#include "AppLog.h"
#include "HSKLDataDefinition.h"
#include "HostNames.h"
#include "ODBCDataManager.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "TextHelpers.h"

#include <memory>

IMPLEMENT_DYNAMIC(CHSKLJobSearchBrowseDlg, CListBrowseDlg)

namespace
{
constexpr unsigned int kSmallIcon = 5988;
} // namespace

CHSKLJobSearchBrowseDlg::CHSKLJobSearchBrowseDlg(CWnd* owner, const CString& system,
                                                 const std::vector<CString>& collections, const CString& release,
                                                 int searchType, bool startsWith, const CString& searchText)
    : CListBrowseDlg(kTemplate, system, owner, kList, RunState::FollowsList, DoubleClick::ChoosesWhenIdle),
      m_strRelease(release), m_vecCollections(collections), m_iSearchType(searchType), m_bStartsWith(startsWith),
      m_strSearchText(searchText)
{
    if (!m_vecCollections.empty())
    {
        const CString& first = m_vecCollections.front();
        const int slash = first.Find('/');
        m_strLibrary = slash < 0 ? first : first.Left(slash);
        m_strCollection = slash < 0 ? CString() : first.Mid(slash + 1);
    }
}

CString CHSKLJobSearchBrowseDlg::SearchFilter(int searchType, const CString& text, bool startsWith)
{
    if (text.IsEmpty())
        return CString();
    CString quoted = text;
    quoted.Replace("'", "''");
    if (searchType == kProcessId)
        return "PID = '" + CString(quoted).MakeUpper() + "'";
    CString pattern = quoted;
    if (searchType == kApplicationAndUser || searchType == kUser)
        pattern.Replace("\\", "\\\\");
    pattern.Replace("_", "\\_");
    pattern.MakeUpper();
    pattern = startsWith ? pattern + "%" : "%" + pattern + "%";
    const CString like = " LIKE '" + pattern + "' ESCAPE '\\'";
    switch (searchType)
    {
    case kApplicationAndUser:
        return "UPPER(TRIM(APPNAME) CONCAT ' / ' CONCAT CASE WHEN LEFT(USERNAME, 1) = '\\' THEN SUBSTR(USERNAME, 2) "
               "ELSE TRIM(USERNAME) END)" +
               like;
    case kUser:
        return "UPPER(TRIM(USERNAME))" + like;
    case kApplication:
        return "UPPER(TRIM(APPNAME))" + like;
    default:
        return CString();
    }
}

CString CHSKLJobSearchBrowseDlg::PlaceFilter(CString sql, const CString& filter)
{
    if (filter.IsEmpty())
    {
        sql.Replace("<<SEARCHFILTER>>", "");
        return sql;
    }
    if (sql.Find("<<SEARCHFILTER>>") >= 0)
    {
        sql.Replace("<<SEARCHFILTER>>", filter);
        return sql;
    }
    const int groupBy = sql.Find("GROUP BY");
    if (groupBy < 0)
        return sql;
    const CString before = sql.Left(groupBy);
    const CString joint = before.Find("WHERE") < 0 ? " WHERE " : " AND ";
    return before + joint + filter + " " + sql.Mid(groupBy);
}

BOOL CHSKLJobSearchBrowseDlg::OnInitDialog()
{
    SetSmallIcon(kSmallIcon);
    const BOOL result = CVantrelDlg::OnInitDialog();
    SetTitleWithSystem(AppendSystemName("Browse Hoskel processes"));
    auto owned = std::make_unique<CHSKLDataDefinition>(m_strSystemName, m_strLibrary, "HSKLDTL", m_strCollection);
    CHSKLDataDefinition* definition = owned.get();
    const CReportCatalogListPtr entries = FindBrowseEntries(*definition, m_vecCollections, m_strRelease);
    if (!entries || entries->empty())
    {
        // The end of the initialisation clears the message line: the text waits for it.
        m_strPendingMessage = kNoBrowseQuery;
        return FALSE;
    }
    CString sql = entries->front()->m_strSQL;
    // The library and the month stand in table names: only names are put in.
    if (!IsValidObjectName(m_strLibrary, false) || !CHSKLDataDefinition::IsMonth(m_strCollection))
    {
        m_strPendingMessage = kNoBrowseQuery;
        return FALSE;
    }
    sql.Replace("<<LIBNAME>>", m_strLibrary);
    sql.Replace("<<COLNAME>>", m_strCollection);
    sql = PlaceFilter(sql, SearchFilter(m_iSearchType, m_strSearchText, m_bStartsWith));
    if (!sql.IsEmpty())
    {
        definition->SetSQL(sql);
        definition->SetParameterizedSQL(sql);
        definition->SetReportDesc(entries->front()->m_strTitle);
    }
    definition->SetCollectionAndLibrary(m_strCollection, m_strLibrary);
    definition->m_iJobGroupType = m_iSearchType;
    definition->PrepareDefinition();
    MakeListManager(std::move(owned));
    m_list.SetSystem(m_strSystemName);
    m_list.Init(this);
    AttachList();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return result;
}

void CHSKLJobSearchBrowseDlg::OnOK()
{
    static const char* const kFunction = "CHSKLJobSearchBrowseDlg::OnOK";
    if (RefusesOK(kFunction))
        return;
    if (m_list.GetSelectedCount() != 1)
    {
        SetError("Nothing selected", 0, 0, 0, FALSE, FALSE);
        return;
    }
    const int columns = GetListDataManager() ? static_cast<int>(GetListDataManager()->GetColumns().size()) : 0;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    m_strFirstValue = GetListCellText(&m_list, row, 0).Trim();
    m_strLastValue = columns > 0 ? GetListCellText(&m_list, row, columns - 1).Trim() : CString();
    m_strLastValue.Remove(',');
    CVantrelDlg::OnOK();
}

void CHSKLJobSearchBrowseDlg::InitResizeLayout(BOOL bFirstPass)
{
    LayOutGrid(12, 8, bFirstPass, {{kList, 0, 8, 0, 11}, {IDOK, 4, 6, 11, 12}, {IDCANCEL, 6, 8, 11, 12}});
}
