#pragma once
// A real main window signed on to one simulated host per suite, for the checks the main
// window runs on a host: its questions are answered as the test says and recorded, its
// modal dialogs are answered by clicking their buttons.
#include "CoreMessages.h"
#include "CoreTestSupport.h"
#include "HostSimFixture.h"
#include "ScriptedPrompt.h"
#include "VantrelAppWnd.h"

#include <functional>
#include <memory>
#include <vector>

class CVantrelRPC;
class CVantrelDlg;

class RecordingAppWnd : public CVantrelAppWnd
{
public:
    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override;
    // The answer to Yes/No questions, and the questions asked.
    int m_iAnswer = ID_MESSAGE_BAR_NO;
    std::vector<CString> m_questions;
    // Questions go to the window's own message bar, as in the program.
    bool m_bAskInMessageBar = false;
    // Ends of the command queues the window has handled, with the explorer refresh that follows them.
    int m_iQueueEndsHandled = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // When set, the file-transfer test answers through it.
    using CVantrelAppWnd::IsFTPConnectionAvailable;
    ConnectionInfoPtr IsFTPConnectionAvailable(const CString& system, BOOL anonymous, DWORD* error, CString& details,
                                               int method, BOOL quiet, BOOL partition) override;
    std::function<ConnectionInfoPtr(const CString& system)> m_transferTest;

    // When set, reports go to the window itself and their definitions to this hook (which
    // owns them) instead of a Data Viewer; the viewer choice's system, number, library
    // and collection are kept.
    std::function<void(CVantrelQueryDefinition*)> m_reportTaker;
    std::vector<CString> m_viewerRequests;
    CMainFrameLink* GetDataViewerForReport(const CString& system, int number, const CString& key,
                                           const CString& library, const CString& collection, int mode) override
    {
        if (!m_reportTaker)
            return CVantrelAppWnd::GetDataViewerForReport(system, number, key, library, collection, mode);
        m_viewerRequests.push_back(system + CString::Formatted(",%d,", number) + library + "," + collection);
        return this;
    }
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition* definition) override
    {
        if (!m_reportTaker)
            return CVantrelAppWnd::CreateReportWindow(definition);
        m_reportTaker(definition);
        return nullptr;
    }
};

class AppHostSuite : public CoreTest
{
protected:
    static void StartHost(HostSimFixture::Options options);
    static void SetUpTestSuite() { StartHost({}); }
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
    // Waits for the start-up workers a window started (the precreation of a component's
    // connections) and forgets those that ended: they use records a disconnect frees.
    static void WaitForStartupWorkers();

    // The thread's remote command session of the signed-on system.
    CVantrelRPC* Session();
    int Run(const CString& command);
    std::string Control(const std::string& command) const { return s_host->Control(command); }
    int ProgramCalls(const std::string& program) const;
    // The log as written so far.
    QString Logged() const;
    // Statements the host ran since its counter was last reset; -1 when it does not say.
    static int StatementsRun();

    // Runs the call while the next modal dialog is answered: the dialog is handed to the
    // inspector and its button of that id is clicked. The dialogs seen, in order.
    struct SeenDialog
    {
        CString m_strTitle;
        CString m_strMessage;
        CString m_strDetails;
        int m_iIconId = 0;
    };
    std::vector<SeenDialog> AnswerDialogs(int buttonId, const std::function<void()>& call);

    static constexpr const char* kSystem = "simhost";
    static HostSimFixture* s_host;
    ScriptedPrompt m_prompt;
    std::unique_ptr<RecordingAppWnd> m_window;
};
