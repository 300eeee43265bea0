#include "FolderRequests.h"

#include "AppLog.h"
#include "Clock.h"
#include "ComponentTypes.h"
#include "HostNames.h"
#include "HostObjectLists.h"
#include "KBDocumentText.h"
#include "KBHtmlText.h"
#include "KBStatement.h"
#include "KBViewInfo.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "RequestsIds.h"
#include "VantrelHTMLDlg.h"
#include "VantrelPreferences.h"
#include "VantrelRequestDocDlg.h"
#include "VantrelRequestUserDlg.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <iterator>
#include <memory>

IMPLEMENT_DYNAMIC(CFolderRequests, CFolderRoot)
IMPLEMENT_DYNAMIC(CFolderRequestsView, CFolderStats)
IMPLEMENT_DYNAMIC(CFolderRequestsUsers, CFolderKBUsers)
IMPLEMENT_DYNAMIC(CFolderRequestsUser, CFolderKBUser)
IMPLEMENT_DYNAMIC(CFolderRequestsDoc, CFolderCollection)

namespace
{
// The root's views in their order of children.
constexpr int kViewOrder[] = {0, 1, 2, 3, 4, 7, 5, 6, 8, 9, 10, 11};
constexpr const char* kHostDirectory = "/QKVD/UserData/Vantrel/notes/v_dir/kelvreqs/";

std::shared_ptr<FolderFieldList> RequestFields()
{
    static const HostListColumn columns[] = {
        {"BUILD", "Build", false},
        {"MODIFIEDDATE", "Modified Date", false},
        {"STATUS", "Status", false},
        {"REQUESTOR", "Requestor", false},
        {"ASSIGNEDTO", "Assigned to", false},
        {"TYPE", "Request Type", false},
        {"PRIORITY", "Priority", false},
        {"COMPONENT", "Component", false},
        {"SCOPE", "Scope", false},
        {"CREATIONDATE", "Creation Date", false},
        {"DOCID", "Doc ID", false},
    };
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
    return fields;
}

CString Filter(const char* preference)
{
    CString value = CVantrelPreferences::GetString(preference, "");
    value.Trim();
    return value == "*ALL" ? CString() : value;
}
} // namespace

CFolderRequests::CFolderRequests(CFolder* parent, const CString& name)
    : CFolderRoot(parent, name, RequestsIds::kComponentType)
{
    SetFolderType(RequestsIds::kRootType);
}

UINT CFolderRequests::GetMenuId()
{
    return RequestsIds::kRootMenu;
}

int CFolderRequests::GetImageIndex() const
{
    return RequestsIds::kRootIcon;
}

BOOL CFolderRequests::BuildList()
{
    for (int view : kViewOrder)
        AddChild(new CFolderRequestsView(this, view), -1);
    AddChild(new CFolderRequestsUsers(this), -1);
    return AddStandardChildren();
}

bool CFolderRequests::CreateUser()
{
    return CVantrelRequestUserDlg::RunFor(*this, CString(), CVantrelRequestUserDlg::kModeAdd,
                                          "CFolderRequests::CreateUser");
}

void CFolderRequests::OpenNewRequest(CFolder& on, const char* logName)
{
    CKBDocInfo info;
    info.SetNumber(0, RequestsIds::kComponentType);
    info.SetField(12, on.m_strSystem);
    info.SetField(13, on.m_strSystem);
    VANTREL_LOG("CVantrelDlg::DoModeless", LOG_DEBUG, logName);
    CWnd* owner = on.GetOwnerWindow() ? CWnd::FromHandle(on.GetOwnerWindow()->GetWindowHandle()) : nullptr;
    // On its own: a list refresh after a queued command must not end it.
    ShowKBDialogOnItsOwn(new CVantrelRequestDocDlg(&info, CVantrelHTMLDlg::kModeNew, owner, "New"));
}

void CFolderRequests::CreateRequest()
{
    OpenNewRequest(*this, "CFolderRequests::CreateRequest");
}

