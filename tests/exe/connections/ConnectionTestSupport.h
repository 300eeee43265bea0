#pragma once
// The connection views in a pane of a stand-in main window, over a fresh registry store
// with the client-access product installed.
#include "AppWndLink.h"
#include "CFrameWnd.h"
#include "ConnectionListHost.h"
#include "CoreTestSupport.h"

#include <QtCore/QPoint>

#include <functional>
#include <map>
#include <string>
#include <vector>

class CVantrelConnectionListView;

// The main window as the connection list reaches it: what it was asked is recorded.
class ConnectionTestAppWnd : public CFrameWnd, public CVantrelAppWndLink, public IConnectionListHost
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    int ShowMessageBox(HWND, const CString& text, UINT, const CString&, int, int, BOOL) override;
    int SetError(const CString& text, int, int, UINT, BOOL, BOOL) override;
    void SetStatusBarText(const CString& text, int, BOOL) override { m_strStatus = text; }
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition*) override { return nullptr; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override {}

    BOOL SelectCurrentSystem(const CString& system) override;
    void ForgetConnectionListView(HWND list) override { m_hForgotten = list; }
    BOOL OpenConnectionDlg(const CString& system) override;
    void RefreshSystemPanes() override { ++m_nPaneRefreshes; }
    CString GetPuttyFolder() const override { return m_strPuttyFolder; }
    ConnectionInfoPtr GetConnectionInfo(const CString& system) override;
    // Host sign-ons go through the sign-on hook; without one there is no connection.
    BOOL CreateNewConnection(SignonParms* parms) override;
    BOOL IsConnectionAvailable(HWND, HWND, CString system, CString& userId, CString& password, BOOL, BOOL,
                               int) override;
    void SetActiveListView(HWND) override { ++m_nActiveListsForgotten; }

    std::vector<std::string> m_vecMessages;
    std::vector<std::string> m_vecSelected;
    std::vector<std::string> m_vecOpened;
    CString m_strStatus;
    HWND m_hForgotten = nullptr;
    int m_nPaneRefreshes = 0;
    CString m_strPuttyFolder;
    std::map<CString, ConnectionInfoPtr> m_mapInfo;
    // The answer to the next questions (IDYES/IDNO), and the questions asked.
    int m_nAnswer = IDYES;
    std::vector<std::string> m_vecQuestions;
    // Signs the system on (parms->m_hSystem and the user set); TRUE when it did.
    std::function<BOOL(SignonParms* parms)> m_signOn;
    int m_nActiveListsForgotten = 0;
};

class ConnectionViewTest : public CoreTest
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A system of the current environment with its "Communication" values.
    static void AddSystem(const char* name, DWORD level, const std::map<std::string, std::string>& texts = {},
                          const std::map<std::string, DWORD>& numbers = {});
    static std::string SystemKey(const char* name);
    // Creates the connection list in the pane and runs its first update.
    void CreateList();
    std::string Cell(int row, int column);
    // Real mouse events on the connection list's rows.
    class ListCtrlView* Table();
    QPoint RowCenter(int row);
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {});
    // Right-clicks the row and chooses the command from the context menu, which must offer it.
    void ChooseOnRow(int row, UINT command);

    ConnectionTestAppWnd m_app;
    CFrameWnd* m_pPane = nullptr;
    CVantrelConnectionListView* m_pList = nullptr;
};
