#include "VantrelConnPropertiesDlg.h"

#include "ConnectionDlgIds.h"
#include "ODBCConnection.h"
#include "VantrelClipboard.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include "CDataExchange.h"
#include "ClipboardFormats.h"

IMPLEMENT_DYNAMIC(CVantrelConnPropertiesDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelConnPropertiesDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_CONNPROP_COPY, OnCopy)
END_MESSAGE_MAP()

CVantrelConnPropertiesDlg::CVantrelConnPropertiesDlg(const CString& type, const CString& system, int number,
                                                     CWnd* owner)
    : CVantrelDlg(IDD_CONNECTION_PROPERTIES, CString(), owner, FALSE), m_strType(type), m_strSystem(system),
      m_nNumber(number), m_strNumber(CString::Formatted("%d", number))
{
}

BOOL CVantrelConnPropertiesDlg::OnInitDialog()
{
    SetSmallIcon(IDI_CONNECTION_PROPERTIES);
    CVantrelDlg::OnInitDialog();
    UpdateData(FALSE);
    return TRUE;
}

BOOL CVantrelConnPropertiesDlg::DoInit()
{
    // Once the dialog shows: a session may have to be connected first.
    if (!CVantrelDlg::DoInit())
        return FALSE;
    if (m_strType == "RC")
    {
        CString error;
        // The manager opens a new session when the row's one has ended.
        if (CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystem, this, error, m_nNumber))
        {
            m_strJob = session->m_strJob;
            CString time;
            session->GetActivity(m_strLastCommand, time);
        }
    }
    else if (m_strType == "ODBC")
    {
        if (CODBCConnection* record = CVantrelDBConnectionMap::GetConnection(m_strSystem, m_nNumber))
        {
            m_strJob = record->GetJobName();
            CString time;
            record->GetLastUse(time, m_strLastCommand);
        }
    }
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelConnPropertiesDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_CONNPROP_TYPE), m_strType);
    DDX_Text(dx, static_cast<int>(IDC_CONN_SYSTEM), m_strSystem);
    DDX_Text(dx, static_cast<int>(IDC_CONNPROP_NUMBER), m_strNumber);
    DDX_Text(dx, static_cast<int>(IDC_CONNPROP_JOB), m_strJob);
    DDX_Text(dx, static_cast<int>(IDC_CONNPROP_LAST_COMMAND), m_strLastCommand);
}

CString CVantrelConnPropertiesDlg::GetCopyText() const
{
    return m_strSystem + "\r\n" + m_strType + "\r\n" + m_strNumber + "\r\n" + m_strJob + "\r\n" + m_strLastCommand +
           "\r\n";
}

void CVantrelConnPropertiesDlg::OnCopy()
{
    CopyTextToClipboard(GetSafeHwnd(), GetCopyText(), CF_TEXT);
}

void CVantrelConnPropertiesDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    CVantrelDlg::OnOK();
}

void CVantrelConnPropertiesDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 10;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const double rows = m_grid.m_dRows;
    PlaceInRows(IDC_CONNPROP_TYPE_LABEL, 0, Break(1), r, r + 1, bFirstPass);
    PlaceInRows(IDC_CONNPROP_TYPE, Break(1), Break(3), r, r + 1, bFirstPass);
    PlaceInRows(IDC_CONN_SYSTEM_LABEL, Break(4), Break(5), r, r + 1, bFirstPass);
    PlaceInRows(IDC_CONN_SYSTEM, Break(5), 1, r, r + 1, bFirstPass);
    PlaceInRows(IDC_CONNPROP_NUMBER_LABEL, 0, Break(1), r + 1, r + 2, bFirstPass);
    PlaceInRows(IDC_CONNPROP_NUMBER, Break(1), Break(3), r + 1, r + 2, bFirstPass);
    PlaceInRows(IDC_CONNPROP_JOB_LABEL, Break(4), Break(5), r + 1, r + 2, bFirstPass);
    PlaceInRows(IDC_CONNPROP_JOB, Break(5), 1, r + 1, r + 2, bFirstPass);
    PlaceInRows(IDC_CONN_TOP_LABEL, 0, 1, r + 2, r + 3, bFirstPass);
    PlaceControl(static_cast<int>(IDC_CONNPROP_LAST_COMMAND), 0, (r + 3) / rows, 1, (rows - 1) / rows, bFirstPass,
                 r + 3, nullptr, 1);
    PlaceInRows(IDC_CONNPROP_COPY, 0, Break(2), rows - 1, rows, bFirstPass);
    PlaceInRows(IDOK, Break(6), Break(7), rows - 1, rows, bFirstPass);
    PlaceInRows(IDCANCEL, Break(7), 1, rows - 1, rows, bFirstPass);
}