CFolderRequestsView::CFolderRequestsView(CFolder* parent, int viewNumber)
    : CFolderStats(parent, CString()), m_iViewNumber(viewNumber)
{
    m_iFolderType = RequestsIds::kViewType;
    m_strListAction = "List requests in database QUSRSYS/QAZKMREQS";
    m_strDescriptionFilter = Filter("CFolderRQView_Filter");
    m_strDocumentFilter = Filter("CFolderRQView_Col").MakeUpper();
    SetValue(0, NameWithFilters(viewNumber == 0 ? CString("All Documents") : StatusOf(viewNumber),
                                m_strDescriptionFilter, m_strDocumentFilter));
    SetDefaultSort(*this, "MODIFIEDDATE", false);
    InitFieldDefinitions();
}

CString CFolderRequestsView::StatusOf(int viewNumber)
{
    return viewNumber > 0 && viewNumber < static_cast<int>(std::size(RequestsIds::kStatuses)) ? CString(RequestsIds::kStatuses[viewNumber])
                                                                                 : CString();
}

void CFolderRequestsView::CreateRequest()
{
    CFolderRequests::OpenNewRequest(*this, "CFolderRequestsView::CreateRequest");
}

UINT CFolderRequestsView::GetMenuId()
{
    return RequestsIds::kViewMenu;
}

int CFolderRequestsView::GetImageIndex() const
{
    return RequestsIds::kViewIcon;
}

FolderFieldList* CFolderRequestsView::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = RequestFields();
    return m_pFieldDefs.get();
}

CString CFolderRequestsView::Statement(const CString& orderBy) const
{
    CString sql = "SELECT * FROM QUSRSYS/QAZKMREQS WHERE 1=1 ";
    if (m_iViewNumber != 0)
        sql += "AND STATUS = " + SqlLiteral(StatusOf(m_iViewNumber)) + " ";
    if (!m_strDescriptionFilter.IsEmpty())
        sql += "AND (DESC LIKE " + ContainsPattern(m_strDescriptionFilter) + " OR DETAILDESC LIKE " +
               ContainsPattern(m_strDescriptionFilter) + ") ";
    if (!m_strDocumentFilter.IsEmpty())
        sql += "AND DOCID = " + SqlLiteral(m_strDocumentFilter) + " ";
    return sql + "ORDER BY " + orderBy;
}

BOOL CFolderRequestsView::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    m_strDocumentFilter = Filter("CFolderRQView_Col").MakeUpper();
    const ULONGLONG started = GetTickCount64();
    if (!RunPagedList(*this, *manager, Statement(GetOrderBy()), RequestsIds::kFirstBlock))
        return FALSE;
    LogListTook(*manager, m_strListAction, started, "CFolderRequestsView::BuildList");
    return TRUE;
}

int CFolderRequestsView::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            CString name = row.Text("DESC");
            // A row without a description gets no child.
            if (name.Trim().IsEmpty())
                return RowStep::Next;
            DecodeHTMLText(name);
            name.Trim();
            auto* request = new CFolderRequestsDoc(this, name);
            FillValuesFrom(row.manager, request);
            return AddChild(request, row) ? RowStep::Next : RowStep::Refused;
        });
}

CString CFolderRequestsView::GetViewInfo(CString& title)
{
    return KBListViewInfo(*this, RequestsIds::kComponentType, RequestsIds::kComponentCode, RequestsIds::kViewType,
                          m_iViewNumber, title);
}

CFolderRequestsUsers::CFolderRequestsUsers(CFolder* parent) : CFolderKBUsers(parent)
{
    m_iFolderType = RequestsIds::kUsersType;
}

int CFolderRequestsUsers::GetImageIndex() const
{
    return RequestsIds::kUsersIcon;
}

CFolderRequestsUser::CFolderRequestsUser(CFolder* parent, const CString& userName) : CFolderKBUser(parent, userName)
{
    SetFolderType(RequestsIds::kUserType);
}

int CFolderRequestsUser::GetImageIndex() const
{
    return RequestsIds::kUserIcon;
}

