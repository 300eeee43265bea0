#include "VantrelErrorDlg.h"

#include "AppWndLink.h"
#include "ClipboardFormats.h"
#include "UiResourceIds.h"
#include "VantrelClipboard.h"

BEGIN_MESSAGE_MAP(CVantrelErrorDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_COPY, OnCopy)
ON_BN_CLICKED(IDC_JOB_LOG, OnJobLog)
END_MESSAGE_MAP()

namespace
{
constexpr int kQualifiedJobLength = 26;
CVantrelErrorDlg::JobLogViewer g_jobLogViewer;

CWnd* MainWindow()
{
    const HWND main = GetAppWndHwnd();
    return main ? CWnd::FromHandle(main) : nullptr;
}
} // namespace

void CVantrelErrorDlg::SetJobLogViewer(JobLogViewer viewer)
{
    g_jobLogViewer = std::move(viewer);
}

CVantrelErrorDlg::CVantrelErrorDlg(const CString& message, const CString& details, int iconId, CWnd* parent,
                                   const CString& system, const CString& job)
    : CVantrelDlg(IDD_ERROR, system, parent, FALSE), m_strMessage(message), m_strDetails(details), m_strJob(job),
      m_nIconId(iconId)
{
}

CVantrelErrorDlg::CVantrelErrorDlg(const CString& message, const CString& details, int iconId, const CString& system,
                                   const CString& job)
    : CVantrelErrorDlg(message, details, iconId, MainWindow(), system, job)
{
}

BOOL CVantrelErrorDlg::OnInitDialog()
{
    SetSmallIcon(static_cast<UINT>(m_nIconId));
    CVantrelDlg::OnInitDialog();
    if (!m_strTitle.IsEmpty())
        SetTitleWithSystem(m_strTitle);
    if (CWnd* jobLog = GetDlgItem(IDC_JOB_LOG); jobLog && (m_strSystemName.IsEmpty() || m_strJob.IsEmpty()))
        jobLog->ShowWindow(SW_HIDE);
    if (CWnd* cancel = GetDlgItem(IDCANCEL); cancel && !m_bShowCancel)
        cancel->ShowWindow(SW_HIDE);
    if (m_strMessage.Find(m_strSystemName) < 0)
        m_strMessage +=
            (m_strSystemName.Left(6) == "LOCAL_" ? "\r\nODBC data source: " : "\r\nSystem: ") + m_strSystemName;
    if (CVantrelAppWndLink* main = GetAppWnd())
        main->AddMsg(m_strSystemName, m_strDetails + m_strMessage, m_strJob, 1);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelErrorDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_MESSAGE_TEXT, m_strMessage);
    DDX_Text(dx, IDC_DETAILS, m_strDetails);
}

void CVantrelErrorDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 12;
    m_grid.m_dListRows = 10;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const double list = m_grid.m_dListRows;
    PlaceInRows(IDC_MESSAGE_TEXT, 0, Break(9), r, r + 2, bFirstPass);
    PlaceInRows(IDC_DETAILS, 0, 1, r + 2, r + 2 + list, bFirstPass);
    const double buttons = r + 2 + list;
    PlaceInRows(IDC_COPY, Break(1), Break(2), buttons, buttons + 1, bFirstPass);
    PlaceInRows(IDC_JOB_LOG, Break(4), Break(7), buttons, buttons + 1, bFirstPass);
    PlaceInRows(IDOK, Break(7), Break(8), buttons, buttons + 1, bFirstPass);
    PlaceInRows(IDCANCEL, Break(8), Break(9), buttons, buttons + 1, bFirstPass);
}

CString CVantrelErrorDlg::GetCopyText() const
{
    return m_strTitle + "\r\n" + m_strJob + "\r\n" + m_strMessage + "\r\n" + m_strDetails + "\r\n";
}

void CVantrelErrorDlg::OnCopy()
{
    CopyTextToClipboard(GetSafeHwnd(), GetCopyText(), CF_TEXT);
}

void CVantrelErrorDlg::OnJobLog()
{
    if (m_strSystemName.IsEmpty() || m_strJob.GetLength() != kQualifiedJobLength)
    {
        SetError("Unable to determine active job information", 0, 0, 0, TRUE, TRUE);
        return;
    }
    if (!g_jobLogViewer || !g_jobLogViewer(m_strSystemName, m_strJob, this))
        SetError("No connection", 0, 0, 0, TRUE, TRUE);
}

void CVantrelErrorDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    CVantrelDlg::OnOK();
}
