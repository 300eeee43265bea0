#include "VantrelErrorPage.h"

#include "AppWndLink.h"
#include "CDataExchange.h"
#include "JobHelpers.h"
#include "SheetResourceIds.h"
#include "UiResourceIds.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

IMPLEMENT_DYNAMIC(CVantrelErrorPage, CAppPropertyPage)

BEGIN_MESSAGE_MAP(CVantrelErrorPage, CAppPropertyPage)
ON_BN_CLICKED(IDC_JOB_LOG, OnJobLog)
END_MESSAGE_MAP()

CVantrelErrorPage::CVantrelErrorPage(const CString& strMessage, const CString& strDetail, UINT nIconID,
                                     const CString& strSystemName, const CString& strJob)
    : CAppPropertyPage(nullptr, IDD_ERROR_PAGE, strSystemName, "CVantrelErrorPage", "Halvos"), m_strMessage(strMessage),
      m_strDetail(strDetail), m_strJob(strJob), m_nIconID(nIconID)
{
}

CString CVantrelErrorPage::MessageWithSource(const CString& strMessage, const CString& strSystemName)
{
    if (strSystemName.IsEmpty() || strMessage.Find(strSystemName) >= 0)
        return strMessage;
    if (strSystemName.Left(6) == "LOCAL_")
        return strMessage + "\r\nODBC data source: " + strSystemName;
    return strMessage + "\r\nSystem: " + strSystemName;
}

BOOL CVantrelErrorPage::OnInitDialog()
{
    SetSmallIcon(m_nIconID);
    if (!m_strTitle.IsEmpty())
        SetPageTitle(m_strTitle);
    CAppPropertyPage::OnInitDialog();
    if (CWnd* jobLog = GetDlgItem(IDC_JOB_LOG); jobLog && (m_strSystemName.IsEmpty() || m_strJob.IsEmpty()))
        jobLog->ShowWindow(SW_HIDE);
    m_strMessage = MessageWithSource(m_strMessage, m_strSystemName);
    if (m_bUseFixedFont && m_editDetail.GetSafeHwnd())
        m_editDetail.SetFont(CVantrelPreferences::GetFixedFont(), TRUE);
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->AddMsg(m_strSystemName, m_strDetail + m_strMessage, m_strJob, 1);
    UpdateData(FALSE);
    ClearWaitMessage();
    return TRUE;
}

void CVantrelErrorPage::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DETAILS, m_editDetail);
    DDX_Text(pDX, IDC_MESSAGE_TEXT, m_strMessage);
    DDX_Text(pDX, IDC_DETAILS, m_strDetail);
}

void CVantrelErrorPage::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(IDC_MESSAGE_TEXT, 0, Break(7), row, row + 2, bFirstPass);
    PlaceInRows(IDC_JOB_LOG, Break(7), Break(9), row, row + 1, bFirstPass);
    PlaceInRows(IDC_DETAILS, 0, 1, row + 2, m_grid.m_dRows, bFirstPass);
}

void CVantrelErrorPage::OnJobLog()
{
    if (m_strSystemName.IsEmpty() || m_strJob.GetLength() != kQualifiedJobLength)
    {
        SetError("Unable to determine active job information", 0, 0, 0, FALSE, TRUE);
        return;
    }
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!session || !session->m_sysHandle)
    {
        SetError("No connection", 0, 0, 0, FALSE, TRUE);
        return;
    }
    DisplayJobLog(session, this, m_strJob, "QPJOBLOG");
}
