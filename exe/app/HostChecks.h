#pragma once
// The main window's checks of a host: that the signed-on user may run a collector, that
// a component's fixes are on the host, that the server code is at the build and release
// this client needs (and the release stamps that follow the host's), and the connection
// list's health tasks. The questions and dialogs of a check go through the main window,
// which forwards its check members here.
#include "CString.h"
#include "Win32Types.h"

#include <QtCore/QString>

#include <set>

class CVantrelAppWnd;
class CVantrelRPC;

class CHostChecks
{
public:
    explicit CHostChecks(CVantrelAppWnd& window) : m_window(window) {}
    CHostChecks(const CHostChecks&) = delete;
    CHostChecks& operator=(const CHostChecks&) = delete;

    // The health tasks (HostChecksHealthTasks.cpp; the task worker, nothing shown): -1 for
    // "Failed", 0 for "Done", the outcome appended to the result; the status tag goes with
    // the connection check's progress, the second tag is not used. The cache battery
    // checks of one host run one at a time.
    int CheckAllPTFs(CString system, CString* result, ULONGLONG statusTag, ULONGLONG second);
    int CheckZGToolsVersion(CString system, CString* result, ULONGLONG statusTag, ULONGLONG second);
    int CheckCacheBattery(CString system, CString* result, BOOL fullReport, ULONGLONG statusTag, ULONGLONG second);
    int CheckZGToolsPTFs(CString system, CString* result, ULONGLONG statusTag, ULONGLONG second);
    // The health tasks' common opening: null with rc -1 when the window or the connection
    // is gone, null with rc 0 without a session, else the session with the system named.
    CVantrelRPC* OpenHealthTask(const CString& system, CString* result, int statusTag, int& rc);

    // Whether the session's user may run the disk (QX), job-wait (VK) or trace (GV)
    // collector; FALSE after the error dialog (user-interface thread), or at once without a session.
    BOOL CheckQXAuthorities(CVantrelRPC* session);
    BOOL CheckVKAuthorities(CVantrelRPC* session);
    BOOL CheckGVAuthorities(CVantrelRPC* session);
    // The component's fixes against the host (quiet: nothing shown, any thread): TRUE when
    // the caller may go on; the result holds the missing fixes, "ERROR" or why nothing was checked.
    BOOL CheckPTFs(CVantrelRPC* session, int type, CString* result, BOOL quiet, CString listName);
    BOOL CheckCollectionPTFs(CVantrelRPC* session);
    // TRUE when the job-wait or trace collector's server library is installed; the status
    // says "Available" or why not.
    BOOL CheckVKServerLibrary(const CString& system, const CString& user, CString* status, CString* second);
    BOOL CheckGVServerLibrary(const CString& system, const CString& user, CString* status, CString* second);
    // The server code of the part (0 trace, 1 job-wait, else base; 11 names the library) is
    // at the required build and the host's release; else FALSE with the message.
    BOOL CheckServerBuild(const CString& system, int kind, CString& message);
    // Rewrites the release in the server libraries' QZKMVRM to the host's: 1 changed, 0
    // nothing to change, -1 no connection or a change failed. Any thread.
    int SyncServerVRMDataAreas(const CString& system, CString& report);

private:
    // collector 0 QX, 1 VK, 2 GV.
    BOOL CheckCollectorAuthorities(CVantrelRPC* session, int collector);
    BOOL CheckServerLibrary(const CString& system, int type, CString* status);

    CVantrelAppWnd& m_window;
    // The systems whose user chose to go on without the web site's PTF lists: asked once per
    // run and system (user-interface thread only: quiet checks ask nothing).
    std::set<QString> m_continuedWithoutLists;
};
