#include "InstallWizardSheet.h"

#include "LogLevels.h"
#include "VantrelCmdLineInfo.h"
#include "VantrelSetupApp.h"
#include "VantrelWizData.h"
#include "VantrelWizPage.h"
#include "globals.h"

#include <array>
#include <atomic>
#include <mutex>

IMPLEMENT_DYNAMIC(CInstallWizardSheet, CVantrelWizSheet)

BEGIN_MESSAGE_MAP(CInstallWizardSheet, CVantrelWizSheet)
ON_WM_DESTROY()
ON_MESSAGE(WM_INSTALLER_RUN_FINISHED, OnRunFinished)
ON_MESSAGE(WM_INSTALLER_PUBLIC_BUILDS, OnPublicBuilds)
ON_MESSAGE(WM_INSTALLER_INTERNAL_BUILDS, OnInternalBuilds)
END_MESSAGE_MAP()

namespace
{
struct PagePlace
{
    CInstallWizardSheet::PageMaker maker;
    UINT templateId = 0;
};
std::mutex g_pagesLock;
std::array<PagePlace, CInstallWizardSheet::kPlaces>& Places()
{
    static std::array<PagePlace, CInstallWizardSheet::kPlaces> places;
    return places;
}
CInstallWizardSheet::StatusDialogRunner& StatusRunner()
{
    static CInstallWizardSheet::StatusDialogRunner runner;
    return runner;
}
std::atomic<bool> g_statusDialogOpen{false};

void InstallSheetLog(const CString& text, int level, int line, const char* function)
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, line, function);
}
} // namespace

CInstallWizardSheet::CInstallWizardSheet(CVantrelCmdLineInfo* commandLine, CWnd* parent)
    : CVantrelWizSheet(kTitle, parent, CString(), kTitle, TRUE)
{
    m_strTitle = kTitle;
    SetTitle(kTitle);
    m_strImageFolder = GetModuleDirectory();
    if (!commandLine)
        return;
    ClearAbortFlag();
    m_nInstallMode = commandLine->m_nRunMode;
    m_bSilent = m_nInstallMode == CVantrelCmdLineInfo::RunSilent;
    m_bHideWindow = commandLine->m_bHideGUI;
    m_pSettings = std::make_unique<CVantrelWizData>(this, CString());
    m_pWizData = m_pSettings.get();
    if (commandLine->m_nInstallFrom != -1)
        m_pSettings->m_nInstallFrom = commandLine->m_nInstallFrom;
    TakeCommandLineFolder(commandLine->m_strInstallDir, m_pSettings->m_strClientDir, "installdir");
    TakeCommandLineFolder(commandLine->m_strLogDir, m_pSettings->m_strLogDir, "logdir");
    AddPages();
}

void CInstallWizardSheet::TakeCommandLineFolder(const CString& folder, CString& setting, const char* name)
{
    if (folder.IsEmpty())
        return;
    // Every missing level is made, unless the folder is one an install must not use; then
    // the folder must take a file.
    CString reason;
    if (!IsProtectedInstallPath(folder))
        CreateDirectoryPath(folder);
    if (!CheckInstallPath(folder, reason))
    {
        InstallSheetLog(CString(name) + " refused - " + reason, LOG_ERROR, __LINE__,
                        "CInstallWizardSheet::CInstallWizardSheet");
        return;
    }
    setting = folder;
}

CInstallWizardSheet::~CInstallWizardSheet()
{
    // No worker outlives the sheet whose settings it reads.
    StopAllWorkers();
    // The pages share the settings: they go with the window before the settings are saved.
    if (GetSafeHwnd())
        DestroyWindow();
    for (auto& [name, page] : m_pageMap)
        delete page;
    m_pageMap.clear();
    m_pWizData = nullptr;
    m_pSettings.reset();
}

void CInstallWizardSheet::AddPages()
{
    std::array<PagePlace, kPlaces> places;
    {
        const std::lock_guard<std::mutex> guard(g_pagesLock);
        places = Places();
    }
    for (const PagePlace& place : places)
        if (place.maker)
            if (CVantrelWizPage* page = place.maker(m_pSettings.get()))
                AddWizardPage(page, place.templateId);
    // Unattended, the host dialog finishes the sheet once it has its window (the run's end
    // reaches the sheet as a message); no page is shown.
}

void CInstallWizardSheet::RegisterPage(int place, PageMaker maker, UINT templateId)
{
    if (place < 1 || place > kPlaces)
        return;
    const std::lock_guard<std::mutex> guard(g_pagesLock);
    Places()[static_cast<size_t>(place - 1)] = PagePlace{std::move(maker), templateId};
}

void CInstallWizardSheet::ClearPages()
{
    const std::lock_guard<std::mutex> guard(g_pagesLock);
    Places() = {};
}

void CInstallWizardSheet::SetStatusDialogRunner(StatusDialogRunner runner)
{
    StatusRunner() = std::move(runner);
}

BOOL CInstallWizardSheet::IsStatusDialogOpen()
{
    return g_statusDialogOpen.load() ? TRUE : FALSE;
}

int CInstallWizardSheet::OnFinish()
{
    if (!StatusRunner() || g_statusDialogOpen.exchange(true))
        return 0;
    StatusRunner()(*this);
    g_statusDialogOpen = false;
    return 1;
}

BOOL CInstallWizardSheet::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_CLOSE || message == WM_DESTROY || message == WM_NCDESTROY)
        InstallSheetLog(CString::Formatted("CInstallWizardSheet::OnWndMsg message=%u", message), LOG_DEBUG, __LINE__,
            "CInstallWizardSheet::OnWndMsg");
    return CVantrelWizSheet::OnWndMsg(message, wParam, lParam, result);
}

LRESULT CInstallWizardSheet::ForwardBuilds(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only the Welcome page takes the listings; for any other page they are dropped.
    CVantrelWizPage* active = GetActivatedPage();
    if (active && ::IsWindow(active->GetSafeHwnd()) &&
        CString(active->GetRuntimeClass()->m_lpszClassName) == "CInstallWelcomePage")
        active->PostMessage(message, wParam, lParam);
    return 0;
}

void CInstallWizardSheet::OnDestroy()
{
    InstallSheetLog("CInstallWizardSheet::OnDestroy()", LOG_DEBUG, __LINE__, "CInstallWizardSheet::OnDestroy");
    LogCallStack();
    CVantrelWizSheet::OnDestroy();
}
