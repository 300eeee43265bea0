#include "VantrelRCStatusListView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CommandStatusText.h"
#include "ConnectionsIds.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "IFSFiles.h"
#include "JobHelpers.h"
#include "ListFormats.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace
{
constexpr const char* kBatchStarted = "Batch transfer process started (see";
constexpr const char* kFtpCommand = "FTPFILE";
constexpr int kUploadLogBytes = 512000;

CString UploadToolName()
{
    return CommandStatusText::kUploadToolJob;
}
} // namespace

std::vector<CVantrelRCStatusListView::LogEntry> CVantrelRCStatusListView::LogEntriesFor(const CString& status,
                                                                                        const CString& command)
{
    if (status.Find(kBatchStarted) >= 0)
        return {{ID_QUEUE_VIEW_LOG, "View logfile"}};
    if (command.Find(kFtpCommand) >= 0)
        return {{ID_QUEUE_VIEW_FTPLOG, "Open QZKMGUI/FTPLOG"}};
    if (status.Find(UploadToolName()) >= 0)
        return {{ID_QUEUE_VIEW_UPLOAD_JOB_LOG, "View " + UploadToolName() + " job log"},
                {ID_QUEUE_VIEW_LOG, "View " + UploadToolName() + " logfile"}};
    return {};
}

CString CVantrelRCStatusListView::ExistingLocalFile(const CString& path)
{
    if (path.IsEmpty())
        return CString();
    std::error_code error;
    // Follows links: a dangling one is no file; folders and devices are no regular files.
    if (!std::filesystem::is_regular_file(std::filesystem::path(path.Q().toStdString()), error) || error)
        return CString();
    return path;
}

void CVantrelRCStatusListView::OnViewFTPLOG()
{
    Guarded("OnViewFTPLOG",
            [this]
            {
                const int row = FirstSelectedRow();
                CVantrelAppWndLink* appWnd = GetAppWnd();
                if (row < 0 || !appWnd)
                    return;
                const CString system = Cell(row, kSystem);
                if (system.IsEmpty() || !appWnd->GetConnectionInfo(system))
                    return;
                auto definition = std::make_unique<CVantrelQueryDefinition>(system, "QZKMGUI", "FTPLOG", "FTPLOG");
                definition->SetSQL("SELECT * FROM QZKMGUI/FTPLOG");
                CMainFrameLink* frame = appWnd->GetDataViewerForReport(CVirtualList::GetSystemName(), 0, CString(),
                                                                       CString(), CString(), 0);
                if (!frame)
                {
                    SetError("Unable to create report because a Data Viewer window could not be created", 0);
                    return;
                }
                if (PostOpenReportWindow(frame->GetWindowHandle(), GetSafeHwnd(), definition.get()))
                    definition.release(); // the frame has it now
            });
}

void CVantrelRCStatusListView::OnViewFTPLOG2()
{
    Guarded("OnViewFTPLOG2",
            [this]
            {
                const int row = FirstSelectedRow();
                CVantrelAppWndLink* appWnd = GetAppWnd();
                if (row < 0 || !appWnd)
                    return;
                const CString system = Cell(row, kSystem);
                const CString command = Cell(row, kCommand);
                const int userDataAt = command.Find("USRDTA(");
                const int remoteAt = command.Find("RMTSYS(");
                const int userDataEnd = userDataAt >= 0 ? command.Find(')', userDataAt) : -1;
                const int remoteEnd = remoteAt >= 0 ? command.Find(')', remoteAt) : -1;
                if (userDataEnd < 0 || remoteEnd < 0)
                {
                    MsgBox(this, "Unable to locate spool file.", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
                    return;
                }
                const CString userData = command.Mid(userDataAt + 7, userDataEnd - userDataAt - 7);
                // The name inside the quotes of RMTSYS('name').
                const int nameAt = remoteAt + 8;
                const CString remote = command.Mid(nameAt, std::max(0, remoteEnd - 1 - nameAt));
                if (remote.IsEmpty() || !appWnd->GetConnectionInfo(remote))
                    return;
                CString error;
                CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, this, error, 0);
                if (!session)
                    return;
                CString job;
                int number = -1;
                UserSpaceList list;
                if (ListSpooledFiles_QUSLSPL(session, list, "SPLF0300", "*CURRENT", "*ALL", "*STD", userData))
                {
                    const BOOL read =
                        ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                                          [&](const BYTE* text, const BYTE* raw)
                                          {
                                              job = ReadFixedText(text, 0, 26);
                                              number = ReadInt(raw, hostfmt::SPLF0300::FileNumber);
                                              return true;
                                          });
                    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
                    if (!read)
                        return;
                }
                appWnd->OpenSpooledFileView(this, remote, "QPJOBLOG", job, number);
            });
}

void CVantrelRCStatusListView::OnViewLog()
{
    Guarded("OnViewLog",
            [this]
            {
                const int row = FirstSelectedRow();
                if (row < 0)
                    return;
                const CString system = Cell(row, kSystem);
                const CString status = Cell(row, kStatus);
                const CString hostLog = CommandStatusText::UploadToolLogPath(status);
                if (!hostLog.IsEmpty())
                {
                    const CString text = ReadHostFileViaSQL(this, system, hostLog);
                    if (text.IsEmpty())
                        return;
                    WriteAndOpenInEditor(GetTempDir() + "/" + UploadToolName() + "Log.txt", text.Left(kUploadLogBytes));
                    return;
                }
                const CString path = ExistingLocalFile(CommandStatusText::SeePath(status));
                if (!path.IsEmpty())
                    OpenInEditor(path);
                else if (status.Find("(see ") >= 0)
                    VANTREL_LOG("No local file " + CommandStatusText::SeePath(status), LOG_DEBUG,
                                "CVantrelRCStatusListView::OnViewLog");
            });
}

void CVantrelRCStatusListView::OnViewUploadToolJobLog()
{
    Guarded("OnViewUploadToolJobLog",
            [this]
            {
                const int row = FirstSelectedRow();
                if (row < 0)
                    return;
                const CString system = Cell(row, kSystem);
                const CString status = Cell(row, kStatus);
                CString name;
                CString user;
                CString number;
                if (system.IsEmpty() || !CommandStatusText::UploadToolJob(status, name, user, number))
                    return;
                CString error;
                CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, this, error, 0);
                if (session)
                    DisplayJobLogOfJob(session, this, name, user, number, "QPJOBLOG");
            });
}
