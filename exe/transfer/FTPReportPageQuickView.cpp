#include "FTPReportPageQuickView.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "CoreMessages.h"
#include "FTPFileDefinition.h"
#include "FTPFileViewIds.h"
#include "IFSFiles.h"
#include "PartitionTexts.h"
#include "RemoteCommand.h"
#include "RemoteTextRules.h"
#include "VantrelPaths.h"
#include "WindowRouting.h"
#include "Workstation.h"
#include "ZebrunHelper.h"

IMPLEMENT_DYNAMIC(CFTPReportPageQuickView, CFTPReportPage)

CFTPReportPageQuickView::CFTPReportPageQuickView(CFTPFileDefinition& definition)
    : CFTPReportPage(definition, IDD_FTP_REPORT_QUICK_VIEW), m_bNonHost(definition.m_bNonHost)
{
    m_bCreateCancel = TRUE;
}

CFTPReportPageQuickView::~CFTPReportPageQuickView() = default;

UINT CFTPReportPageQuickView::GetTemplateID() const
{
    return IDD_FTP_REPORT_QUICK_VIEW;
}

void CFTPReportPageQuickView::DoDataExchange(CDataExchange* pDX)
{
    CFTPReportPage::DoDataExchange(pDX);
    DDX_Text(pDX, static_cast<int>(IDC_FTP_REPORT_STATUS), m_strStatus);
    DDX_Text(pDX, static_cast<int>(IDC_FTP_REPORT_TEXT), m_strText);
}

BOOL CFTPReportPageQuickView::OnInitDialog()
{
    m_wndText.SubclassDlgItem(IDC_FTP_REPORT_TEXT, this);
    CFTPReportPage::OnInitDialog();
    UpdateData(FALSE);
    m_strLoadedText.Empty();
    bool cut = false;
    {
        CWaitCursorOnUIThread wait(this);
        m_strLoadedText = ReadHostFileViaSQL(this, m_strSystemName, m_strFullPath, TRUE, m_bNonHost, &cut);
    }
    bool loaded = false;
    m_strStatus = RemoteTextRules::StatusText(m_strLoadedText, cut, loaded);
    m_bLoaded = loaded ? TRUE : FALSE;
    m_strText = m_strLoadedText;
    m_wndText.SetReadOnlyLook(!m_bLoaded);
    UpdateData(FALSE);
    return TRUE;
}

void CFTPReportPageQuickView::InitResizeLayout(BOOL bFirstPass)
{
    CFTPReportPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(IDC_FTP_REPORT_STATUS, 0, 1, row, row + 1, bFirstPass);
    PlaceInRows(IDC_FTP_REPORT_TEXT, 0, 1, row + 1, m_grid.m_dRows, bFirstPass);
}

BOOL CFTPReportPageQuickView::SaveChanges()
{
    if (!GetSafeHwnd() || !m_bInitDone)
        return TRUE;
    CString edited;
    m_wndText.GetWindowText(edited);
    edited = RemoteTextRules::WithLineFeeds(edited);
    if (!m_bLoaded || !RemoteTextRules::IsChanged(edited, m_strLoadedText))
        return TRUE;
    // A line still holding the question would not ask it again.
    SetError("", 0, 0, 0, FALSE, FALSE);
    if (ShowMessageBox(GetSafeHwnd(), RemoteTextRules::kReplaceQuestion, MB_YESNO, RemoteTextRules::kReplaceCaption, 0,
                       0, TRUE) != ID_MESSAGE_BAR_YES)
        return FALSE;
    const CString local = CVantrelPaths::JoinPath(GetAppDataDir(), m_strFileName);
    // The file goes back with the line ends it had: a partition's LF file stays LF.
    if (!WriteStringToFile(local, RemoteTextRules::InFileLineEnds(edited, m_strLoadedText), false, false))
        return FALSE;
    const std::unique_ptr<CZebrunHelper> helper =
        CreateZebrunHelper(GetSafeHwnd(), m_strSystemName, m_iComponentType, m_bNonHost);
    if (!helper)
    {
        SetError("File transfer is not available in this version.", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    VANTREL_LOG("Replacing " + m_strFullPath + " on " + m_strSystemName, LOG_INFO,
                "CFTPReportPageQuickView::SaveChanges");
    if (helper->UploadFile(m_strFileName, GetAppDataDir() + "/", m_strDirPath, -1, 0, 0, 1, 0, -1, -1.0))
        CRemoteCommand::StartThread();
    return TRUE;
}
