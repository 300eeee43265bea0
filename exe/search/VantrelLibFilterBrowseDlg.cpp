#include "VantrelLibFilterBrowseDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CoreMessages.h"
#include "HostNames.h"
#include "MessageMap.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

IMPLEMENT_DYNAMIC(CVantrelLibFilterBrowseDlg, CListBrowseDlg)

namespace
{
constexpr int kFilterLabel = 3426;
constexpr int kFilterEdit = 4106;
constexpr int kRefreshButton = 2391;
constexpr int kListLabel = 1632;
constexpr int kList = 2348;
constexpr int kDescriptionLabel = 3341;
constexpr int kDescriptionEdit = 4073;
constexpr int kUpdateButton = 1164;
constexpr UINT kIcon = 4673;
constexpr int kDescriptionLimit = 50;
} // namespace

BEGIN_MESSAGE_MAP(CVantrelLibFilterBrowseDlg, CListBrowseDlg)
ON_BN_CLICKED(kRefreshButton, OnRefresh)
ON_BN_CLICKED(kUpdateButton, OnUpdate)
ON_EN_CHANGE(kFilterEdit, UpdateControls)
ON_NOTIFY_EX_RANGE(LVN_ITEMCHANGED, kList, kList, OnListNotify)
ON_NOTIFY_EX_RANGE(NM_CLICK, kList, kList, OnListNotify)
END_MESSAGE_MAP()

CVantrelLibFilterBrowseDlg::CVantrelLibFilterBrowseDlg(const CString& system, int componentType,
                                                       const CString& filter, CWnd* parent)
    : CListBrowseDlg(kTemplate, system, parent, kList, RunState::FollowsList, DoubleClick::Ignored),
      m_strFilter(filter), m_iComponentType(componentType)
{
}

CString CVantrelLibFilterBrowseDlg::DescriptionCommand(const CString& library, const CString& description)
{
    CString name = library;
    name.Trim();
    if (!IsHostObjectName(name))
        return CString();
    CString text = description.Left(kDescriptionLimit);
    text.Replace("'", "''");
    return "CHGOBJD OBJ(QSYS/" + name + ") OBJTYPE(*LIB) TEXT('" + text + "')";
}

CString CVantrelLibFilterBrowseDlg::FilterOfNames(const std::vector<CString>& names)
{
    CString filter;
    int taken = 0;
    for (CString name : names)
    {
        name.Trim();
        if (name.IsEmpty())
            continue;
        if (taken++ == kMaxSelected)
            break;
        filter += (filter.IsEmpty() ? "" : ", ") + name;
    }
    return filter;
}

void CVantrelLibFilterBrowseDlg::DoDataExchange(CDataExchange* pDX)
{
    CListBrowseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kFilterEdit, m_strFilter);
    DDX_Text(pDX, kDescriptionEdit, m_strDescription);
}

BOOL CVantrelLibFilterBrowseDlg::DoInit()
{
    SetSmallIcon(kIcon);
    const BOOL result = CListBrowseDlg::DoInit();
    m_list.Init(this);
    for (const int id : {kFilterLabel, kFilterEdit})
        AddToolTip(id,
                   "This is a comma separated list of specific or generic library names and controls which individual "
                   "libraries are shown.  Note: Use blank or *ALL to show all libraries.  Pressing OK will use this "
                   "value as the filter in the Libraries pane.",
                   0);
    AddToolTip(kRefreshButton, "This updates the list of libraries found matching the filter.", 0);
    for (const int id : {kListLabel, kList})
        AddToolTip(id,
                   CString("Select up to ") + "5" +
                       " specific libraries to use your selections as the filter, or select none to use the "
                       "'Libraries' (filter) instead.",
                   0);
    for (const int id : {kDescriptionLabel, kDescriptionEdit, kUpdateButton})
        AddToolTip(id,
                   "The description for the selected library in the list.  Press the Update button after making "
                   "changes to modify it.",
                   0);
    m_list.SetSystem(m_strSystemName);
    UpdateData(FALSE);
    OnRefresh();
    ClearLoadingMessage();
    return result;
}

void CVantrelLibFilterBrowseDlg::InitResizeLayout(BOOL bFirstPass)
{
    LayOutGrid(15, 10, bFirstPass,
               {{kFilterLabel, 0, 2, 0, 1},
                {kFilterEdit, 2, 6, 0, 1},
                {kRefreshButton, 8, 10, 0, 1},
                {kListLabel, 0, 10, 1, 2},
                {kList, 0, 10, 2, 11},
                {kDescriptionLabel, 0, 2, 11, 12},
                {kDescriptionEdit, 2, 6, 11, 12},
                {kUpdateButton, 6, 8, 11, 12},
                {IDOK, 6, 8, 12, 13},
                {IDCANCEL, 8, 10, 12, 13}});
}

bool CVantrelLibFilterBrowseDlg::Refuses(const char* handler)
{
    if (!m_bAwaitingRows)
        return RefusesOK(handler);
    // Until a refresh's rows are in, the list is rebuilt under the handler's feet: it is
    // refused as in a busy dialog.
    CBusyGuard<CVantrelDlg> busy(this, FALSE);
    return RefusesOK(handler);
}

void CVantrelLibFilterBrowseDlg::OnListRowsArrived()
{
    m_bAwaitingRows = false;
    UpdateControls();
}

