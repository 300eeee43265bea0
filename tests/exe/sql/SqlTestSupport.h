#pragma once
// A main window and owner windows for the data manager's tests: the main window
// answers the connection gate with the simulated host's user and password, the owner
// windows record what the managers post and send them.
#include "AppWndLink.h"
#include "CopyOptions.h"
#include "IOwnedList.h"
#include "MessageCore.h"
#include "OwnerDataList.h"
#include "SqlMessages.h"

#include <set>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

class SqlTestAppWnd : public CVantrelAppWndLink, public platform::IWindowTarget
{
public:
    SqlTestAppWnd(const CString& user, const CString& password);
    ~SqlTestAppWnd() override;

    HWND GetWindowHandle() const override { return m_hWnd; }
    int ShowMessageBox(HWND, const CString& text, UINT, const CString&, int, int, BOOL) override;
    int SetError(const CString& text, int, int, UINT, BOOL, BOOL) override;
    void SetStatusBarText(const CString&, int, BOOL) override {}
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition*) override { return nullptr; }
    BOOL IsConnectionAvailable(HWND frame, HWND notify, CString system, CString& userId, CString& password,
                               BOOL needPassword, BOOL clearCanceled, int statusTag) override;
    ConnectionInfoPtr GetConnectionInfo(const CString& system) override;
    LRESULT HandleWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    std::vector<CString> Texts() const;
    // The texts the knowledge base was asked to search for.
    BOOL SearchKnowledgeBase(const CString& text) override
    {
        m_vecKnowledgeBaseSearches.push_back(text);
        return TRUE;
    }
    std::vector<CString> m_vecKnowledgeBaseSearches;
    // Answers GetConnectionInfo in place of the host's user while it returns non-null.
    void SetConnectionInfoHook(std::function<ConnectionInfoPtr(const CString&)> hook);
    std::atomic<int> m_iGateCalls{0};
    std::atomic<bool> m_bRefuse{false};

private:
    HWND m_hWnd = nullptr;
    ConnectionInfoPtr m_info;
    mutable std::mutex m_mutex;
    std::vector<CString> m_texts;
    std::function<ConnectionInfoPtr(const CString&)> m_connectionInfoHook;
};

class SqlOwnerWindow : public platform::IWindowTarget, public IVantrelWindow
{
public:
    explicit SqlOwnerWindow(WindowKind kind = WindowKind::Other);
    ~SqlOwnerWindow() override;

    HWND GetWindowHandle() const override { return m_hWnd; }
    WindowKind GetWindowKind() const override { return m_kind; }
    LRESULT HandleWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    // Finished messages (32914) received so far, with their lParam.
    std::vector<LPARAM> Finished() const;
    std::vector<CSQLErrorRecord> ErrorPositions() const;
    int Count(UINT message) const;
    // Pumps until the count of finished messages reaches n or the time is up.
    bool WaitForFinished(size_t n, int milliseconds);
    // Runs on the window's thread for each message the window receives, after it is noted.
    std::function<void(UINT)> m_onMessage;

private:
    HWND m_hWnd = nullptr;
    WindowKind m_kind;
    mutable std::mutex m_mutex;
    std::vector<LPARAM> m_finished;
    std::vector<CSQLErrorRecord> m_positions;
    std::vector<UINT> m_messages;
};

// An owner-data list as the manager sees it: its rows, its selection, its copy
// options and the results of finds.
class FakeOwnerList : public SqlOwnerWindow, public IOwnerDataList, public IOwnedList
{
public:
    FakeOwnerList() : SqlOwnerWindow(WindowKind::VirtualListCtrl) {}

    // IOwnerDataList
    void SelectAll() override;
    void SelectCachedRows() override;
    int GetNextSelected(int after) const override;
    int GetSelectedCount() const override { return static_cast<int>(m_setSelected.size()); }
    int GetFirstVisibleColumn() const override { return m_iFirstVisible; }
    int GetLastVisibleColumn() const override { return m_iLastVisible; }
    const CCopyOptions* GetCopyOptions() const override { return m_bHasOptions ? &m_options : nullptr; }
    std::vector<std::pair<int, int>>& GetFindResults() override { return m_vecFound; }
    int& GetCurrentFindResult() override { return m_iCurrent; }
    void ShowFindResult(int index) override { m_vecShown.push_back(index); }

    // IOwnedList
    void SetItemCount(int count) override { m_iItemCount = count; }
    void Refresh() override {}
    void ShowFindResult(int, int) override {}
    void ClearFind() override {}

    void Select(int first, int last);

    int m_iItemCount = 0;
    // The rows of the list's current cache window.
    int m_iCacheFirst = 0;
    int m_iCacheLast = -1;
    std::set<int> m_setSelected;
    int m_iFirstVisible = 0;
    int m_iLastVisible = 0;
    bool m_bHasOptions = false;
    CCopyOptions m_options;
    std::vector<std::pair<int, int>> m_vecFound;
    int m_iCurrent = -1;
    std::vector<int> m_vecShown;
};

// Pumps the user-interface thread for the time given.
void PumpFor(int milliseconds);
