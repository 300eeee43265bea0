#include "VantrelKBAddFoldersDlg.h"

#include "CDataExchange.h"
#include "KBCaches.h"
#include "KBStatement.h"
#include "MessageMap.h"
#include "Quoting.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVantrelKBAddFoldersDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelKBAddFoldersDlg, CVantrelDlg)
ON_EN_CHANGE(CVantrelKBAddFoldersDlg::kNamesEdit, OnNamesChanged)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kFolderTable = "QUSRSYS/QAZKMKBFLD";
}

CVantrelKBAddFoldersDlg::CVantrelKBAddFoldersDlg(const CString& systemName, const CString& folderName,
                                                 const CString& description, int mode, CWnd* parent)
    : CVantrelDlg(kTemplate, systemName, parent), m_strFolderNames(folderName), m_strDescription(description),
      m_strNameAtOpening(folderName), m_iMode(mode)
{
}

std::vector<CString> CVantrelKBAddFoldersDlg::FolderNames(const CString& text)
{
    std::vector<CString> names = TypedLines(text);
    for (CString& name : names)
        name = name.Left(CKBCaches::kFolderNameWidth).TrimRight();
    return names;
}

std::vector<CString> CVantrelKBAddFoldersDlg::SaveStatements() const
{
    const CString table = kFolderTable;
    if (m_iMode == kModeEdit)
    {
        CString name = m_strFolderNames;
        name.Remove('\r');
        name.Remove('\n');
        name.Trim();
        return {"UPDATE " + table + " SET FOLDER = " + SqlLiteral(name.Left(CKBCaches::kFolderNameWidth).TrimRight()) +
                ", FOLDERDESC = " + SqlLiteral(m_strDescription) + " WHERE FOLDER = " + SqlLiteral(m_strNameAtOpening)};
    }
    const std::vector<CString> names = FolderNames(m_strFolderNames);
    std::vector<CString> statements;
    for (const CString& name : names)
        statements.push_back(names.size() == 1 ? "INSERT INTO " + table + " (FOLDER, FOLDERDESC) VALUES(" +
                                                     SqlLiteral(name) + ", " + SqlLiteral(m_strDescription) + ")"
                                               : "INSERT INTO " + table + " (FOLDER) VALUES(" + SqlLiteral(name) + ")");
    return statements;
}

BOOL CVantrelKBAddFoldersDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    SetWindowText(m_iMode == kModeEdit ? "Edit Folder" : "Add Folder(s)");
    PlaceControl(kNamesEdit, 0, 0, 1, 0, TRUE);
    PlaceControl(kDescriptionEdit, 0, 0, 1, 0, TRUE);
    UpdateData(FALSE);
    ShowDescription();
    return TRUE;
}

void CVantrelKBAddFoldersDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kNamesEdit, m_strFolderNames);
    DDX_Text(pDX, kDescriptionEdit, m_strDescription);
}

void CVantrelKBAddFoldersDlg::ShowDescription()
{
    // A description is kept only for a single folder.
    const bool one = m_iMode == kModeEdit || FolderNames(m_strFolderNames).size() <= 1;
    for (UINT id : {kDescriptionEdit, kDescriptionLabel})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(one ? SW_SHOW : SW_HIDE);
}

void CVantrelKBAddFoldersDlg::OnNamesChanged()
{
    if (!m_bInitDone)
        return;
    UpdateData(TRUE);
    ShowDescription();
}

void CVantrelKBAddFoldersDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    for (const CString& sql : SaveStatements())
    {
        CString error;
        if (!RunKBStatement(m_strSystemName, this, sql, error))
        {
            MsgBox(this, CString(kSaveFailed) + kFolderTable + " " + error, MB_OK | MB_ICONERROR);
            return;
        }
    }
    DropKBFolderCache(m_strSystemName);
    EndDialog(IDOK);
}
