// What displaying a host object opens: a report over the host's SQL service for its kind, a
// file's data, the save-file contents dialog, else the object properties sheet.
#include "FolderBaseObject.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "FolderLinks.h"
#include "MessageRouting.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <memory>

namespace
{
constexpr int kUserSpaceType = 758;
constexpr int kDataQueueType = 757;
constexpr int kUserIndexType = 759;
constexpr int kMessageFileType = 771;
constexpr int kMessageQueueType = 772;
constexpr int kExplorerComponentType = 11;
} // namespace

int CFolderBaseObject::Display()
{
    switch (m_iFolderType)
    {
    case kDataAreaType:
        ViewDataArea();
        return 0;
    case kDataQueueType:
        ViewDataQueue();
        return 0;
    case kUserSpaceType:
        ViewUserSpace();
        return 0;
    case kUserIndexType:
        ViewUserIndex();
        return 0;
    case kMessageFileType:
        ViewMessageFile();
        return 0;
    case kMessageQueueType:
        ViewMessageQueue();
        return 0;
    case kSaveFileType:
    {
        VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderBaseObject::Display");
        if (auto dialog = SaveFileContentsDialogLink().Get())
            dialog(GetSystem(), m_strLibrary, m_strObjectName, CString(), GetOwnerWindow());
        return 0;
    }
    default:
        break;
    }
    if (m_strObjectType == "*AUTL")
    {
        OpenObjectReport("SELECT * FROM QSYS2/AUTHORIZATION_LIST_INFO where AUTHORIZATION_LIST = " +
                             SqlLiteral(m_strObjectName) + " ",
                         "Authorization list info for " + m_strObjectName, 720);
        return 0;
    }
    if (m_strObjectType == "*JRNRCV")
    {
        ViewJournalReceiver();
        return 0;
    }
    // Only a file has data: a program beside a file of its name can carry the file's attribute
    // from the object list's join.
    FillMemberCount();
    const bool isFile = m_strObjectType == "*FILE";
    const bool oneMember =
        m_strAttribute == "PF" && TextToInt(m_strMemberCount) == 1 && !m_strMemberCount.Trim().IsEmpty();
    if (isFile && (oneMember || m_strAttribute == "ALIAS" || m_strAttribute == "VIEW" || m_strAttribute == "TABLE"))
    {
        OpenObjectReport("SELECT * FROM " + m_strLibrary + "/" + m_strObjectName,
                         m_strLibrary + "/" + m_strObjectName + " " + m_strDescription, 720);
        return 0;
    }
    DisplayProperties(GetOwnerWindow());
    return 0;
}

void CFolderBaseObject::ViewDataArea()
{
    CString sql = "SELECT * FROM TABLE(QSYS2/DATA_AREA_INFO(DATA_AREA_NAME => " + SqlLiteral(m_strObjectName) +
                  ", DATA_AREA_LIBRARY => " + SqlLiteral(m_strLibrary) + ")) ";
    sql.MakeUpper();
    OpenObjectReport(sql, "Data area info for " + m_strObjectName, 730);
}

void CFolderBaseObject::ViewDataQueue()
{
    CString sql = "SELECT * FROM TABLE(QSYS2/DATA_QUEUE_ENTRIES(DATA_QUEUE => " + SqlLiteral(m_strObjectName) +
                  ", DATA_QUEUE_LIBRARY => " + SqlLiteral(m_strLibrary) + ")) ";
    sql.MakeUpper();
    OpenObjectReport(sql, "Data queue entries for " + m_strObjectName, 730);
}

void CFolderBaseObject::ViewUserSpace()
{
    OpenObjectReport("SELECT * FROM TABLE(QSYS2/USER_SPACE(" + SqlLiteral(m_strObjectName) + ", " +
                         SqlLiteral(m_strLibrary) + ")) X ",
                     "User space contents for " + m_strLibrary + "/" + m_strObjectName, 730);
}

void CFolderBaseObject::ViewUserIndex()
{
    OpenObjectReport("SELECT * FROM TABLE(QSYS2/USER_INDEX_ENTRIES(" + SqlLiteral(m_strObjectName) + ", " +
                         SqlLiteral(m_strLibrary) + ")) X ORDER BY ORDINAL_POSITION",
                     "User index contents for " + m_strLibrary + "/" + m_strObjectName, 730);
}

void CFolderBaseObject::ViewMessageFile()
{
    OpenObjectReport("SELECT MESSAGE_ID, MESSAGE_TEXT, MESSAGE_SECOND_LEVEL_TEXT, SEVERITY FROM "
                     "QSYS2/MESSAGE_FILE_DATA WHERE MESSAGE_FILE_LIBRARY = " +
                         SqlLiteral(m_strLibrary) + " AND MESSAGE_FILE = " + SqlLiteral(m_strObjectName) +
                         " ORDER BY MESSAGE_ID",
                     "Message file contents for " + m_strLibrary + "/" + m_strObjectName, 730);
}

void CFolderBaseObject::ViewMessageQueue()
{
    OpenObjectReport("SELECT MESSAGE_ID, MESSAGE_TEXT, MESSAGE_TIMESTAMP FROM TABLE(QSYS2/MESSAGE_QUEUE_INFO(" +
                         SqlLiteral(m_strLibrary) + ", " + SqlLiteral(m_strObjectName) +
                         ")) X ORDER BY MESSAGE_TIMESTAMP DESC",
                     "Message queue contents for " + m_strLibrary + "/" + m_strObjectName, 720);
}

void CFolderBaseObject::ViewJournalReceiver()
{
    CString sql =
        "SELECT * FROM QSYS2/JOURNAL_RECEIVER_INFO where JOURNAL_RECEIVER_NAME = " + SqlLiteral(m_strObjectName) +
        " and JOURNAL_RECEIVER_LIBRARY = " + SqlLiteral(m_strLibrary) + " ";
    sql.MakeUpper();
    OpenObjectReport(sql, "Journal receiver info for " + m_strObjectName, 730);
}

void CFolderBaseObject::OpenObjectReport(const CString& sql, const CString& title, int lowestRelease)
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return;
    CString user;
    CString password;
    if (!app->CheckConnectionForWindow(app, GetSystem(), user, password, FALSE, FALSE, -1))
        return;
    const CString release = GetServerVRM();
    if (TextToInt(release) < lowestRelease)
    {
        MsgBox(GetOwnerWindow(), "This function is not available at release " + release, 0,
               "Function not available at this release");
        return;
    }
    auto definition = std::make_unique<CVantrelQueryDefinition>(GetSystem(), CString(), CString(), CString());
    definition->SetSQL(sql);
    definition->SetReportDesc(title);
    definition->SetParameterizedTitle(title);
    CMainFrameLink* frame =
        app->GetDataViewerForReport(GetSystem(), -1, CString(), GetSystem(), CString(), kExplorerComponentType);
    // The frame takes over the definition once the post is queued.
    if (!frame || !PostOpenReportWindow(frame->GetWindowHandle(), app->GetWindowHandle(), definition.get()))
    {
        SetMessage("Unable to create report because a Data Viewer window could not be created", 0);
        return;
    }
    definition.release();
}
