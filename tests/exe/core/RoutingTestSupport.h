#pragma once
// A main application window for the routing tests: registered as the program's main
// window, it handles the frame messages as a frame does and records what it is asked
// to show, on which thread.
#include "AppWndLink.h"
#include "CoreMessages.h"
#include "DataManagerLink.h"

#include "MessageCore.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class TestAppWnd : public CVantrelAppWndLink, public platform::IWindowTarget
{
public:
    struct Shown
    {
        CString text;
        int kind;
        UINT type;
        DWORD thread;
    };

    // A data-viewer frame passes false: only the main window registers as such.
    explicit TestAppWnd(bool mainWindow = true);
    ~TestAppWnd() override;

    HWND GetWindowHandle() const override { return m_hWnd; }
    bool IsFrameReady() const override { return m_bReady && IsValidFrame(); }
    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override;
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    // Pane 0's texts, in order.
    void SetStatusBarText(const CString& text, int pane, BOOL) override
    {
        if (pane == 0)
            m_vecStatusTexts.push_back(text);
    }
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition* definition) override;
    LRESULT HandleWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    void OpenBookmarkCommand(UINT id) override { m_vecBookmarkCommands.push_back(id); }

    // Unregisters the handle; the object stays.
    void Destroy();
    std::vector<Shown> ShownTexts() const;
    std::vector<CVantrelQueryDefinition*> OpenedReports() const;

    bool m_bReady = true;
    std::vector<CString> m_vecStatusTexts;
    // The bookmark commands handed to the frame, in order.
    std::vector<UINT> m_vecBookmarkCommands;
    // The answer ShowMessageBox gives to a question.
    int m_iAnswer = ID_MESSAGE_BAR_YES;

private:
    HWND m_hWnd = nullptr;
    mutable std::mutex m_mutex;
    std::vector<Shown> m_shown;
    std::vector<CVantrelQueryDefinition*> m_reports;
};

class QPushButton;
class QWidget;

// A window of a given kind with an offscreen widget of its own; with an error line it
// records what it shows and asks Yes/No questions with two buttons in the widget.
class RoutedTestWindow : public platform::IWindowTarget, public IVantrelWindow, public IErrorLine
{
public:
    struct Shown
    {
        CString text;
        int kind;
        UINT type;
    };

    RoutedTestWindow(WindowKind kind, bool hasErrorLine, CMainFrameLink* ownerFrame = nullptr,
                     IVantrelWindow* parent = nullptr);
    ~RoutedTestWindow() override;

    HWND GetWindowHandle() const override
    {
        if (!platform::IsMainThread())
            ++m_iForeignHandleReads;
        return m_hWnd;
    }
    WindowKind GetWindowKind() const override { return m_kind; }
    IErrorLine* GetErrorLine() override { return m_bHasErrorLine ? this : nullptr; }
    CMainFrameLink* GetOwnerFrame() override { return m_pOwnerFrame; }
    IVantrelWindow* GetParentWindow() override { return m_pParent; }
    IVantrelWindow* GetTopLevelWindow() override { return m_pTopLevel; }
    CString GetSystemName() override { return m_strSystem; }

    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override;
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    LRESULT HandleWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    void Destroy();
    std::vector<Shown> ShownTexts() const;
    // The buttons of the open question, null while none is asked.
    QPushButton* YesButton() const { return m_pYes; }
    QPushButton* NoButton() const { return m_pNo; }
    QWidget* Widget() const { return m_pWidget; }

    CString m_strSystem;
    IVantrelWindow* m_pTopLevel = nullptr;
    // Touched from a thread other than the user-interface thread.
    std::atomic<int> m_iForeignCalls{0};
    // Handle reads from other threads: a worker's MsgBox reads it once it has found the main window.
    mutable std::atomic<int> m_iForeignHandleReads{0};

private:
    WindowKind m_kind;
    bool m_bHasErrorLine;
    CMainFrameLink* m_pOwnerFrame;
    IVantrelWindow* m_pParent;
    HWND m_hWnd = nullptr;
    QWidget* m_pWidget = nullptr;
    QPushButton* m_pYes = nullptr;
    QPushButton* m_pNo = nullptr;
    mutable std::mutex m_mutex;
    std::vector<Shown> m_shown;
};

