#include "VantrelCopyCollectionDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CopyCollectionIds.h"
#include "GridPlacement.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVantrelCopyCollectionDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelCopyCollectionDlg, CVantrelDlg)
ON_CBN_DROPDOWN(IDC_CC_LIBRARY, OnDropDownLibrary)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kRefreshCCAKey = "RefreshCCA";
constexpr const char* kServerLibrary = "ROVADEZ";
constexpr int kCopyErrorKind = 0;
constexpr const char* kMoveUnavailable = "Move function is not available with the currently loaded server builds.";
} // namespace

CVantrelCopyCollectionDlg::CVantrelCopyCollectionDlg(const CString& system, std::vector<Selected> folders,
                                                     CImageList* images, CWnd* parent, int databaseKind, BOOL move)
    : CVantrelDlg(move ? IDD_MOVE_COLLECTION : IDD_COPY_COLLECTION, system, parent, FALSE),
      m_iRefresh(CVantrelPreferences::GetInt(kRefreshCCAKey, 0)), m_bMove(move), m_iDatabaseKind(databaseKind),
      m_folders(std::move(folders)), m_pImageList(images)
{
}

CString CVantrelCopyCollectionDlg::MoveCommandFor(const CString& component)
{
    for (const char* code : {"VK", "GV", "QX", "CS"})
        if (component == code)
            return "MOV" + component + "COL";
    return CString();
}

BOOL CVantrelCopyCollectionDlg::OnInitDialog()
{
    SetSmallIcon(IDI_COPY_COLLECTION);
    return CVantrelDlg::OnInitDialog();
}

void CVantrelCopyCollectionDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_CC_LIST), m_listCtrl);
    DDX_Control(dx, static_cast<int>(IDC_CC_LIBRARY), m_cbLibrary);
    CLibraryDropDown::ExchangeText(dx, m_cbLibrary, m_strTargetLibrary);
    DDX_Text(dx, static_cast<int>(IDC_CC_NAME), m_strNewName);
    if (m_bMove)
        DDX_Check(dx, static_cast<int>(IDC_CC_MOVE_OPTION), m_iMoveOption);
    DDX_Check(dx, static_cast<int>(IDC_CC_REFRESH), m_iRefresh);
}

BOOL CVantrelCopyCollectionDlg::MoveCommandExists(const CString& component)
{
    const CString command = MoveCommandFor(component);
    if (command.IsEmpty())
        return TRUE;
    CVantrelRPC* session = GetRPCConnection();
    return session && CheckObject_CHKOBJ(session, kServerLibrary, command, "*CMD", CString(), FALSE);
}

BOOL CVantrelCopyCollectionDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    GetRPCConnection();
    m_listCtrl.Init(this);
    m_listCtrl.BeginFill();
    // Shared: the caller's views keep their image list after the dialog has gone.
    if (m_pImageList)
        m_listCtrl.CVirtualList::SetImageList(m_pImageList, TRUE);
    IFolderListItem* first = m_folders.empty() ? nullptr : m_folders.front().folder;
    if (first && first->IsFolder())
    {
        if (IFolderListItem* parent = first->GetParentFolder())
            parent->SetupListColumns(&m_listCtrl);
        else
            InsertNameDescriptionColumns(&m_listCtrl);
    }
    AddToolTip(static_cast<int>(IDC_CC_REFRESH),
               "Refreshes the Halvos Collections Database on the host, which the host's web performance tools and "
               "Halvos Navigator need.",
               0);
    const CString firstComponent = m_folders.empty() ? CString() : m_folders.front().component;
    bool checked = false;
    for (size_t i = 0; i < m_folders.size(); ++i)
    {
        // Only collection folders are rows.
        const Selected& selected = m_folders[i];
        if (!selected.folder || !selected.folder->IsFolder() || selected.component.IsEmpty())
            continue;
        if (m_bMove && !checked)
        {
            checked = true;
            if (!MoveCommandExists(firstComponent))
            {
                m_bMoveUnavailable = TRUE;
                m_strPendingMessage = kMoveUnavailable;
                break;
            }
        }
        const int row = m_listCtrl.InsertItem(m_listCtrl.GetItemCount(), selected.folder->GetValue(0).GetString(),
                                              selected.folder->GetListImage());
        if (m_folders.size() == 1)
        {
            m_strTargetLibrary = selected.library;
            m_strNewName = selected.folder->GetValue(0);
        }
        for (int column = 1; row >= 0 && column < selected.folder->GetValueCount(); ++column)
            m_listCtrl.SetItemText(row, column, selected.folder->GetValue(column).GetString());
        if (i > 0)
            for (UINT id : {IDC_CC_NAME_LABEL, IDC_CC_NAME})
                if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                    control->ShowWindow(SW_HIDE);
    }
    m_listCtrl.EndFill(TRUE);
    if (m_iDatabaseKind != 0)
        for (UINT id : {IDC_CC_LIBRARY_LABEL, IDC_CC_LIBRARY})
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->ShowWindow(SW_HIDE);
    SetTitleWithSystem(m_bMove ? "Move Collection" : "Copy Collection");
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelCopyCollectionDlg::OnDropDownLibrary()
{
    m_libraries.Load(*this, m_cbLibrary);
}

