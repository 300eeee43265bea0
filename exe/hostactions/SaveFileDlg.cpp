#include "SaveFileDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "FolderLinks.h"
#include "NumberText.h"
#include "SaveFileDlgIds.h"
#include "TextHelpers.h"
#include "VantrelWindow.h"

IMPLEMENT_DYNAMIC(CSaveFileDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CSaveFileDlg, CVantrelDlg)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_SAVF_OBJECT_LIST, OnObjectChanged)
ON_NOTIFY(NM_CLICK, IDC_SAVF_OBJECT_LIST, OnObjectChanged)
END_MESSAGE_MAP()

namespace
{
// The object list's columns, in order.
enum ObjectColumn
{
    kObjectName,
    kObjectLibrary,
    kObjectType,
    kObjectAttribute,
    kObjectText,
    kObjectSize,
    kObjectOwner
};
const char* const kObjectHeadings[] = {"Object", "Library", "Type", "Attribute", "Description", "Size", "Owner"};
} // namespace

CSaveFileDlg::CSaveFileDlg(const CString& system, const CString& library, const CString& name, const CString& command,
                           CWnd* parent)
    : CVantrelDlg(IDD_SAVE_FILE_CONTENTS, system, parent, FALSE), m_strSaveFileName(name),
      m_strSaveFileLibrary(library), m_strSaveCommand(command)
{
}

void CSaveFileDlg::Install()
{
    SaveFileContentsDialogLink().Set(
        [](const CString& system, const CString& library, const CString& name, const CString& command,
           IVantrelWindow* owner)
        {
            CWnd* parent = owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr;
            CSaveFileDlg dialog(system, library, name, command, parent);
            dialog.DoModal();
            // A dialog that closed by itself says why in its owner's message bar.
            if (!dialog.m_strClosedWith.IsEmpty() && owner && owner->GetErrorLine())
                owner->GetErrorLine()->SetError(dialog.m_strClosedWith, 0, 0, 0, FALSE, FALSE);
        });
}

void CSaveFileDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SAVF_OBJECT_LIST, m_objectList);
    DDX_Control(pDX, IDC_SAVF_MEMBER_LIST, m_memberList);
    DDX_Text(pDX, IDC_SAVF_NAME, m_strSaveFileName);
    DDX_Text(pDX, IDC_SAVF_SAVED_LIBRARY, m_header.savedLibrary);
    DDX_Text(pDX, IDC_SAVF_COMMAND, m_header.command);
    DDX_Text(pDX, IDC_SAVF_SAVED_AT, m_header.savedAt);
    DDX_Text(pDX, IDC_SAVF_ASP, m_header.asp);
    DDX_Text(pDX, IDC_SAVF_RECORDS, m_header.records);
    DDX_Text(pDX, IDC_SAVF_OBJECTS, m_header.objects);
    DDX_Text(pDX, IDC_SAVF_ACCESS_PATHS, m_header.accessPaths);
    DDX_Text(pDX, IDC_SAVF_SAVE_ACTIVE, m_header.saveActive);
    DDX_Text(pDX, IDC_SAVF_RELEASE, m_header.release);
    DDX_Text(pDX, IDC_SAVF_COMPRESSED, m_header.compressed);
}

BOOL CSaveFileDlg::OnInitDialog()
{
    SetSmallIcon(IDI_SAVE_FILE_CONTENTS);
    SetTitleWithSystem("Display Save File for " + CapitalizeFirst(m_strSaveFileLibrary) + "/" +
                       CapitalizeFirst(m_strSaveFileName));
    return CVantrelDlg::OnInitDialog();
}

void CSaveFileDlg::CloseWith(const CString& message)
{
    m_strClosedWith = message;
    if (!message.IsEmpty())
        VANTREL_LOG(message, LOG_INFO, "CSaveFileDlg::OnInitDialog");
    EndDialog(IDCANCEL);
}

