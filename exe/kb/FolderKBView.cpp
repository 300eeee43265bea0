#include "FolderKBView.h"

#include "AppLog.h"
#include "Clock.h"
#include "ComponentTypes.h"
#include "FolderKB.h"
#include "FolderCollection.h"
#include "FolderKBDoc.h"
#include "VantrelKBAddFoldersDlg.h"
#include "HostObjectLists.h"
#include "KBCaches.h"
#include "KBFolderIds.h"
#include "KBHtmlText.h"
#include "KBStatement.h"
#include "KBViewInfo.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "RemoteDBCommand.h"
#include "VantrelPreferences.h"

#include <memory>
#include <utility>

IMPLEMENT_DYNAMIC(CFolderKBView, CFolderStats)

namespace
{
std::shared_ptr<FolderFieldList> DocumentFields()
{
    static const HostListColumn columns[] = {
        {"TYPE", "Folder", false},
        {"REQUESTOR", "Owner", false},
        {"INTERESTEDPARTIES", "Parties", false},
        {"MODIFIEDDATE", "Modified Date", false},
        {"CREATIONDATE", "Creation Date", false},
        {"DOCID", "Doc ID", false},
        {"URL", "URL", false},
        {"LIBDESC", "Library description", false},
        {"SYS", "System", false},
        {"LIB", "Library", false},
        {"COL", "Collection", false},
        {"PROBDESC", "Situation problem", false},
    };
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
    return fields;
}

bool IsJobWaitFolder(const CString& name)
{
    return name == "Vorsker" || name == CKBCaches::kSituationsFolder;
}
} // namespace

CFolderKBView::CFolderKBView(CFolder* parent, int viewKind, const CString& folderName,
                             const CString& folderDescription)
    : CFolderStats(parent, CString()), m_iViewKind(viewKind), m_strFolderName(folderName),
      m_strFolderDescription(folderDescription)
{
    m_iFolderType = KBFolderIds::kViewType;
    m_strListAction = "List documents";
    m_strDescriptionFilter = CVantrelPreferences::GetString("CFolderKBView_Filter", "");
    m_strDocumentFilter = CVantrelPreferences::GetString("CFolderKBView_Col", "").Trim().MakeUpper();
    SetValue(1, folderDescription);
    ShowFilters();
    SetDefaultSort(*this, "MODIFIEDDATE", false);
    InitFieldDefinitions();
}

void CFolderKBView::ShowFilters()
{
    SetValue(0, NameWithFilters(m_strFolderName, m_strDescriptionFilter, m_strDocumentFilter));
}

UINT CFolderKBView::GetMenuId()
{
    return KBFolderIds::kViewMenu;
}

FolderFieldList* CFolderKBView::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = DocumentFields();
    return m_pFieldDefs.get();
}

CString CFolderKBView::Statement(const CString& orderBy) const
{
    CString sql = IsJobWaitFolder(m_strFolderName)
                      ? "SELECT A.*, LIBDESC, SYS, LIB, COL, PROBDESC FROM QUSRSYS/QAZKMKB1 A INNER JOIN "
                        "QUSRSYS/QAZKMKBVK B ON A.DOCID = B.DOCID "
                      : "SELECT * FROM QUSRSYS/QAZKMKB1 ";
    sql += "\tWHERE 1=1 ";
    if (m_iViewKind == kOneFolder)
        sql += "AND TYPE = " + SqlLiteral(m_strFolderName) + " ";
    if (!m_strDescriptionFilter.IsEmpty() && m_strDescriptionFilter != "*ALL")
        sql += "AND (DESC LIKE " + ContainsPattern(m_strDescriptionFilter) + " OR DETAILDESC LIKE " +
               ContainsPattern(m_strDescriptionFilter) + ") ";
    if (!m_strDocumentFilter.IsEmpty())
        sql += "AND DOCID = " + SqlLiteral(m_strDocumentFilter) + " ";
    return sql + "ORDER BY " + orderBy;
}

BOOL CFolderKBView::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    m_strDocumentFilter = CVantrelPreferences::GetString("CFolderKBView_Col", "").Trim().MakeUpper();
    const ULONGLONG started = GetTickCount64();
    if (!RunPagedList(*this, *manager, Statement(GetOrderBy()), KBFolderIds::kFirstBlock))
        return FALSE;
    LogListTook(*manager, "Documents", started, "CFolderKBView::BuildList");
    return TRUE;
}

int CFolderKBView::LoadNewRows()
{
    // Every document of the window asks the same host release: read once.
    const CCollectionListRelease release(*this);
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            // Read in place: the row's values are copied into the document below.
            const QStringView id = row.View("DOCID");
            if (id.isEmpty() && row.View("URL").isEmpty())
                return RowStep::EndOfWindow;
            CString name = DecodedHTMLText(row.View("DESC"));
            name.Trim();
            if (name.IsEmpty())
                name = CString(id.toString());
            auto* document = new CFolderKBDoc(this, std::move(name));
            FillValuesFrom(row.manager, document);
            return AddChild(document, row) ? RowStep::Next : RowStep::Refused;
        });
}

CString CFolderKBView::GetViewInfo(CString& title)
{
    return KBListViewInfo(*this, KBFolderIds::kComponentType, KBFolderIds::kComponentCode, KBFolderIds::kViewType,
                          m_iViewKind, title);
}

int CFolderKBView::Delete()
{
    CRemoteDBCommand::AddCommand(m_strSystem,
                                 "DELETE FROM QUSRSYS/QAZKMKBFLD WHERE FOLDER = " + SqlLiteral(m_strFolderName) +
                                     " AND FOLDERDESC = " + SqlLiteral(m_strFolderDescription),
                                 "Folder deleted.  Any remaining documents will remain under All Documents.", 0, FALSE);
    DropKBFolderCache(m_strSystem);
    CRemoteDBCommand::StartThread();
    return 1;
}

void CFolderKBView::CreateDoc()
{
    CFolderKB::OpenNewDocument(*this, m_strFolderName, "CFolderKBView::CreateDoc");
}

bool CFolderKBView::Edit()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderKBView::Edit");
    CWnd* owner = GetOwnerWindow() ? CWnd::FromHandle(GetOwnerWindow()->GetWindowHandle()) : nullptr;
    CVantrelKBAddFoldersDlg dialog(m_strSystem, m_strFolderName, m_strFolderDescription,
                                   CVantrelKBAddFoldersDlg::kModeEdit, owner);
    return dialog.DoModal() == IDOK;
}
