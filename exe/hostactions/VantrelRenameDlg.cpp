#include "VantrelRenameDlg.h"

#include "CDataExchange.h"
#include "CopyRenameIds.h"
#include "FolderLinks.h"
#include "GridPlacement.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "TextHelpers.h"
#include "WinApp.h"

IMPLEMENT_DYNAMIC(CVantrelRenameDlg, CVantrelDlg)

namespace
{
constexpr int kRenameErrorKind = 0;
constexpr int kRenameNameLength = 10;

struct TypeTitle
{
    const char* type;
    const char* title;
};
const TypeTitle kRenameTitles[] = {
    {"*COL", "Rename Collection"},
    {"*MBR", "Rename Member"},
    {"*LIB", "Rename Library"},
};
} // namespace

CVantrelRenameDlg::CVantrelRenameDlg(const CString& system, const CString& name, const CString& objectType,
                                     const CString& library, CWnd* parent)
    : CVantrelDlg(IDD_RENAME_OBJECT, system, parent, FALSE), m_strOldName(name), m_strNewName(name),
      m_strObjectType(objectType), m_strLibrary(library)
{
}

void CVantrelRenameDlg::Install()
{
    RenameObjectDialogLink().Set(
        [](const CString& system, const CString& name, const CString& objectType, CString& newName)
        {
            CVantrelRenameDlg dialog(system, name, objectType, CString(), AfxGetMainWnd());
            if (dialog.DoModal() != IDOK)
                return false;
            newName = dialog.GetNewName();
            return true;
        });
    RenameLibraryObjectDialogLink().Set(
        [](const CString& system, const CString& library, const CString& name, const CString& objectType,
           CString& newName)
        {
            CVantrelRenameDlg dialog(system, name, objectType, library, AfxGetMainWnd());
            if (dialog.DoModal() != IDOK)
                return false;
            newName = dialog.GetNewName();
            return true;
        });
}

CString CVantrelRenameDlg::GetNewName() const
{
    CString name = m_strNewName;
    return TrimUpper(name);
}

CString CVantrelRenameDlg::TitleFor(const CString& objectType)
{
    for (const TypeTitle& row : kRenameTitles)
        if (objectType == row.type)
            return row.title;
    return "Rename";
}

BOOL CVantrelRenameDlg::OnInitDialog()
{
    SetSmallIcon(IDI_RENAME_OBJECT);
    SetTitleWithSystem(TitleFor(m_strObjectType));
    CVantrelDlg::OnInitDialog();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelRenameDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_RENAME_OLD), m_strOldName);
    DDX_Text(dx, static_cast<int>(IDC_RENAME_NEW), m_strNewName);
}

bool CVantrelRenameDlg::Refusal(CString& refusal)
{
    if (m_strNewName.GetLength() > kRenameNameLength || !IsValidObjectName(m_strNewName, true))
    {
        refusal = "The name specified is not valid.";
        return true;
    }
    CVantrelRPC* session = GetRPCConnection();
    // The connection's own error is on the message line already.
    if (!session)
        return false;
    if (m_strObjectType == "*LIB")
    {
        if (LibraryExists(session, m_strNewName))
            refusal = "The library name specified already exists.";
    }
    // A collection's or member's name is judged by its own rename on the host.
    else if (m_strObjectType != "*COL" && m_strObjectType != "*MBR")
    {
        if (CheckObject_CHKOBJ(session, m_strLibrary, m_strNewName, m_strObjectType, CString(), FALSE))
            refusal = "The object name specified already exists.";
    }
    return true;
}

void CVantrelRenameDlg::OnOK()
{
    SetError("", kRenameErrorKind, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd())
        return;
    UpdateData(TRUE);
    TrimUpper(m_strNewName);
    CString refusal;
    if (!Refusal(refusal))
        return;
    if (!refusal.IsEmpty())
    {
        SetError(refusal, kRenameErrorKind, static_cast<int>(IDC_RENAME_NEW), 0, FALSE, FALSE);
        return;
    }
    CVantrelDlg::OnOK();
}

// The old name, then the new one; the field column grows with the dialog.
void CVantrelRenameDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 3;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(IDC_RENAME_OLD_LABEL), 0, 2, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_RENAME_OLD), 2, 8, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_RENAME_NEW_LABEL), 0, 2, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_RENAME_NEW), 2, 8, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 5.5, 6.75, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6.75, 8, rows - 1, bFirstPass);
}