// A data manager whose flags the test sets and whose calls it records.
class FakeDataManager : public IDataManagerLink
{
public:
    bool IsValidDataManager() const override { return m_valid; }
    bool IsRunning() const override { return m_running; }
    bool IsCanceling() const override { return m_canceling; }
    bool IsCanceled() const override { return m_canceled; }
    void CancelSQL(BOOL cancel) override { m_cancelCalls.push_back(cancel); }
    void SetCanceled(BOOL canceled) override { m_canceled = canceled; }
    void SetSystem(const CString& system) override { m_system = system; }
    CString GetSystemName() const override { return m_system; }
    void Reset() override { ++m_resets; }

    bool m_valid = true;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_canceling{false};
    std::atomic<bool> m_canceled{false};
    std::vector<BOOL> m_cancelCalls;
    CString m_system;
    int m_resets = 0;
};

// An ad-hoc query over a fake data manager: it records the statements it is given and
// answers a run with the rows the test scripted, read by column name.
class FakeQuery : public IAdHocQuery
{
public:
    using Row = std::map<CString, CString>;

    explicit FakeQuery(int* destroyed = nullptr) : m_destroyed(destroyed) {}
    ~FakeQuery() override
    {
        if (m_destroyed)
            ++*m_destroyed;
    }
    IDataManagerLink* GetDataManager() override { return &m_manager; }
    void SetSQL(const CString& sql) override { m_statements.push_back(sql); }
    BOOL RetrieveAllRecordsIntoCache(int rowLimit, BOOL viaWorker) override
    {
        m_runs.push_back({rowLimit, viaWorker});
        m_current = 0;
        return m_succeeds;
    }
    BOOL IsEOF() override { return m_current >= m_rows.size(); }
    void MoveNextRow() override
    {
        if (m_current < m_rows.size())
            ++m_current;
        if (m_afterRow)
            m_afterRow(m_current);
    }
    BOOL GetFieldValue(const CString& column, CString& value) override
    {
        value.Empty();
        if (m_current >= m_rows.size())
            return FALSE;
        const auto found = m_rows[m_current].find(column);
        if (found == m_rows[m_current].end())
            return FALSE;
        value = found->second;
        return TRUE;
    }
    BOOL GetFieldBytes(const CString& column, QByteArray& bytes) override
    {
        CString value;
        const BOOL found = GetFieldValue(column, value);
        bytes = value.ToUtf8();
        return found;
    }
    void SetMaxFieldBytes(const CString& bytes) override { m_maxFieldBytes = bytes; }
    CString DownloadIFSFile(bool* = nullptr) override { return CString(); }

    struct Run
    {
        int rowLimit;
        BOOL viaWorker;
    };
    FakeDataManager m_manager;
    std::vector<Row> m_rows;
    BOOL m_succeeds = TRUE;
    // Called after each move with the new row number.
    std::function<void(size_t)> m_afterRow;
    std::vector<CString> m_statements;
    std::vector<Run> m_runs;
    CString m_maxFieldBytes;

private:
    size_t m_current = 0;
    int* m_destroyed;
};

// Makes one FakeQuery at a time and keeps it reachable for the test.
class FakeQueryFactory : public IDataManagerFactory
{
public:
    std::unique_ptr<IAdHocQuery> CreateAdHocQuery(const CString&, HWND) override
    {
        auto query = std::make_unique<FakeQuery>();
        if (m_prepare)
            m_prepare(*query);
        m_query = query.get();
        return query;
    }
    void ReleaseWhenIdle(std::unique_ptr<IAdHocQuery> query) override { m_released.push_back(std::move(query)); }

    // Scripts each new query before it is handed out.
    std::function<void(FakeQuery&)> m_prepare;
    FakeQuery* m_query = nullptr;
    std::vector<std::unique_ptr<IAdHocQuery>> m_released;
};
