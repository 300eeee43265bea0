// The main window's Data Viewer frames: which frame a report goes to, new numbered and
// titled frames, and the guard of the report windows the main window itself is asked for.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "CRuntimeClass.h"
#include "FrameInUseGuard.h"
#include "Globals.h"
#include "KeyState.h"
#include "MessageRouting.h"
#include "NumberReleaseText.h"
#include "PreferenceDefaults.h"
#include "SpoolFileDocument.h"
#include "VantrelApp.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowPlacement.h"
#include "Workstation.h"

#include <atomic>

namespace
{
constexpr const char* kActiveViewMarker = " <<ACTIVEVIEW>>";

std::atomic<int> s_nDataViewerCounter{0};

CVantrelApp* DataViewerApp()
{
    return dynamic_cast<CVantrelApp*>(AfxGetApp());
}

bool IsProgramShuttingDown()
{
    return g_bAppShuttingDown || g_bMainWndClosing;
}

// The frames of the list in handle order; a frame whose window is gone ends the walk
// only where the caller says so.
std::map<HWND, CMainFrame*> DataViewerList()
{
    CVantrelApp* app = DataViewerApp();
    return app ? app->GetDataViewers() : std::map<HWND, CMainFrame*>();
}

CString WindowText(CWnd* window)
{
    CString text;
    window->GetWindowText(text);
    return text;
}

// The text after the first "#" as a whole number, thousands separators left out.
int TitleNumber(const CString& text)
{
    const int hash = text.Find('#');
    CString digits = hash < 0 ? CString() : text.Mid(hash + 1);
    digits.Remove(',');
    digits.Remove('.');
    digits.Trim();
    return atoi(digits.GetString());
}
} // namespace

CString CVantrelAppWnd::MakeDataViewerSuffix(const CString& system, const CString& library, const CString& collection)
{
    switch (CVantrelPreferences::GetInt("SegregateDataViewer", 0))
    {
    case 1:
        return library.IsEmpty() ? CString() : " [" + system + "/" + library + "]";
    case 2:
        return library.IsEmpty() || collection.IsEmpty() ? CString()
                                                         : " [" + system + "/" + library + "/" + collection + "]";
    default:
        return CString();
    }
}

CString CVantrelAppWnd::MakeUniqueTitle(const CString& title)
{
    CString candidate = title;
    // Every retry raises the number, so the walk ends after at most one try per frame.
    for (bool retry = true; retry;)
    {
        retry = false;
        for (const auto& [handle, frame] : DataViewerList())
        {
            if (!IsWindow(handle))
                continue;
            CString existing = frame->m_strTitleTemplate;
            existing.Replace(kActiveViewMarker, "");
            if (existing != candidate)
                continue;
            const int hash = candidate.Find('#');
            if (hash < 0)
                return candidate;
            candidate = candidate.Left(hash) + CString::Formatted("#%d", TitleNumber(candidate) + 1);
            retry = true;
            break;
        }
    }
    return candidate;
}

std::vector<CMainFrameLink*> CVantrelAppWnd::GetDataViewerFrames()
{
    std::vector<CMainFrameLink*> frames;
    for (const auto& [handle, frame] : DataViewerList())
        if (IsWindow(handle))
            frames.push_back(frame);
    return frames;
}

void CVantrelAppWnd::OnPreferencesChanged()
{
    CMainFrame::OnPreferencesChanged();
    for (const auto& [handle, frame] : DataViewerList())
        if (IsWindow(handle))
            if (auto* viewer = dynamic_cast<CMainFrame*>(frame); viewer && viewer != this)
                viewer->OnPreferencesChanged();
}

BOOL CVantrelAppWnd::IsSQLRunningInAnyFrame()
{
    if (IsSQLRunning())
        return TRUE;
    for (const auto& [handle, frame] : DataViewerList())
        if (IsWindow(handle) && frame->IsSQLRunning())
            return TRUE;
    return FALSE;
}

void CVantrelAppWnd::CancelSQLInEveryFrame()
{
    CancelAllSQL();
    for (const auto& [handle, frame] : DataViewerList())
        if (IsWindow(handle))
            frame->CancelAllSQL();
}

void CVantrelAppWnd::CloseDataViewerFrames()
{
    CVantrelApp* app = DataViewerApp();
    if (!app)
        return;
    // Each frame is found again by its handle: one frame's end may take another with it.
    for (const auto& [handle, frame] : DataViewerList())
    {
        const auto& listed = app->GetDataViewers();
        const auto entry = listed.find(handle);
        if (entry == listed.end() || entry->second != frame)
            continue;
        app->RemoveDataViewerEntry(handle);
        delete frame;
    }
}