void CVantrelCopyCollectionDlg::OnOK()
{
    static const char* const kFunction = "CVantrelCopyCollectionDlg::OnOK";
    SetError("", kCopyErrorKind, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd())
        return;
    if (IsBusy())
    {
        ReportInterfaceInUse(this, __FILE__, __LINE__, kFunction);
        return;
    }
    // A host without the move command cannot move: OK stays refused.
    if (m_bMove && m_bMoveUnavailable)
    {
        ShowMessageBox(GetSafeHwnd(), kMoveUnavailable, MB_OK, CString(), kCopyErrorKind, 0, FALSE);
        return;
    }
    {
        CBusyGuard<CVantrelCopyCollectionDlg> busy(this, FALSE);
        UpdateData(TRUE);
        CVantrelPreferences::SetInt(kRefreshCCAKey, m_iRefresh, TRUE);
        // Enter in the library field filters the list by the typed generic name.
        if (CLibraryDropDown::HasFocus(m_cbLibrary))
        {
            m_cbLibrary.ShowDropDown(TRUE);
            return;
        }
        m_strTargetLibrary.Trim();
        m_strTargetLibrary.MakeUpper();
        m_strNewName.Trim();
        m_strNewName.MakeUpper();
        UpdateData(FALSE);
        if (m_folders.size() == 1 && !IsHostObjectName(m_strNewName))
        {
            ShowMessageBox(GetSafeHwnd(), "The collection name specified is not valid.", MB_OK, CString(),
                           kCopyErrorKind, static_cast<int>(IDC_CC_NAME), FALSE);
            return;
        }
        if (m_iDatabaseKind == 0)
        {
            if (!IsHostObjectName(m_strTargetLibrary))
            {
                ShowMessageBox(GetSafeHwnd(), "The copy to library is invalid", MB_OK, CString(), kCopyErrorKind,
                               static_cast<int>(IDC_CC_LIBRARY), FALSE);
                return;
            }
            if (!CreateLibrary_CRTLIB(GetRPCConnection(), m_strTargetLibrary, "1", TRUE, this))
                return;
        }
    }
    VANTREL_LOG(CString(m_bMove ? "Move" : "Copy") + " to " + m_strTargetLibrary, LOG_DEBUG, kFunction);
    CVantrelDlg::OnOK();
}

void CVantrelCopyCollectionDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 14;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(IDC_CC_TEXT), 0, 8, r, bFirstPass, 2);
    PlaceInColumns(*this, static_cast<int>(IDC_CC_LIBRARY_LABEL), 0, 1.5, r + 2, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CC_LIBRARY), 1.5, 4, r + 2, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CC_NAME_LABEL), 4.25, 5.5, r + 2, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CC_NAME), 5.5, 8, r + 2, bFirstPass);
    double next = r + 3;
    if (m_bMove)
        PlaceInColumns(*this, static_cast<int>(IDC_CC_MOVE_OPTION), 0, 8, next++, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CC_LINE), 0, 8, next++, bFirstPass);
    PlaceInRows(static_cast<int>(IDC_CC_LIST), 0, 1, next, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CC_REFRESH), 0, 5, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 5.5, 6.75, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6.75, 8, rows - 1, bFirstPass);
}
