// The graph's part of the frame's HTML or PDF report: a JPEG of the report window at each
// page shown, named by the report's key, and the mark-up that shows them.
#include "VantrelSRGraphView.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "ComponentTypes.h"
#include "KBDocumentLink.h"
#include "KnowledgeBaseLink.h"
#include "SheetFactories.h"
#include "SystemCache.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VantrelWindowCapture.h"
#include "Workstation.h"

#include "CCmdUI.h"
#include "CFileDialogEx.h"


#include <algorithm>

namespace
{
// Past these bars a capture of all pages stops: rankings reports and the others.
constexpr int kRankingsCaptureLimit = 500;
constexpr int kCaptureLimit = 10000;
} // namespace

CString GraphCaptureZoomText(int windowWidth)
{
    // No window width: no zoom.
    if (windowWidth <= 0)
        return "0";
    return FormatDouble(65000.0 / std::min(windowWidth, 1920), 0);
}

CString GraphImageFilePath(const CString& chosen)
{
    const int slash = std::max(chosen.ReverseFind('/'), chosen.ReverseFind('\\'));
    // Only a name without an extension gets one; the chosen name is the file written.
    return chosen.Mid(slash + 1).Find('.') < 0 ? chosen + ".jpg" : chosen;
}

CString FileSafeTitle(const CString& frameTitle)
{
    CString title = frameTitle;
    if (title.GetLength() > 150)
        title = title.Right(150);
    for (const char* cut : {"\\", "*", "?", "<", ">", "|", "[", "]", "(", ")", "{", "}", "\r", "\n"})
        title.Replace(cut, "");
    title.Replace("/", "_");
    title.Replace(":", "_");
    return title;
}

void SaveGraphFrameImage(CWnd* view, CWnd* frame, const CString& initialName)
{
    const HWND frameHandle = frame ? frame->GetSafeHwnd() : nullptr;
    const QByteArray name = initialName.ToUtf8();
    CFileDialogEx dialog(FALSE, ".jpg", name.constData(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "JPEG (.jpg)|*.jpg|",
                         view);
    if (dialog.DoModal() != IDOK)
        return;
    // The dialog pumps messages: the frame may have gone meanwhile.
    if (frameHandle && IsWindow(frameHandle))
        CVantrelWindowCapture::CaptureWindowToJpeg(frameHandle, GraphImageFilePath(dialog.GetPathName()), TRUE, nullptr);
}

void CVantrelSRGraphView::OnSaveGraphImage()
{
    if (RefuseWhenBusy("CVantrelSRGraphView::OnSaveGraphImage"))
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    CWnd* frame = GetParentFrame();
    CString title;
    if (frame)
        frame->GetWindowText(title);
    SaveGraphFrameImage(this, frame, FileSafeTitle(title));
}

void CVantrelSRGraphView::OnSaveGraphDefinition()
{
    if (RefuseWhenBusy("CVantrelSRGraphView::OnSaveGraphDefinition"))
        return;
    CVantrelQueryDefinition* definition = GetReportDefinition();
    const DialogFactory dialog = GetDialogFactory("CVantrelSaveGraphDlg");
    if (!definition || !dialog)
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    CString release = definition->GetReportVRM();
    if (release.IsEmpty())
        release = CSystemCache::GetOSVRMForSystem(definition->GetSystemName(), this);
    definition->SetReportOSVRM(release);
    if (definition->m_ReportRecord.m_strReportCreatedOnVRM.IsEmpty())
        definition->SetReportCreatedOnVRM(release);
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelSRGraphView::OnSaveGraphDefinition");
    // The dialog reads the report's definition and its graph definition from the view.
    dialog(this);
}

void CVantrelSRGraphView::OnUpdateSaveGraphDefinition(CCmdUI* ui)
{
    ui->Enable(GetDialogFactory("CVantrelSaveGraphDlg") && GetReportDefinition() ? TRUE : FALSE);
}

void CVantrelSRGraphView::OnSaveToKB()
{
    if (RefuseWhenBusy("CVantrelSRGraphView::OnSaveToKB"))
        return;
    const KBDocumentOpener opener = GetKBDocumentOpener();
    if (!IsKnowledgeBaseAvailable() || !opener)
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    CVantrelQueryDefinition* definition = GetReportDefinition();
    CKBDocInfo info;
    info.m_strDescription = definition ? definition->m_strReportDesc : CString();
    if (info.m_strDescription.IsEmpty())
        GetWindowText(info.m_strDescription);
    info.m_strDefaultSystem = CSystemCache::GetDefaultSystem(FALSE);
    if (definition)
    {
        info.m_strSystemName = definition->GetSystemName();
        info.m_strLibrary = definition->GetLibraryName();
        info.m_strCollection = definition->GetCollectionName();
        info.m_strCreatedOnVRM = definition->m_ReportRecord.m_strReportCreatedOnVRM;
        info.m_iComponentType = definition->m_iComponentType;
    }
    // The graph's picture waits on the clipboard for the document's editor.
    OnCopyScreenCommand();
    opener(this, info, 2);
}

void CVantrelSRGraphView::OnUpdateSaveToKB(CCmdUI* ui)
{
    ui->Enable(IsKnowledgeBaseAvailable() && GetKBDocumentOpener() ? TRUE : FALSE);
}

void CVantrelSRGraphView::OnCopyScreenCommand()
{
    if (CWnd* frame = GetParentFrame(); frame && IsWindow(frame->GetSafeHwnd()))
        OnCopyScreen(frame->GetSafeHwnd(), FALSE, CString());
}

BOOL CVantrelSRGraphView::AppendReportPart(BOOL fullContent, BOOL pdf, CString& message, const CString& baseName,
                                           CString& html)
{
    return GenerateReportHelper(fullContent, pdf, message, baseName, html);
}

CString CVantrelSRGraphView::GetReportKey()
{
    CVantrelQueryDefinition* definition = GetReportDefinition();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!definition)
        return CString();
    CString key = ::GetComponentCode(definition->m_iComponentType);
    key.AppendFormat("%ld", graph ? graph->m_lGraphID : -1L);
    return key;
}

