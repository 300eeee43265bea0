#include "FolderDQIFSRoot.h"

#include "AppWndLink.h"
#include "Clock.h"
#include "FTPLister.h"
#include "FolderDQCore.h"
#include "HostObjectLists.h"
#include "IfsListing.h"
#include "LinkSearch.h"
#include "NotAvailable.h"
#include "ODBCDataManager.h"
#include "PartitionMenuIds.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CFolderDQIFSRoot, CFolder)

CFolderDQIFSRoot::CFolderDQIFSRoot(CFolder* parent, const CString& path, const CString& /*text*/, const CString& system)
    : CFolder(parent, CString())
{
    m_iFolderType = kFolderType;
    if (!parent || parent->m_strSystem.IsEmpty())
        SetSystemName(system, CString());
    m_strRootPath = path;
    if (!m_strSystem.IsEmpty() && path.IsEmpty())
        m_strRootPath = CVantrelPreferences::GetString(LinkSearchKeys::kPath, "/");
    m_bUsesSQL = GetServerVRMNumber() >= kSqlRelease;
    m_strSQLFilter = CVantrelPreferences::GetString(LinkSearchKeys::kSqlFilter, "");
    RegisterFieldLists();
    InitFieldDefinitions();
}

CFolderDQIFSRoot::~CFolderDQIFSRoot() = default;

BOOL CFolderDQIFSRoot::CheckTransferMethod(const CString& system)
{
    constexpr int kSsh = 3;
    constexpr int kDisabled = 4;
    constexpr int kSshPscp = 5;
    const int method = CVantrelPreferences::GetConnectionFTPMethod(system, FALSE);
    if (method == kSsh || method == kDisabled || method == kSshPscp)
    {
        MsgBox(GetOwnerWindow(),
               "FTP has been either set to Disabled or SSH within the Vantrel connection to system " + system +
                   ".  Edit the connection and set the Transfer Method to another option in order to use this "
                   "feature.",
               MB_ICONINFORMATION, "Function not available");
        return FALSE;
    }
    if (!m_ftpLister)
        m_ftpLister = std::make_unique<CFTPLister>();
    return m_ftpLister->IsConnected() || m_ftpLister->Open(system, FALSE);
}

void CFolderDQIFSRoot::AddParentLink()
{
    const CString above = IfsListing::ParentDirectory(m_strRootPath);
    if (above.IsEmpty())
        return;
    auto* link = new CFolderDQIFSRoot(this, CString(), CString(), m_strSystem);
    link->SetPath(above, true);
    AddChild(link, -1);
}

BOOL CFolderDQIFSRoot::BuildListByFTP()
{
    // Connected when first listed, not when made: every listing makes ".." roots.
    if (!CheckTransferMethod(m_strSystem))
        return FALSE;
    AddParentLink();
    const int limit = TextToInt(CVantrelPreferences::GetString("LimitCollections2", "5000"));
    std::vector<CFolder*> listed;
    if (m_ftpLister->ListDirectory(m_strRootPath, this, &listed, m_strListFilter))
        for (size_t i = 0; i < listed.size(); ++i)
        {
            if (limit > 0 && static_cast<int>(i) >= limit)
                delete listed[i];
            else
                AddChild(listed[i], -1);
        }
    if (!m_ftpLister->GetErrorText().IsEmpty())
        SetMessage(m_ftpLister->GetErrorText(), 0);
    else
        ShowLimitInName(limit);
    return TRUE;
}

void CFolderDQIFSRoot::SetPath(const CString& path, bool parentLink)
{
    m_bParentLink = parentLink;
    m_strRootPath = path;
    if (parentLink)
    {
        SetValue(1, CString());
        SetValue(0, "..");
        return;
    }
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, path, TRUE);
    SetValue(0, path);
}

BOOL CFolderDQIFSRoot::BuildList()
{
    if (!GetAppWnd())
        return FALSE;
    // A ".." row lists the directory it leads to, not the remembered one.
    if (!m_bParentLink)
        m_strRootPath = CVantrelPreferences::GetString(LinkSearchKeys::kPath, "/");
    m_strSQLFilter = CVantrelPreferences::GetString(LinkSearchKeys::kSqlFilter, "");
    m_bUsesSQL = GetServerVRMNumber() >= kSqlRelease;
    return m_bUsesSQL ? BuildListUsingSQL() : BuildListByFTP();
}

BOOL CFolderDQIFSRoot::BuildListUsingSQL()
{
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    const ULONGLONG started = GetTickCount64();
    SetDefaultSort(*this, "PATH2", true);
    const CString sql = IfsListing::Statement(m_strRootPath, m_strSQLFilter, GetOrderBy(), false);
    if (!RunPagedList(*this, *manager, sql, kFirstBlock))
        return FALSE;
    LogListTook(*manager, "List objects in IFS path " + m_strRootPath, started, "CFolderDQIFSRoot::BuildListUsingSQL");
    return TRUE;
}

int CFolderDQIFSRoot::LoadNewRows()
{
    const CString base = m_strRootPath;
    return LoadPagedRows(
        [this, &base](const PagedRow& row)
        {
            const auto value = [&row](const char* column) { return row.Value(column); };
            return CFolderDQCore::AddListedRow(*this, base, value, row.row) == CFolderDQCore::RowResult::Refused
                       ? RowStep::Refused
                       : RowStep::Next;
        });
}

UINT CFolderDQIFSRoot::GetMenuId()
{
    if (m_bParentLink || m_doc->m_strWorkWithKind == "WRKLNK")
        return PartitionMenuIds::kParentLinkMenu;
    return PartitionMenuIds::kIfsRootMenu;
}

FolderFieldList* CFolderDQIFSRoot::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
    {
        m_pFieldDefs = m_bUsesSQL ? CFolderDQCore::IfsFieldList(true, "Change timestamp", "DATA_CHANGE_TIMESTAMP")
                                  : CFolderDQCore::IfsFieldList(false, "Change timestamp", "MODIFIED_DATE");
    }
    return m_pFieldDefs.get();
}

CString CFolderDQIFSRoot::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + (m_bUsesSQL ? "1" : "0") + m_strServerVRM + "_20220907b";
}

BOOL CFolderDQIFSRoot::CreateDirectory()
{
    return CFolderDQCore::CreateDirOnHost(*this, m_strRootPath);
}