CFolderRequestsDoc::CFolderRequestsDoc(CFolder* parent, const CString& name)
    : CFolderCollection(parent, CString(), name)
{
    SetFolderType(RequestsIds::kRequestType);
    SetValue(0, name);
}

UINT CFolderRequestsDoc::GetMenuId()
{
    return RequestsIds::kRequestMenu;
}

int CFolderRequestsDoc::GetImageIndex() const
{
    return RequestsIds::kRequestIcon;
}

int CFolderRequestsDoc::DisplayProperties(IVantrelWindow* window)
{
    CWnd* owner = window ? CWnd::FromHandle(window->GetWindowHandle()) : nullptr;
    CKBDocInfo info = FillRequestDocInfo(*this);
    // The listed description, for a request whose document names none.
    info.SetField(10, GetValue(0).Trim());
    VANTREL_LOG("CVantrelDlg::DoModeless", LOG_DEBUG, "CFolderRequestsDoc::DisplayProperties");
    ShowKBDialogOnItsOwn(new CVantrelRequestDocDlg(&info, CVantrelHTMLDlg::kModeExisting, owner, "New"));
    return 0;
}

bool CFolderRequestsDoc::Duplicate()
{
    CKBDocInfo info = FillRequestDocInfo(*this);
    info.SetField(10, GetValue(0).Trim());
    CWnd* owner = GetOwnerWindow() ? CWnd::FromHandle(GetOwnerWindow()->GetWindowHandle()) : nullptr;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderRequestsDoc::Duplicate");
    CVantrelRequestDocDlg dialog(&info, CVantrelHTMLDlg::kModeDuplicate, owner, "New");
    dialog.DoModal();
    return true;
}

CString CFolderRequestsDoc::LocalDirectory()
{
    return CVantrelHTMLDlg::LocalPath(GetKnowledgeBasePath() + "\\notes\\v_dir\\kelvreqs");
}

int CFolderRequestsDoc::Delete()
{
    const CString id = GetValueByName("DOCID").Trim();
    if (id.IsEmpty())
        return FALSE;
    // Only a document id names a file: any other text would reach a path and a command.
    if (KBDocumentText::IsDocumentId(id))
    {
        const CString cache = LocalDirectory();
        for (const char* extension : {".html", ".pdf"})
            QFile::remove((cache + "/" + id + extension).Q());
        QDir((cache + "/0/" + id).Q()).removeRecursively();
        CRemoteCommand::AddCommand(m_strSystem, "QSH CMD('rm -r " + CString(kHostDirectory) + id + ".html')",
                                   "Files removed from IFS");
        CRemoteCommand::AddCommand(m_strSystem, "QSH CMD('rm -r " + CString(kHostDirectory) + "0/" + id + "/')",
                                   "Files removed from IFS");
    }
    CRemoteDBCommand::AddCommand(m_strSystem, "DELETE FROM QUSRSYS/QAZKMREQS WHERE DOCID = " + SqlLiteral(id),
                                 "Document deleted", 0, FALSE);
    return TRUE;
}

CString CFolderRequestsDoc::GetViewInfo(CString& title)
{
    return KBRowViewInfo(*this, RequestsIds::kComponentType, RequestsIds::kComponentCode, title);
}

CKBDocInfo FillRequestDocInfo(CFolder& row)
{
    CKBDocInfo info;
    info.SetNumber(0, RequestsIds::kComponentType);
    info.SetField(12, row.m_strSystem);
    info.SetField(13, row.m_strSystem);
    for (const auto& [field, column] :
         {std::pair{1, "DOCID"}, {9, "URL"}, {2, "TYPE"}, {4, "REQUESTOR"}, {5, "INTERESTEDPARTIES"}, {6, "ASSIGNEDTO"},
          {7, "MODIFIEDDATE"}, {8, "CREATIONDATE"}, {24, "BUILD"}, {25, "PRIORITY"}, {26, "STATUS"}, {27, "SCOPE"}})
        info.SetField(field, row.GetValueByName(column).Trim());
    return info;
}
