#include "VantrelCopyObjectsDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "GridPlacement.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "ObjectTargetIds.h"
#include "VantrelMoveObjectsDlg.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVantrelCopyObjectsDlg, CVantrelDlg)
IMPLEMENT_DYNAMIC(CVantrelMoveObjectsDlg, CVantrelCopyObjectsDlg)

BEGIN_MESSAGE_MAP(CVantrelCopyObjectsDlg, CVantrelDlg)
ON_CBN_DROPDOWN(IDC_OBJ_LIBRARY, OnDropDownLibrary)
END_MESSAGE_MAP()

namespace
{
constexpr int kObjectErrorKind = 0;
} // namespace

CVantrelCopyObjectsDlg::CVantrelCopyObjectsDlg(const CString& system, std::vector<IFolderListItem*> objects,
                                               CImageList* images, CWnd* parent)
    : CVantrelCopyObjectsDlg(system, std::move(objects), images, parent, FALSE)
{
}

CVantrelCopyObjectsDlg::CVantrelCopyObjectsDlg(const CString& system, std::vector<IFolderListItem*> objects,
                                               CImageList* images, CWnd* parent, BOOL move)
    : CVantrelDlg(move ? IDD_MOVE_OBJECTS : IDD_COPY_OBJECTS, system, parent, FALSE), m_bMove(move),
      m_objects(std::move(objects)), m_pImageList(images)
{
}

BOOL CVantrelCopyObjectsDlg::OnInitDialog()
{
    SetSmallIcon(m_bMove ? IDI_MOVE_OBJECTS : IDI_COPY_OBJECTS);
    return CVantrelDlg::OnInitDialog();
}

void CVantrelCopyObjectsDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_OBJ_LIST), m_listCtrl);
    DDX_Control(dx, static_cast<int>(IDC_OBJ_LIBRARY), m_cbLibrary);
    CLibraryDropDown::ExchangeText(dx, m_cbLibrary, m_strTargetLibrary);
    if (!m_bMove)
        DDX_Text(dx, static_cast<int>(IDC_OBJ_NAME), m_strNewName);
}

BOOL CVantrelCopyObjectsDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    m_listCtrl.Init(this);
    m_listCtrl.BeginFill();
    // Shared: the caller's views keep their image list after the dialog has gone.
    if (m_pImageList)
        m_listCtrl.CVirtualList::SetImageList(m_pImageList, TRUE);
    // The explorer list's columns, as the first object's parent sets them up.
    if (IFolderListItem* first = m_objects.empty() ? nullptr : m_objects.front())
    {
        if (IFolderListItem* parent = first->GetParentFolder())
            parent->SetupListColumns(&m_listCtrl);
        else
            InsertNameDescriptionColumns(&m_listCtrl);
    }
    for (size_t i = 0; i < m_objects.size(); ++i)
    {
        IFolderListItem* object = m_objects[i];
        const int row = m_listCtrl.InsertItem(static_cast<int>(i), object->GetValue(0).GetString(),
                                              object->GetListImage());
        for (int column = 1; row >= 0 && column < object->GetValueCount(); ++column)
            m_listCtrl.SetItemText(row, column, object->GetValue(column).GetString());
    }
    if (!m_bMove && m_objects.size() == 1)
        m_strNewName = m_objects.front()->GetValue(0);
    if (!m_bMove && m_objects.size() > 1)
        for (UINT id : {IDC_OBJ_NAME_LABEL, IDC_OBJ_NAME})
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->ShowWindow(SW_HIDE);
    m_listCtrl.EndFill(TRUE);
    SetTitleWithSystem(m_bMove ? "Move Objects" : "Copy Objects");
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelCopyObjectsDlg::OnDropDownLibrary()
{
    m_libraries.Load(*this, m_cbLibrary);
}

BOOL CVantrelCopyObjectsDlg::AcceptNames()
{
    UpdateData(TRUE);
    // Enter in the library field filters the list by the typed generic name.
    if (CLibraryDropDown::HasFocus(m_cbLibrary))
    {
        m_cbLibrary.ShowDropDown(TRUE);
        return FALSE;
    }
    m_strTargetLibrary.Trim();
    m_strTargetLibrary.MakeUpper();
    m_strNewName.Trim();
    m_strNewName.MakeUpper();
    UpdateData(FALSE);
    // With several objects each keeps its own name: the field is hidden and not read.
    if (!m_bMove && m_objects.size() == 1 && !IsHostObjectName(m_strNewName))
    {
        ShowMessageBox(GetSafeHwnd(), "The object name specified is not valid.", MB_OK, CString(), kObjectErrorKind,
                       static_cast<int>(IDC_OBJ_NAME), FALSE);
        return FALSE;
    }
    if (!IsHostObjectName(m_strTargetLibrary))
    {
        ShowMessageBox(GetSafeHwnd(), m_bMove ? "The move to library is invalid" : "The copy to library is invalid",
                       MB_OK, CString(), kObjectErrorKind, static_cast<int>(IDC_OBJ_LIBRARY), FALSE);
        return FALSE;
    }
    return CreateLibrary_CRTLIB(GetRPCConnection(), m_strTargetLibrary, "1", TRUE, this);
}

void CVantrelCopyObjectsDlg::OnOK()
{
    static const char* const kFunction = "CVantrelCopyObjectsDlg::OnOK";
    SetError("", kObjectErrorKind, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd())
        return;
    if (m_bMove)
    {
        if (!AcceptNames())
            return;
    }
    else
    {
        if (IsBusy())
        {
            ReportInterfaceInUse(this, __FILE__, __LINE__, kFunction);
            return;
        }
        CBusyGuard<CVantrelCopyObjectsDlg> busy(this, FALSE);
        if (!AcceptNames())
            return;
    }
    VANTREL_LOG(CString(m_bMove ? "Move" : "Copy") + " to " + m_strTargetLibrary, LOG_DEBUG, kFunction);
    CVantrelDlg::OnOK();
}

void CVantrelCopyObjectsDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 12;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(IDC_OBJ_TEXT), 0, 8, r, bFirstPass, 2);
    PlaceInColumns(*this, static_cast<int>(IDC_OBJ_LIBRARY_LABEL), 0, 1.5, r + 2, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_OBJ_LIBRARY), 1.5, 4, r + 2, bFirstPass);
    if (!m_bMove)
    {
        PlaceInColumns(*this, static_cast<int>(IDC_OBJ_NAME_LABEL), 4.25, 5.5, r + 2, bFirstPass);
        PlaceInColumns(*this, static_cast<int>(IDC_OBJ_NAME), 5.5, 8, r + 2, bFirstPass);
    }
    PlaceInColumns(*this, static_cast<int>(IDC_OBJ_LINE), 0, 8, r + 3, bFirstPass);
    PlaceInRows(static_cast<int>(IDC_OBJ_LIST), 0, 1, r + 4, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 5.5, 6.75, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6.75, 8, rows - 1, bFirstPass);
}
