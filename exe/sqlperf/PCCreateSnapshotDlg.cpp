#include "PCCreateSnapshotDlg.h"

#include "CDataExchange.h"
#include "CoreMessages.h"
#include "CEdit.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CPCCreateSnapshotDlg, CVantrelDlg)

CPCCreateSnapshotDlg::CPCCreateSnapshotDlg(CWnd* owner, const CString& system)
    : CVantrelDlg(IDD_PC_CREATE_SNAPSHOT, system, owner, FALSE),
      m_strLibrary(CVantrelPreferences::GetString(kLibraryPreference, "QZKMDATA")),
      m_strTable(MakeTimeBasedObjectName("QZKM", FALSE))
{
}

void CPCCreateSnapshotDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PCS_INFO, m_strInfo);
    DDX_Text(pDX, IDC_PCS_LIBRARY, m_strLibrary);
    DDX_Text(pDX, IDC_PCS_TABLE, m_strTable);
    DDX_Text(pDX, IDC_PCS_TEXT, m_strText);
}

BOOL CPCCreateSnapshotDlg::OnInitDialog()
{
    SetSmallIcon(IDI_PC_CREATE_SNAPSHOT);
    CVantrelDlg::OnInitDialog();
    const std::pair<UINT, int> limits[] = {{IDC_PCS_LIBRARY, 10}, {IDC_PCS_TABLE, 10}, {IDC_PCS_TEXT, 50}};
    for (const auto& [id, length] : limits)
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id))))
            edit->LimitText(length);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CPCCreateSnapshotDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (!UpdateData(TRUE))
        return;
    TrimUpper(m_strLibrary);
    TrimUpper(m_strTable);
    m_strText.Replace("'", "");
    // The base reads the controls once more: they show the cleaned values.
    UpdateData(FALSE);
    if (!IsValidObjectName(m_strLibrary, false))
    {
        SetError("The library '" + m_strLibrary + "' is not a valid name.", 0, static_cast<int>(IDC_PCS_LIBRARY), 0,
                 FALSE, FALSE);
        return;
    }
    if (!IsValidObjectName(m_strTable, false))
    {
        SetError("The table '" + m_strTable + "' is not a valid name.", 0, static_cast<int>(IDC_PCS_TABLE), 0, FALSE,
                 FALSE);
        return;
    }
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !CreateLibrary_CRTLIB(session, m_strLibrary, "1", TRUE, this))
        return;
    if (FileExists(session, m_strLibrary, m_strTable) &&
        SetError("The table specified already exists and will be replaced.  Continue anyway?", 0, 0, MB_YESNO, TRUE,
                 FALSE) != ID_MESSAGE_BAR_YES)
        return;
    CVantrelPreferences::SetString(kLibraryPreference, m_strLibrary, TRUE);
    CVantrelDlg::OnOK();
}

void CPCCreateSnapshotDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 6;
    constexpr double columns = 6;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double row)
    { PlaceInRows(static_cast<int>(id), first / columns, last / columns, r + row, r + row + 1, bFirstPass); };
    place(IDC_PCS_INFO, 0, 6, 0);
    place(IDC_PCS_LIBRARY_LABEL, 0, 2, 1);
    place(IDC_PCS_LIBRARY, 2, 4, 1);
    place(IDC_PCS_TABLE_LABEL, 0, 2, 2);
    place(IDC_PCS_TABLE, 2, 4, 2);
    place(IDC_PCS_TEXT_LABEL, 0, 2, 3);
    place(IDC_PCS_TEXT, 2, 6, 3);
    place(IDOK, 2, 4, 5);
    place(IDCANCEL, 4, 6, 5);
}
