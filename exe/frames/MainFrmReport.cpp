// The main frame's HTML and PDF report of its windows: each window appends its part to
// one page, written into the data folder and opened, or printed to PDF first.
#include "MainFrm.h"

#include "AppLog.h"
#include "FrameInUseGuard.h"
#include "HtmlToPdf.h"
#include "NumberReleaseText.h"
#include "SheetViewIds.h"
#include "VantrelClipboard.h"
#include "VantrelMDIChildWndEx.h"
#include "Workstation.h"

#include "Screen.h"
#include "Shell.h"

#include <QtCore/QDateTime>

namespace
{
constexpr int kReportScreenWidth = 1920;
constexpr int kReportScreenHeight = 1080;

// The flag is on from the first window on, in every path.
struct ReportGenerationScope
{
    ReportGenerationScope() { g_bGeneratingReports = true; }
    ~ReportGenerationScope() { g_bGeneratingReports = false; }
    ReportGenerationScope(const ReportGenerationScope&) = delete;
    ReportGenerationScope& operator=(const ReportGenerationScope&) = delete;
};

CString ReportBaseName()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return CString::Formatted("VantrelReport%04d-%02d-%02d-%02d.%02d.%02d.%03d", date.year(), date.month(), date.day(),
                              time.hour(), time.minute(), time.second(), time.msec());
}

BOOL OpenReportFile(HWND owner, const CString& path)
{
    return ShellExecute(owner, "open", path.GetString(), nullptr, nullptr, SW_SHOWNORMAL) > 32;
}
} // namespace

void CMainFrame::OnReportCommand(UINT nID)
{
    switch (nID)
    {
    case ID_REPORT_HTML_ALL: GenerateReportHelper(FALSE, FALSE, FALSE); break;
    case ID_REPORT_HTML_ALL_FULL: GenerateReportHelper(FALSE, TRUE, FALSE); break;
    case ID_REPORT_HTML_ACTIVE: GenerateReportHelper(TRUE, FALSE, FALSE); break;
    case ID_REPORT_HTML_ACTIVE_FULL: GenerateReportHelper(TRUE, TRUE, FALSE); break;
    case ID_REPORT_PDF_ALL: GenerateReportHelper(FALSE, FALSE, TRUE); break;
    case ID_REPORT_PDF_ALL_FULL: GenerateReportHelper(FALSE, TRUE, TRUE); break;
    case ID_REPORT_PDF_ACTIVE: GenerateReportHelper(TRUE, FALSE, TRUE); break;
    case ID_REPORT_PDF_ACTIVE_FULL: GenerateReportHelper(TRUE, TRUE, TRUE); break;
    default: break;
    }
}

void CMainFrame::GenerateReportHelper(BOOL bActiveOnly, BOOL bFullContent, BOOL bPDF)
{
    if (!IsValidFrame())
        return;
    if (IsBusy())
    {
        SetError("Interface already in use.CMainFrame::GenerateReportHelper", 0, 0, 0, FALSE, TRUE);
        VANTREL_LOG("Interface already in use.CMainFrame::GenerateReportHelper", LOG_ERROR,
                    "CMainFrame::GenerateReportHelper");
        return;
    }
    const HWND self = GetSafeHwnd();
    FrameInUseGuard guard(this);
    const CString action = bPDF ? "Create PDF" : "Create HTML";
    const CString baseName = ReportBaseName();
    CString folder = GetAppDataDir();
    if (!folder.IsEmpty() && folder.Right(1) != "/")
        folder += "/";
    const CRect desktop(platform::Screen().Desktop());
    CRect frameRect;
    GetWindowRect(&frameRect);

    std::vector<CVantrelMDIChildWndEx*> windows;
    if (bActiveOnly)
    {
        if (CVantrelMDIChildWndEx* active = GetActiveChild())
            windows.push_back(active);
    }
    else
        GetChildWnds(&windows);
    if (windows.empty())
    {
        m_strReportStatus.Format("%s: No child windows exist.", action.GetString());
        SetError(m_strReportStatus, 0, 0, 0, FALSE, TRUE);
        return;
    }
    ReportGenerationScope generating;

    // The first window gets a full-HD area; the frame takes its size back at the end.
    CRect first;
    windows.front()->GetWindowRect(&first);
    const int wantedHeight = first.top - frameRect.top + kReportScreenHeight;
    const bool resized = first.Width() <= kReportScreenWidth && first.Height() <= kReportScreenHeight &&
                         desktop.Width() >= kReportScreenWidth && desktop.Height() >= wantedHeight &&
                         (frameRect.Width() != kReportScreenWidth || frameRect.Height() != wantedHeight);
    if (resized)
        SetWindowPos(nullptr, 0, 0, kReportScreenWidth, wantedHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    struct FrameSizeBack
    {
        HWND frame;
        bool resized;
        CRect rect;
        ~FrameSizeBack()
        {
            if (CWnd* window = resized && IsWindow(frame) ? CWnd::FromHandle(frame) : nullptr)
                window->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(),
                                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    } sizeBack{self, resized, frameRect};

    CString html = "<HTML>\r\n<head><style>\r\n";
    for (const char* line : {"@page{", "size: landscape", "margin: .01in", "}", "</style>"})
        html += CString(line) + "\r\n";
    html += "</head><body>\r\n";
    for (CVantrelMDIChildWndEx* window : windows)
    {
        if (!IsWindow(window->GetSafeHwnd()))
            continue;
        window->ActivateFrame();
        window->GenerateReport(bFullContent, bPDF, m_strReportStatus, baseName, html);
    }
    html += "</BODY></HTML>";
    if (!IsWindow(self))
        return;

    const CString htmlPath = folder + baseName + ".html";
    BeginWaitCursor();
    // The file's lines end in CR LF once.
    CString fileText = html;
    fileText.Replace("\r\n", "\n");
    const BOOL written = WriteTextFile(htmlPath, fileText);
    EndWaitCursor();
    if (!written)
    {
        m_strReportStatus.Format("%s: Unable to create HTML", action.GetString());
        SetError(m_strReportStatus, 0, 0, 0, FALSE, TRUE);
        return;
    }
    CString opened = htmlPath;
    if (bPDF)
    {
        const CString pdfPath = MakePdfPathForHtml(htmlPath);
        const CReportPdfResult result = ConvertReportToPDF(htmlPath, pdfPath);
        if (!IsWindow(self))
            return;
        if (result.bNoBrowser)
        {
            m_strReportStatus.Format("%s: Unable to create PDF file.  Cannot find chrome.exe or msedge.exe.",
                                     action.GetString());
            SetError(m_strReportStatus, 0, 0, 0, FALSE, TRUE);
            return;
        }
        if (!result.bProduced)
        {
            m_strReportStatus.Format("%s: Unable to create PDF file.  Opening HTML file instead %s", action.GetString(),
                                     result.strErrors.GetString());
            SetError(m_strReportStatus, 0, 0, 0, FALSE, TRUE);
            OpenReportFile(self, htmlPath);
            m_strReportStatus.Format("%s: Unable to create PDF", action.GetString());
            SetError(m_strReportStatus, 0, 0, 0, FALSE, TRUE);
            return;
        }
        opened = pdfPath;
    }
    if (!OpenReportFile(self, opened))
        m_strReportStatus.Format("%s: Unable to open file", action.GetString());
    else
        m_strReportStatus.Format("%s: Opened file %s", action.GetString(), opened.GetString());
    SetError(m_strReportStatus, 0, 0, 0, FALSE, TRUE);
}