BOOL CVantrelSRGraphView::GenerateReportHelper(BOOL allPages, BOOL pdf, CString& errorText, const CString& imagePrefix,
                                               CString& html)
{
    if (RefuseWhenBusy("CVantrelSRGraphView::GenerateReportHelper"))
        return FALSE;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    const CString label = pdf ? "Create PDF" : "Create HTML";
    if (!GetReportDefinition())
    {
        errorText.Format("%s: definition not set", label.GetString());
        return FALSE;
    }
    g_bGeneratingReports = true;
    CString folder = GetAppDataDir();
    if (!folder.IsEmpty() && folder.Right(1) != "/")
        folder += "/";
    if (!GetMainFrame())
    {
        errorText.Format("%s: no Data Viewer found", label.GetString());
        return FALSE;
    }
    // The report window the frame made active holds this view.
    CWnd* window = GetParentFrame();
    if (!IsValid() || !window || !window->GetSafeHwnd())
    {
        errorText.Format("%s: graph invalid", label.GetString());
        return FALSE;
    }
    SetFocus();
    ShowPosition(1, TRUE, FALSE, TRUE, FALSE);
    ApplyGraphOptions(TRUE);
    const CString key = GetReportKey();
    const auto capture = [&](const CString& name)
    { CVantrelWindowCapture::CaptureWindowToJpeg(window->GetSafeHwnd(), folder + imagePrefix + name + ".jpg", TRUE, nullptr); };
    const auto imageLine = [&](const CString& name) { return "<img src=\"" + imagePrefix + name + ".jpg\"><BR><BR>"; };
    capture(key);
    CRect frame;
    window->GetWindowRect(&frame);
    html += "<div class = \"capture\" style=\"zoom:" + GraphCaptureZoomText(frame.Width()) + "%\">\r\n";
    html += "<B>" + GetGraphTitle(100) + "</B><BR>";
    html += imageLine(key);

    CVantrelGraphNewDataManager* manager = GetDataManager();
    const auto cancelled = [&] { return manager && manager->IsCanceling(); };
    if (manager && g_bGeneratingReports.load())
    {
        if (cancelled())
            g_bGeneratingReports = false;
        else
        {
            const long count = manager->GetGraphRecordCount();
            const int bars = std::max(1, manager->GetPageBarCount());
            const long pages = (count + bars - 1) / bars;
            if (allPages && pages > 1)
            {
                long start = bars + 1;
                for (long n = 1; n < pages && g_bGeneratingReports.load(); ++n, start += bars)
                {
                    const bool rankings = !IsConnectionBusy() && manager->m_pDefinition &&
                                          manager->m_pDefinition->m_strReportRankings == "1";
                    if (start > (rankings ? kRankingsCaptureLimit : kCaptureLimit))
                        break;
                    ShowPosition(static_cast<int>(start), TRUE, FALSE, TRUE, FALSE);
                    ApplyGraphOptions(TRUE);
                    // A cancel now still captures this page, then ends the loop.
                    if (cancelled())
                        g_bGeneratingReports = false;
                    CString name = key;
                    name.AppendFormat("_%ld", n);
                    capture(name);
                    html += imageLine(name);
                }
            }
            if (cancelled())
                g_bGeneratingReports = false;
        }
    }
    html += "</div>";
    return TRUE;
}
