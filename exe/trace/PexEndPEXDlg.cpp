#include "PexEndPEXDlg.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "TextHelpers.h"
#include "TraceResourceIds.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CPexEndPEXDlg, CVantrelDlg)

CPexEndPEXDlg::CPexEndPEXDlg(CWnd* parent, const CString& system, const CString& collection, const CString& library,
                             int dataOption)
    : CVantrelDlg(IDD_PEX_END_PEX, system, parent), m_iDataOption(dataOption), m_strLibraryName(library),
      m_strCollectionName(collection)
{
}

void CPexEndPEXDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_PEX_END_DATA_OPTION, m_iDataOption);
    DDX_Text(pDX, IDC_PEX_END_LIBRARY, m_strLibraryName);
    DDX_Text(pDX, IDC_PEX_END_COLLECTION, m_strCollectionName);
    DDX_Text(pDX, IDC_PEX_END_TEXT, m_strText);
}

BOOL CPexEndPEXDlg::OnInitDialog()
{
    SetSmallIcon(IDI_PEX_COLLECTION);
    CVantrelDlg::OnInitDialog();
    if (m_strLibraryName.IsEmpty())
        m_strLibraryName = CVantrelPreferences::GetString(kLibraryPreference, kDefaultLibrary);
    constexpr int kNameLength = 10;
    constexpr int kTextLength = 50;
    for (const auto& [id, length] : {std::pair{IDC_PEX_END_LIBRARY, kNameLength},
                                     {IDC_PEX_END_COLLECTION, kNameLength},
                                     {IDC_PEX_END_TEXT, kTextLength}})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id))))
            edit->LimitText(length);
    if (auto* options = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PEX_END_DATA_OPTION)))
    {
        options->ResetContent();
        options->AddString("PEX DB files (QAYPE*)");
        options->AddString("PEX MGTCOL object");
    }
    UpdateData(FALSE);
    return TRUE;
}

void CPexEndPEXDlg::Refuse(const CString& text, int control)
{
    ShowMessageBox(GetSafeHwnd(), text, MB_OK, CString(), 0, 0, FALSE);
    if (CWnd* focus = control ? GetDlgItem(control) : nullptr)
        focus->SetFocus();
}

void CPexEndPEXDlg::OnOK()
{
    ResetMessageBar();
    if (!UpdateData(TRUE))
        return;
    TrimUpper(m_strLibraryName);
    TrimUpper(m_strCollectionName);
    UpdateData(FALSE);
    if (m_strLibraryName.IsEmpty())
    {
        Refuse("Library cannot be blank.");
        return;
    }
    if (m_strCollectionName.IsEmpty())
    {
        Refuse("Collection cannot be blank.");
        return;
    }
    if (!IsValidObjectName(m_strCollectionName, false))
    {
        Refuse("Please provide a valid collection name before continuing.", IDC_PEX_END_COLLECTION);
        return;
    }
    if (!IsValidObjectName(m_strLibraryName, false))
    {
        Refuse("Please provide a valid library name before continuing.", IDC_PEX_END_LIBRARY);
        return;
    }
    // A library the host lacks keeps the dialog open; the check says nothing of its own.
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !LibraryExists(session, m_strLibraryName))
        return;
    m_strText.TrimRight();
    m_strText = RemoveApostrophes(m_strText);
    // The base's OK reads the controls again.
    UpdateData(FALSE);
    CVantrelPreferences::SetString(kLibraryPreference, m_strLibraryName, TRUE);
    CVantrelDlg::OnOK();
}
