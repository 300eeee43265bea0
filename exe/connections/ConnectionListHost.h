#pragma once
// What the connection list asks of the main window beyond its connection services: the
// current system, its panes and dialogs. The main window registers itself once it has
// them; until then every answer is "not available".
#include "ConnectionInfo.h"
#include "Win32Types.h"

// The main window's panes the connection list opens for a system.
enum class SystemPaneKind
{
    Locks,
    ObjectLocks,
    UserProfileLocks,
    Objects,
    IFS,
    ActiveJobs,
    Users,
    Tables,
    Graphs,
    Filters,
    OutputQueues,
    SpoolFiles,
    Links,
    Indexes, // the indexes of m_strLibrary/m_strObject
    Object   // the objects pane on the one object m_strLibrary/m_strObject of m_strType
};
struct SystemPaneRequest
{
    SystemPaneKind m_kind = SystemPaneKind::Objects;
    CString m_strSystem;
    CString m_strLibrary;
    CString m_strObject;
    CString m_strType;
    CString m_strMember; // object locks: the member, empty for the whole object
    CString m_strFilter; // table filter, job name
    CString m_strStatus; // job status
    CString m_strExtra;  // extra SQL condition
    BOOL m_bRefresh = FALSE;
};

class IConnectionListHost
{
public:
    virtual ~IConnectionListHost() = default;
    // The system becomes the main window's current system; FALSE while it has no selection.
    virtual BOOL SelectCurrentSystem(const CString& /*system*/) { return FALSE; }
    // The connection list view is going; the window forgets it.
    virtual void ForgetConnectionListView(HWND /*list*/) {}
    // The components dialog of the system; FALSE while the window has none.
    virtual BOOL OpenConnectionDlg(const CString& /*system*/) { return FALSE; }
    // The system panes refill their system lists.
    virtual void RefreshSystemPanes() {}
    // The change-password dialog for the system and user; FALSE while the window has none.
    virtual BOOL ChangePassword(const CString& /*system*/, const CString& /*user*/) { return FALSE; }
    // A pane of the main window for its current system, with its filters; FALSE while
    // the window has none.
    virtual BOOL OpenSystemPane(const SystemPaneRequest& /*request*/) { return FALSE; }
    virtual BOOL IsSystemPaneVisible(SystemPaneKind /*pane*/) const { return FALSE; }
    // A host explorer window (component type 11) for the system and its alias.
    virtual BOOL OpenHostExplorer(const CString& /*system*/, const CString& /*alias*/) { return FALSE; }
    // The SSH connection record of the system (its user signs PuTTY on); null while
    // there is none.
    virtual ConnectionInfoPtr IsSSHConnectionAvailable(const CString& /*system*/) { return nullptr; }
    // The window's active explorer list becomes the list (null: none).
    virtual void SetActiveListView(HWND /*list*/) {}
    // PuTTY's folder when it is installed and enabled for use; "" otherwise.
    virtual CString GetPuttyFolder() const { return CString(); }
    // Ping in a window of its own for the system; FALSE when it cannot be started.
    virtual BOOL PingInWindow(const CString& /*system*/) { return FALSE; }
    // Pings the system once and stores the address it answered from (own: the program's own
    // connection key); TRUE with a report line when one was found.
    virtual BOOL RefreshAddress(const CString& /*system*/, CString& /*report*/, BOOL /*own*/) { return FALSE; }
    // Tries every transfer method on the system (partition: its own connection settings) and
    // appends the results to the report; 70000 and above when the test was refused.
    virtual int TestTransferMethods(const CString& /*system*/, BOOL /*quiet*/, CString& /*report*/,
                                    BOOL /*partition*/)
    {
        return -1;
    }
};

// Null forgets the registered host.
void SetConnectionListHost(IConnectionListHost* host);
// The registered host, else one that answers "not available". User-interface thread.
IConnectionListHost& GetConnectionListHost();