CString CVantrelLibFilterBrowseDlg::Cell(int row, int column)
{
    return GetListCellText(&m_list, row, column).Trim();
}

std::vector<int> CVantrelLibFilterBrowseDlg::SelectedRows() const
{
    std::vector<int> rows;
    if (!m_list.GetSafeHwnd())
        return rows;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

void CVantrelLibFilterBrowseDlg::OnRefresh()
{
    if (Refuses("CVantrelLibFilterBrowseDlg::OnRefresh"))
        return;
    CBusyGuard<CVantrelDlg> busy(this, FALSE);
    UpdateData(TRUE);
    TrimUpper(m_strFilter);
    CUtil util(m_strSystemName, m_iComponentType);
    const CString sql = util.GetCollectionLibrariesSQL(m_strFilter, FALSE) + " order by LIB";
    m_bAwaitingRows = true;
    // The first refresh makes the definition and manager; later ones run the same manager
    // again, so a run still reporting finds what it started with.
    if (!m_pDefinition)
    {
        auto definition = std::make_unique<CVantrelQueryDefinition>(m_strSystemName, CString(), CString(), CString());
        m_pDefinition = definition.get();
        m_pDefinition->SetSQL(sql);
        m_pDefinition->PrepareDefinition();
        MakeListManager(std::move(definition));
        AttachList();
    }
    else
    {
        m_pDefinition->SetSQL(sql);
        m_pDefinition->PrepareDefinition();
        m_list.ViewRefresh();
    }
    UpdateData(FALSE);
}

void CVantrelLibFilterBrowseDlg::UpdateControls()
{
    if (!GetSafeHwnd())
        return;
    UpdateData(TRUE);
    TrimUpper(m_strFilter);
    const std::vector<int> rows = SelectedRows();
    if (CWnd* refresh = GetDlgItem(kRefreshButton))
        refresh->EnableWindow(TRUE);
    if (CWnd* update = GetDlgItem(kUpdateButton))
        update->EnableWindow(rows.size() == 1);
    if (!rows.empty())
        m_strDescription = Cell(rows.front(), 1);
    UpdateData(FALSE);
}

BOOL CVantrelLibFilterBrowseDlg::OnListNotify(UINT, NMHDR*, LRESULT*)
{
    UpdateControls();
    return FALSE;
}

void CVantrelLibFilterBrowseDlg::OnOK()
{
    if (Refuses("CVantrelLibFilterBrowseDlg::OnOK"))
        return;
    {
        CBusyGuard<CVantrelDlg> busy(this, FALSE);
        UpdateData(TRUE);
        const std::vector<int> rows = SelectedRows();
        std::vector<CString> names;
        for (const int row : rows)
            names.push_back(Cell(row, 0));
        int named = 0;
        for (CString name : names)
            named += name.Trim().IsEmpty() ? 0 : 1;
        if (named > kMaxSelected)
        {
            const CString question = CString("The total libraries you can select is ") + "5" + ".  Use the 1st " + "5" +
                                     " selections only ?";
            if (ShowMessageBox(GetSafeHwnd(), question, MB_YESNO, CString(), 0, 0, TRUE) != ID_MESSAGE_BAR_YES)
                return;
        }
        if (!rows.empty())
            m_strFilter = FilterOfNames(names);
        TrimUpper(m_strFilter);
        if (!rows.empty())
            m_strDescription = Cell(rows.front(), 1);
        UpdateData(FALSE);
    }
    CListBrowseDlg::OnOK();
}

void CVantrelLibFilterBrowseDlg::OnUpdate()
{
    if (Refuses("CVantrelLibFilterBrowseDlg::OnUpdate"))
        return;
    if (ChangeDescription())
        OnRefresh();
}

bool CVantrelLibFilterBrowseDlg::ChangeDescription()
{
    CBusyGuard<CVantrelDlg> busy(this, FALSE);
    UpdateData(TRUE);
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
    {
        SetError("Nothing selected", 0, 0, 0, FALSE, FALSE);
        return false;
    }
    // Only a listed row names the library, and only a valid name reaches the command.
    const CString library = Cell(rows.front(), 0);
    const CString command = DescriptionCommand(library, m_strDescription);
    if (command.IsEmpty())
    {
        SetError("Not a valid library name: " + library, 0, 0, 0, FALSE, FALSE);
        return false;
    }
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
    if (!session)
    {
        CString text;
        text.Format("%s - %s", "No connection", error.GetString());
        SetError(text, 0, 0, 0, FALSE, FALSE);
        return false;
    }
    if (session->RunCommand(m_strSystemName, command) == 0)
        return true;
    const int count = session->GetHostMessageCount();
    CString text;
    text.Format("Failed to change description for %s - %s", library.GetString(),
                count > 0 ? session->GetHostMessageText(count - 1).GetString() : "");
    SetError(text, 0, 0, 0, FALSE, FALSE);
    return false;
}

INT_PTR RunLibFilterBrowse(CWnd* parent, const CString& system, int componentType, CString& filter,
                           CString& description)
{
    CVantrelLibFilterBrowseDlg dialog(system, componentType, filter, parent);
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelLibFilterPane::OnBrowse");
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK)
    {
        filter = dialog.GetFilter();
        description = dialog.m_strDescription;
    }
    return result;
}