CMainFrameLink* CVantrelAppWnd::GetDataViewerForReport(const CString& system, int number, const CString& context,
                                                       const CString& library, const CString& collection, int mode)
{
    if (IsProgramShuttingDown())
        return nullptr;
    const bool modifier = GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
    // A report set's drill-downs go into the run's own Data Viewer, which its number names.
    const bool generating = g_bGeneratingReports.load() && number > 0;
    if ((CVantrelPreferences::GetInt("JobUseExistingDataViewer", PreferenceDefaults::kJobUseExistingDataViewer) == 1 &&
         !modifier) ||
        generating)
    {
        const CString suffix = MakeDataViewerSuffix(system, library, collection);
        const std::map<HWND, CMainFrame*> frames = DataViewerList();
        if (number == -1 && !frames.empty())
            for (const auto& [handle, frame] : frames)
            {
                if (!IsWindow(handle))
                    continue;
                if (suffix.IsEmpty() || WindowText(frame).Find(suffix) >= 0)
                {
                    number = frame->m_nFrameNumber;
                    break;
                }
            }
        // A dead entry is passed over: the frames after it may still take the report.
        for (const auto& [handle, frame] : frames)
        {
            if (!IsWindow(handle) || frame->m_nFrameNumber != number)
                continue;
            WINDOWPLACEMENT placement{};
            placement.length = sizeof(placement);
            if (frame->IsIconic() || !frame->GetWindowPlacement(&placement))
                frame->ShowWindow(SW_RESTORE);
            else
                frame->ShowWindow(SW_SHOW);
            frame->SetForegroundWindow();
            return frame;
        }
    }
    return CreateNewDataViewer(system, context, library, collection, mode, 1);
}

CMainFrameLink* CVantrelAppWnd::CreateNewDataViewer(const CString& system, const CString& context,
                                                    const CString& library, const CString& collection, int mode,
                                                    int show)
{
    if (IsProgramShuttingDown())
        return nullptr;
    CVantrelApp* app = DataViewerApp();
    if (!app)
        return nullptr;
    const CString title =
        MakeUniqueTitle("Data Viewer " + GetClientBuild() + MakeDataViewerSuffix(system, library, collection) + " #1");
    auto* frame = new CVantrelDataViewerFrm(system, mode, show);
    frame->SetNumber(++s_nDataViewerCounter);
    DWORD style = WS_POPUP | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | FWS_ADDTOTITLE;
    if (CVantrelPreferences::GetInt("MaximizeDV", PreferenceDefaults::kMaximizeDV) == 1)
        style |= WS_MAXIMIZE;
    if (!frame->LoadFrame(CVantrelDataViewerFrm::kFrameResource, style, nullptr))
    {
        VANTREL_LOG("Cannot create Data Viewer " + title, LOG_ERROR, "CVantrelAppWnd::CreateNewDataViewer");
        delete frame;
        return nullptr;
    }
    frame->SetContextText(context);
    if (show)
    {
        frame->ShowWindow(SW_SHOW);
        frame->UpdateWindow();
        frame->SetForegroundWindow();
    }
    frame->SetTitleTemplate(title);
    app->AddDataViewer(frame);
    frame->SetError("Ready", 1, 0, 0, FALSE, FALSE);
    GetClientArea().UpdateMDITabbedBarsIcons();
    return frame;
}

CMDIChildWnd* CVantrelAppWnd::CreateReportWindow(CVantrelQueryDefinition* definition)
{
    if (!IsWindow(GetSafeHwnd()))
    {
        DisposeReportDefinition(definition);
        return nullptr;
    }
    if (IsBusy())
    {
        SetError("CreateReport failed, MainFrame already in use", 0, 0, 0, FALSE, TRUE);
        DisposeReportDefinition(definition);
        return nullptr;
    }
    FrameInUseGuard guard(this);
    SetCompareMode(FALSE);
    bool topLevel = false;
    if (definition)
    {
        definition->m_iDataViewerNumber = m_nFrameNumber;
        topLevel = definition->m_iDrillDownIndex == -1 && definition->m_strParentGroupName.IsEmpty();
    }
    CMDIChildWnd* child = CMainFrame::CreateReportWindow(definition);
    if (child && topLevel)
        SetRecPositionText("0");
    return child;
}

BOOL CVantrelAppWnd::OpenSpooledFileView(IVantrelWindow*, const CString& system, const CString& spooledFile,
                                         const CString& qualifiedJob, int fileNumber)
{
    if (!CRuntimeClass::FromName(kSpoolFileViewClass))
        return FALSE;
    CDocument* document = CreateSpoolFileDocument(system, spooledFile, qualifiedJob, fileNumber);
    if (!document)
        return FALSE;
    auto* frame =
        dynamic_cast<CVantrelDataViewerFrm*>(GetDataViewerForReport(system, -1, CString(), CString(), CString(), 1));
    if (!frame)
    {
        delete document;
        return FALSE;
    }
    return frame->CreateSpoolFileView(document);
}