BOOL CSaveFileDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    if (CSaveFileContents::IsSavCommand(m_strSaveCommand))
    {
        CloseWith("Save file " + m_strSaveFileName + " in library " + m_strSaveFileLibrary +
                  " was created by the Save Object (SAV) command and cannot be displayed via this interface.");
        return FALSE;
    }
    CVantrelRPC* session = GetRPCConnection();
    const CString qualified = CSaveFileContents::QualifiedName(m_strSaveFileLibrary, m_strSaveFileName);
    if (!session || !CSaveFileContents::ReadHeader(session, qualified, m_header))
    {
        CloseWith("No records in save file " + m_strSaveFileLibrary + "/" + m_strSaveFileName +
                  " or save file cannot be accessed.");
        return FALSE;
    }
    if (!CSaveFileContents::ReadObjects(session, qualified, m_objects))
    {
        CloseWith(CString());
        return FALSE;
    }
    m_objectList.Init(this);
    m_objectList.BeginFill();
    for (const char* heading : kObjectHeadings)
        m_objectList.AddColumn(heading, LVCFMT_LEFT);
    for (const SaveFileObject& object : m_objects)
    {
        const int row = m_objectList.InsertItem(m_objectList.GetItemCount(), object.name.GetString());
        m_objectList.SetItemText(row, kObjectLibrary, object.library.GetString());
        m_objectList.SetItemText(row, kObjectType, object.type.GetString());
        m_objectList.SetItemText(row, kObjectAttribute, object.attribute.GetString());
        m_objectList.SetItemText(row, kObjectText, object.text.GetString());
        m_objectList.SetItemText(row, kObjectSize, FormatByteSize(object.size, false, false, true).GetString());
        m_objectList.SetItemText(row, kObjectOwner, object.owner.GetString());
    }
    m_objectList.EndFill(TRUE);
    m_memberList.Init(this);
    m_memberList.AddColumn("Member", LVCFMT_LEFT);
    if (m_objectList.GetItemCount() > 0)
        m_objectList.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    FillMemberList();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CSaveFileDlg::FillMemberList()
{
    if (!m_memberList.GetSafeHwnd())
        return;
    m_memberList.BeginFill();
    m_memberList.DeleteAllItems();
    const int row = m_objectList.GetSafeHwnd() ? m_objectList.GetNextItem(-1, LVNI_SELECTED) : -1;
    CString type = row >= 0 ? m_objectList.GetItemText(row, kObjectType) : CString();
    CString attribute = row >= 0 ? m_objectList.GetItemText(row, kObjectAttribute) : CString();
    CVantrelRPC* session = row >= 0 ? GetRPCConnection() : nullptr;
    if (!session || !CSaveFileContents::HasMembers(type.Trim(), attribute.Trim()))
    {
        m_memberList.EndFill(TRUE);
        return;
    }
    std::vector<CString> members;
    if (CSaveFileContents::ReadMembers(session,
                                       CSaveFileContents::QualifiedName(m_strSaveFileLibrary, m_strSaveFileName),
                                       m_objectList.GetItemText(row, kObjectName), members))
    {
        for (const CString& member : members)
            m_memberList.InsertItem(m_memberList.GetItemCount(), member.GetString());
        if (members.empty())
            m_memberList.InsertItem(0, kNoMembers);
    }
    m_memberList.EndFill(TRUE);
}

void CSaveFileDlg::OnObjectChanged(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    FillMemberList();
}

void CSaveFileDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    CVantrelDlg::OnOK();
}

void CSaveFileDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 24;
    m_grid.m_dColumns = 4;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    // Two columns of label and value pairs, then the object list over the member list.
    const UINT pairs[][2] = {{IDC_SAVF_NAME_LABEL, IDC_SAVF_NAME},
                             {IDC_SAVF_SAVED_LIBRARY_LABEL, IDC_SAVF_SAVED_LIBRARY},
                             {IDC_SAVF_COMMAND_LABEL, IDC_SAVF_COMMAND},
                             {IDC_SAVF_SAVED_AT_LABEL, IDC_SAVF_SAVED_AT},
                             {IDC_SAVF_ASP_LABEL, IDC_SAVF_ASP},
                             {IDC_SAVF_RECORDS_LABEL, IDC_SAVF_RECORDS},
                             {IDC_SAVF_OBJECTS_LABEL, IDC_SAVF_OBJECTS},
                             {IDC_SAVF_ACCESS_PATHS_LABEL, IDC_SAVF_ACCESS_PATHS},
                             {IDC_SAVF_SAVE_ACTIVE_LABEL, IDC_SAVF_SAVE_ACTIVE},
                             {IDC_SAVF_RELEASE_LABEL, IDC_SAVF_RELEASE},
                             {IDC_SAVF_COMPRESSED_LABEL, IDC_SAVF_COMPRESSED}};
    for (size_t i = 0; i < std::size(pairs); ++i)
    {
        const double left = i % 2 == 0 ? 0.0 : 0.5;
        const double top = r + static_cast<double>(i / 2);
        PlaceInRows(static_cast<int>(pairs[i][0]), left, left + 0.2, top, top + 1, bFirstPass);
        PlaceInRows(static_cast<int>(pairs[i][1]), left + 0.2, left + 0.48, top, top + 1, bFirstPass);
    }
    PlaceInRows(IDC_SAVF_OBJECT_LIST, 0, 1, r + 6, r + 15, bFirstPass);
    PlaceInRows(IDC_SAVF_MEMBER_LIST, 0, 1, r + 15, r + 20, bFirstPass);
    PlaceInRows(IDOK, 0.8, 1, r + 20.5, r + 21.5, bFirstPass);
}
