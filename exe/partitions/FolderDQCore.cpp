#include "FolderDQCore.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "ErrorTexts.h"
#include "FTPLister.h"
#include "FolderDQDir.h"
#include "FolderDQFile.h"
#include "FolderDQIFSRoot.h"
#include "FolderZebrunFile.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostObjectLists.h"
#include "IfsListing.h"
#include "MessageRouting.h"
#include "NotAvailable.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PartitionMenuIds.h"
#include "RemoteCommand.h"
#include "ShellListing.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelCreateDirDlg.h"
#include "VantrelImportFrestelDataDlg.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VantrelRenameFileDlg.h"
#include "WindowRouting.h"
#include "Workstation.h"
#include "ZebrunHelper.h"

IMPLEMENT_DYNAMIC(CFolderDQCore, CFolder)

namespace
{
CString WithSlash(const CString& path)
{
    return path.Right(1) == "/" ? path : path + "/";
}

// ".NMON" (".SH") after the name's first character.
bool HasAfterFirst(const CString& upperName, const char* part)
{
    return upperName.Find(part) > 0;
}
} // namespace

CFolderDQCore::CFolderDQCore(CFolder* parent, int type, const CString& name, CFTPLister* lister)
    : CFolder(parent, CString()), m_pFTPLister(lister)
{
    m_bHost = m_bHostList = parent && parent->GetDocument().IsHalvosSystem();
    m_bListByShell = !lister && !m_bHost;
    m_iFolderType = type;
    auto* parentCore = dynamic_cast<CFolderDQCore*>(parent);
    const CString pathText = WithSlash(name);
    const CString inParent = parentCore ? parentCore->GetDirPath() + pathText : pathText;
    switch (type)
    {
    case kFileSystemsType:
        SetValue(0, "File systems");
        SetValue(1, "Work with the file systems on " + m_strSystem);
        break;
    case kFileSystemType:
        SetValue(0, name);
        SetValue(1, "Work with the directories on " + m_strSystem);
        m_strDirPath = inParent;
        break;
    case kDirectoryType:
    case kLinkType:
        SetValue(0, name);
        SetValue(1, "Work with the files and directories on " + m_strSystem);
        m_strDirPath = inParent;
        break;
    default:
        SetValue(0, name);
        if (parentCore)
            m_strDirPath = parentCore->GetDirPath();
        m_strFileName = name;
        if (type != kFtpSiteType && type != kOtherDirectoryType && type != kFtpFixedType &&
            HasAfterFirst(CString(name).Trim().MakeUpper(), ".NMON"))
            m_iFolderType = kNmonFileType;
        break;
    }
    if (!m_bListByShell && m_pFTPLister && m_iFolderType != kFtpFixedType)
    {
        m_strDirPath = WithSlash(m_pFTPLister->GetCurrentDirectory());
        const bool directory = m_iFolderType == kDirectoryType || m_iFolderType == kLinkType ||
                               m_iFolderType == kFtpSiteType || m_iFolderType == kOtherDirectoryType;
        if (directory && m_strDirPath != name && !name.IsEmpty())
            m_strDirPath += pathText;
        if (m_iFolderType == kFtpSiteType)
        {
            SetValue(0, "FTP site (" + m_strDirPath + ")");
            SetValue(1, "Work with the directories on " + m_strSystem + " using FTP");
        }
    }
    // A file row lists nothing: its columns are made when asked for.
    if ((m_iFolderType >= kFileSystemsType && m_iFolderType <= kLinkType) || m_iFolderType == kOtherDirectoryType)
    {
        RegisterFieldLists();
        InitFieldDefinitions();
    }
}

bool CFolderDQCore::IsDirectoryNode() const
{
    return m_iFolderType == kDirectoryType || m_iFolderType == kLinkType || m_iFolderType == kOtherDirectoryType ||
           m_iFolderType == kFtpSiteType || m_iFolderType == kFileSystemType;
}

CString CFolderDQCore::GetDirPath()
{
    if (m_strDirPath.Find('~') == 0 && !m_strResolvedDir.IsEmpty())
        m_strDirPath = WithSlash(m_strResolvedDir) + m_strDirPath.Mid(m_strDirPath.Left(2) == "~/" ? 2 : 1);
    CString path = m_strDirPath;
    if (!path.IsEmpty() && path.Left(1) != "/")
        path = "/" + path;
    if (!path.IsEmpty())
        path = WithSlash(path);
    return path;
}

CString CFolderDQCore::GetFullPathOfItem()
{
    const CString directory = GetDirPath();
    if (directory.Right(6) == ".nmon/")
        return directory.Left(directory.GetLength() - 1);
    return directory + m_strFileName;
}

CString CFolderDQCore::GetRemoteDir()
{
    CString directory = !m_strResolvedDir.IsEmpty()  ? m_strResolvedDir
                        : !m_strLinkTarget.IsEmpty() ? GetLinkTargetPath()
                                                     : GetDirPath();
    if (!m_strFileName.IsEmpty())
        directory.Replace("/" + m_strFileName, "/");
    return directory;
}

CString CFolderDQCore::GetLinkTargetPath()
{
    if (m_strLinkTarget.IsEmpty())
        return GetDirPath();
    CString target = m_strLinkTarget;
    if (target.Left(1) != "/")
        target = "/" + target;
    m_strLinkTarget = WithSlash(target);
    return m_strLinkTarget;
}

void CFolderDQCore::SetPath(const CString& path, bool parentLink)
{
    m_bParentLink = parentLink;
    m_strDirPath = path;
    if (parentLink)
    {
        SetValue(1, CString());
        SetValue(0, "..");
    }
    else
        SetValue(0, path);
}

void CFolderDQCore::SplitText(std::vector<CString>& tokens, const CString& text, const CString& separator, int maximum)
{
    tokens.clear();
    CString rest = text;
    while (!rest.IsEmpty())
    {
        const int at = rest.Find(separator);
        const bool last = at < 0 || static_cast<int>(tokens.size()) + 1 >= maximum;
        CString token = last ? rest : rest.Left(at);
        tokens.push_back(token.Trim());
        if (last)
            break;
        rest = rest.Mid(at + separator.GetLength());
        rest.TrimLeft();
    }
}

std::shared_ptr<FolderFieldList> CFolderDQCore::IfsFieldList(bool hostList, const CString& dateCaption,
                                                             const CString& dateColumn)
{
    auto fields = std::make_shared<FolderFieldList>();
    const auto add = [&](const CString& column, const CString& caption, bool numeric, bool shown)
    { fields->emplace_back(column, caption, numeric ? TRUE : FALSE, CString(), shown ? TRUE : FALSE); };
    add("DATA_SIZE", "Size (KBs)", true, true);
    add(dateColumn, dateCaption, false, true);
    add("OBJECT_TYPE", "Type", false, true);
    add("OBJECT_OWNER", "Owner", false, true);
    add("SYMBOLIC_LINK", "Symbolic link", false, true);
    if (hostList)
    {
        add("TEXT_DESCRIPTION", "Description", false, true);
        add("CREATE_TIMESTAMP", "Create timestamp", false, false);
        add("ACCESS_TIMESTAMP", "Access timestamp", false, false);
        add("OBJECT_CHANGE_TIMESTAMP", "Object change timestamp", false, false);
        add("LAST_USED_TIMESTAMP", "Last used timestamp", false, false);
        add("CCSID", "CCSID", true, false);
    }
    else
        add("ATTR", "Attributes", false, false);
    return fields;
}

FolderFieldList* CFolderDQCore::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
    {
        m_pFieldDefs = m_bHostList ? IfsFieldList(true, "Data change timestamp", "DATA_CHANGE_TIMESTAMP")
                                   : IfsFieldList(false, "Modified date", "MODIFIED_DATE");
    }
    return m_pFieldDefs.get();
}

bool CFolderDQCore::UsesFieldDefinitions() const
{
    return (m_iFolderType >= kFileSystemsType && m_iFolderType <= kLinkType) || m_bHostList;
}

CString CFolderDQCore::GetColumnSetVersion() const
{
    const CString header = HeaderLabelsColumns() ? CString::Formatted("h%d", static_cast<int>(m_vecColumnNames.size()))
                                                 : CString();
    return CFolder::GetColumnSetVersion() + (m_iFolderType == kFileSystemsType ? "1" : "0") +
           (m_bHostList ? "1" : "0") + m_strServerVRM + "_20220907b" + header;
}

bool CFolderDQCore::HeaderLabelsColumns() const
{
    return (m_iFolderType == kFileSystemsType || !UsesFieldDefinitions()) && !m_vecColumnNames.empty();
}

void CFolderDQCore::SetupListColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return;
    // The values of a file system are set by position: the header's captions label them.
    if (!HeaderLabelsColumns())
        return CFolder::SetupListColumns(list);
    for (const CString& name : m_vecColumnNames)
        list->AddColumn(name, LVCFMT_LEFT);
}

CString CFolderDQCore::GetListTitle()
{
    CString title = (GetParent() ? GetParent()->GetListTitle() : CString()) + GetValue(0);
    return WithSlash(title);
}

CString CFolderDQCore::GetViewInfo(CString& title)
{
    if (m_bParentLink)
        return CString();
    if (!m_bHost)
        return CFolder::GetViewInfo(title);
    const bool directory = m_iFolderType >= kFileSystemsType && m_iFolderType <= kLinkType;
    const CString item = directory ? m_strDirPath : m_strDirPath + m_strFileName;
    title = "IFS Pane - " + m_strSystem + " " + item;
    return "vantrel:///viewinfo1[type=CVantrelWRKLNKPane,sys=" + m_strSystem + ",obj=" + item + "]";
}

UINT CFolderDQCore::GetMenuId()
{
    if (m_bParentLink)
        return PartitionMenuIds::kParentLinkMenu;
    if ((m_iFolderType == kDirectoryType || m_iFolderType == kLinkType) && GetValue(0) == "Import")
    {
        if (GetDirPath().Find("nmon") < 0)
            return PartitionMenuIds::kDirectoryMenu;
        return m_doc->IsHalvosSystem() ? PartitionMenuIds::kHostNmonImportMenu : PartitionMenuIds::kNmonImportMenu;
    }
    if (m_iFolderType == kFileSystemsType)
        return PartitionMenuIds::kFileSystemsMenu;
    if (m_iFolderType >= kFileSystemType && m_iFolderType <= kLinkType)
        return PartitionMenuIds::kDirectoryMenu;
    CString name = m_strFileName;
    name.MakeUpper();
    const bool nmon = HasAfterFirst(name, ".NMON");
    if (m_bHost)
        return nmon ? PartitionMenuIds::kHostNmonFileMenu : PartitionMenuIds::kHostFileMenu;
    const bool script = HasAfterFirst(name, ".SH");
    if (nmon && !script)
        return PartitionMenuIds::kNmonFileMenu;
    return script ? PartitionMenuIds::kScriptFileMenu : PartitionMenuIds::kFileMenu;
}

bool CFolderDQCore::IsExplorable()
{
    return (m_iFolderType >= kFileSystemsType && m_iFolderType <= kLinkType) || m_iFolderType == kOtherDirectoryType;
}

bool CFolderDQCore::CanDelete()
{
    return m_iFolderType == kDirectoryType || m_iFolderType == kLinkType || m_iFolderType == kOtherDirectoryType;
}

BOOL CFolderDQCore::BuildList()
{
    if (!m_bListByShell && !m_bHost && m_pFTPLister)
        return BuildListByFTP();
    if (!m_bListByShell)
        return BuildListUsingSQL();
    if (m_iFolderType == kFileSystemsType)
        return BuildFileSystemList();
    return BuildListByShell();
}

BOOL CFolderDQCore::BuildListByFTP()
{
    if (!m_pFTPLister->IsConnected() && !m_pFTPLister->Open(m_strSystem, TRUE))
        return FALSE;
    std::vector<CFolder*> listed;
    const CString directory = GetDirPath().IsEmpty() ? CString("/") : GetDirPath();
    if (m_pFTPLister->ListDirectory(directory, this, &listed, CString()))
        for (CFolder* child : listed)
            AddChild(child, -1);
    if (!m_pFTPLister->GetErrorText().IsEmpty())
        SetMessage(m_pFTPLister->GetErrorText(), 0);
    return TRUE;
}

bool CFolderDQCore::RunShellCommand(const CString& command)
{
    std::unique_ptr<CZebrunHelper> helper =
        CreateZebrunHelper(nullptr, m_strSystem, static_cast<int>(m_doc->m_iComponentType), FALSE);
    if (!helper)
    {
        SetMessage(NotAvailableText("The partition shell"), 0);
        return false;
    }
    return RunShellCommandWith(*helper, command);
}

bool CFolderDQCore::RunShellCommandWith(CZebrunHelper& helper, const CString& command)
{
    std::vector<CString> commands = {command};
    CString input;
    CString output;
    return helper.RunSSHCommands(commands, input, output, false, true, false, 2, false, true);
}

BOOL CFolderDQCore::BuildListByShell()
{
    constexpr int kConsoleComponent = 3;
    const int limit = TextToInt(CVantrelPreferences::GetString("LimitCollections2", "5000"));
    const bool hidden = CVantrelPreferences::GetInt("DQShowHiddenFiles", 0) == 1;
    const CString directory =
        WithSlash(m_iFolderType == kLinkType && !m_strLinkTarget.IsEmpty() ? m_strLinkTarget : m_strDirPath);
    std::unique_ptr<CZebrunHelper> helper =
        CreateZebrunHelper(nullptr, m_strSystem, static_cast<int>(m_doc->m_iComponentType), FALSE);
    CString output;
    const bool console = m_doc->m_iComponentType == kConsoleComponent;
    if (!helper ||
        !helper->RunSSHCommand(ShellListing::Command(directory, limit, hidden, console), &output, true, true, false))
        return TRUE;
    const std::vector<ShellListing::Entry> entries = ShellListing::Parse(output);
    if (entries.empty())
        return TRUE;
    if (const CString above = IfsListing::ParentDirectory(directory); !above.IsEmpty())
    {
        auto* link = new CFolderDQDir(this, kDirectoryType, "..", m_pFTPLister);
        link->SetPath(above, true);
        AddChild(link, -1);
    }
    if (!m_pChildren)
        m_pChildren = new std::vector<CFolder*>();
    for (const ShellListing::Entry& entry : entries)
    {
        CFolderDQCore* child = nullptr;
        switch (entry.node)
        {
        case IfsListing::Node::Directory:
            child = new CFolderDQDir(this, kDirectoryType, entry.name, m_pFTPLister);
            break;
        case IfsListing::Node::Link:
            child = new CFolderDQDir(this, kLinkType, entry.name, m_pFTPLister);
            break;
        case IfsListing::Node::File:
            child = new CFolderZebrunFile(this, kFileType, entry.name, m_pFTPLister);
            break;
        }
        child->SetValue(0, entry.name);
        child->SetValueByName("DATA_SIZE", entry.sizeKb);
        child->SetValueByName("OBJECT_TYPE", entry.objectType);
        child->SetValueByName("MODIFIED_DATE", entry.modified);
        child->SetValueByName("ATTR", entry.authorities);
        child->SetValueByName("OBJECT_OWNER", entry.owner);
        child->SetValueByName("SYMBOLIC_LINK", entry.linkTarget);
        child->m_strLinkTarget = entry.linkTarget;
        m_pChildren->push_back(child);
    }
    return TRUE;
}

BOOL CFolderDQCore::BuildFileSystemList()
{
    constexpr int kZebrunComponent = 4;
    constexpr int kPellorComponent = 10;
    const int component = static_cast<int>(m_doc->m_iComponentType);
    if (component != kZebrunComponent && component != kPellorComponent)
    {
        MsgBox(GetOwnerWindow(), "This function is not yet available.", MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return FALSE;
    }
    std::unique_ptr<CZebrunHelper> helper = CreateZebrunHelper(nullptr, m_strSystem, component, FALSE);
    CString output;
    const CString command = "lsfs -c";
    if (!helper || !helper->RunSSHCommand(component == kPellorComponent ? helper->WrapForPellor(command) : command,
                                          &output, true, true, false))
        return TRUE;
    std::vector<std::vector<CString>> lines;
    ShellListing::ParseFileSystems(output, m_vecColumnNames, lines);
    if (!m_pChildren)
        m_pChildren = new std::vector<CFolder*>();
    for (const std::vector<CString>& fields : lines)
    {
        auto* system = new CFolderDQDir(this, kFileSystemType, CString(), m_pFTPLister);
        system->SetPath(fields.front(), false);
        for (size_t i = 0; i < fields.size(); ++i)
            system->SetValue(static_cast<int>(i), fields[i]);
        m_pChildren->push_back(system);
    }
    return TRUE;
}

BOOL CFolderDQCore::BuildListUsingSQL()
{
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    const ULONGLONG started = GetTickCount64();
    SetDefaultSort(*this, "PATH2", true);
    const CString sql = IfsListing::Statement(m_strDirPath, CString(), GetOrderBy(), true);
    if (!RunPagedList(*this, *manager, sql, CFolderDQIFSRoot::kFirstBlock))
        return FALSE;
    LogListTook(*manager, "List objects in IFS path " + m_strDirPath, started, "CFolderDQCore::BuildListUsingSQL");
    return TRUE;
}

CFolderDQCore::RowResult CFolderDQCore::AddListedRow(CFolder& folder, const CString& basePath,
                                                     const std::function<CString(const char*)>& value, int row)
{
    const CString path = value("PATH2");
    const CString type = value("OBJECT_TYPE");
    if (path.IsEmpty())
        return RowResult::Skipped;
    CFolder* child = nullptr;
    if (IfsListing::IsSameDirectory(path, basePath) && IfsListing::IsDirectoryType(type))
    {
        const CString above = IfsListing::ParentDirectory(WithSlash(basePath));
        if (above.IsEmpty())
            return RowResult::Skipped;
        // The ".." row lies in the listed folder, so that the list's parent command finds the
        // folder whose directory it changes.
        auto* link = new CFolderDQIFSRoot(&folder, CString(), CString(), folder.m_strSystem);
        link->SetPath(above, true);
        child = link;
    }
    else
    {
        const CString name = IfsListing::EntryName(path);
        if (name.IsEmpty())
            return RowResult::Skipped;
        const CString link = value("SYMBOLIC_LINK");
        CFolderDQCore* entry = nullptr;
        switch (IfsListing::NodeFor(type, link))
        {
        case IfsListing::Node::Directory:
            entry = new CFolderDQDir(&folder, kDirectoryType, name, nullptr);
            break;
        case IfsListing::Node::Link:
            entry = new CFolderDQDir(&folder, kLinkType, name, nullptr);
            break;
        case IfsListing::Node::File:
            entry = new CFolderDQFile(&folder, kFileType, name, nullptr);
            entry->SetPath(WithSlash(basePath), false);
            break;
        }
        entry->SetValue(0, name);
        const bool directory = entry->IsDirectoryNode();
        if (!link.IsEmpty())
        {
            entry->SetValueByName("SYMBOLIC_LINK", link);
            entry->m_strLinkTarget = link;
            entry->m_strDirPath = link;
        }
        else if (directory)
            entry->m_strDirPath = WithSlash(basePath) + name;
        for (const char* column :
             {"DATA_CHANGE_TIMESTAMP", "OBJECT_TYPE", "OBJECT_OWNER", "CCSID", "TEXT_DESCRIPTION", "CREATE_TIMESTAMP",
              "ACCESS_TIMESTAMP", "OBJECT_CHANGE_TIMESTAMP", "LAST_USED_TIMESTAMP"})
            entry->SetValueByName(column, value(column));
        entry->SetValueByName("DATA_SIZE", directory && link.IsEmpty() ? CString() : value("DATA_SIZE"));
        child = entry;
    }
    return folder.AddChild(child, row) ? RowResult::Added : RowResult::Refused;
}

int CFolderDQCore::LoadNewRows()
{
    const CString base = m_strDirPath;
    return LoadPagedRows(
        [this, &base](const PagedRow& row)
        {
            const auto value = [&row](const char* column) { return row.Value(column); };
            return AddListedRow(*this, base, value, row.row) == RowResult::Refused ? RowStep::Refused : RowStep::Next;
        });
}

bool CFolderDQCore::AskNewName(const CString& name, CString& newName)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderDQCore::AskNewName");
    CVantrelRenameFileDlg dialog(m_strSystem, name, dynamic_cast<CWnd*>(GetOwnerWindow()));
    if (dialog.DoModal() != IDOK)
        return false;
    newName = dialog.m_strNewName;
    return true;
}

BOOL CFolderDQCore::MoveOnHost(const CString& to, const CString& caption)
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    if (session->RunCommand(m_strSystem, IfsCommands::Move(GetFullPathOfItem(), to)) != 0)
    {
        session->DisplayHostError(caption, FALSE);
        return FALSE;
    }
    return TRUE;
}

HINTERNET CFolderDQCore::FtpConnection()
{
    // The test may make the system's session again: the lister takes its handles anew.
    if (!m_pFTPLister || !m_pFTPLister->Connect(m_strSystem))
        return nullptr;
    return m_pFTPLister->GetConnection();
}

BOOL CFolderDQCore::ShowFtpFailure()
{
    InformOverFtp(GetLastErrorText());
    return FALSE;
}

void CFolderDQCore::InformOverFtp(IVantrelWindow* owner, const CString& text)
{
    MsgBox(owner, text, MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
}

BOOL CFolderDQCore::CreateDirOnHost(CFolder& folder, const CString& directory)
{
    // A reading of the list while the dialog is up deletes the folder: its system is taken first.
    const CString system = folder.m_strSystem;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderDQCore::CreateDir");
    CVantrelCreateDirDlg dialog(directory, system, dynamic_cast<CWnd*>(folder.GetOwnerWindow()));
    if (dialog.DoModal() != IDOK)
        return FALSE;
    CRemoteCommand::AddCommand(system, IfsCommands::MakeDirectory(dialog.m_strDirectory), "Directory created");
    CRemoteCommand::StartThread();
    return FALSE;
}

BOOL CFolderDQCore::CreateDir()
{
    if (m_bHost)
        return CreateDirOnHost(*this, GetDirPath());
    if (!m_bListByShell)
        return CreateDirOverFtp();
    // A reading of the list while the dialog is up deletes this folder: the shell it needs is
    // taken first.
    std::unique_ptr<CZebrunHelper> helper =
        CreateZebrunHelper(nullptr, m_strSystem, static_cast<int>(m_doc->m_iComponentType), FALSE);
    if (!helper)
    {
        SetMessage(NotAvailableText("The partition shell"), 0);
        return FALSE;
    }
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderDQCore::CreateDir");
    CVantrelCreateDirDlg dialog(GetDirPath(), m_strSystem, dynamic_cast<CWnd*>(GetOwnerWindow()));
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // A directory made refreshes the list.
    return RunShellCommandWith(*helper, ShellListing::MakeDirectory(dialog.m_strDirectory)) ? TRUE : FALSE;
}

BOOL CFolderDQCore::CreateDirOverFtp()
{
    // A reading of the list while the dialog is up deletes this folder: what the call
    // needs is taken first.
    const CString system = m_strSystem;
    CFTPLister* lister = m_pFTPLister;
    IVantrelWindow* owner = GetOwnerWindow();
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderDQCore::CreateDir");
    CVantrelCreateDirDlg dialog(GetDirPath(), system, dynamic_cast<CWnd*>(owner));
    if (dialog.DoModal() != IDOK || !lister || !lister->Connect(system) || !lister->GetConnection())
        return FALSE;
    if (FtpCreateDirectoryA(lister->GetConnection(), dialog.m_strDirectory.GetString()))
        return TRUE;
    InformOverFtp(owner, GetLastErrorText());
    return FALSE;
}

CString CFolderDQCore::QsysObjectPath(const char* marker)
{
    return m_strDirPath.Find(marker) >= 0 ? m_strDirPath : GetFullPathOfItem();
}

int CFolderDQCore::Display()
{
    CString name = m_strFileName;
    const int cut = std::max(name.ReverseFind('\\'), name.ReverseFind('/'));
    if (cut >= 0)
        name = name.Mid(cut + 1);
    if (m_bHost && name.Find(".PGM") >= 0)
    {
        CVantrelRPC* session = GetRPCConnection();
        CString library;
        CString program;
        if (IsSQLRunning() || !session || !QsysPaths::ProgramOf(QsysObjectPath(".PGM"), library, program) ||
            !CheckObject_CHKOBJ(session, library, program, "*PGM", CString(), FALSE))
            return 0;
        VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderDQCore::Display");
        OpenObjectProperties(library, program, "*PGM", CString(), CString());
        return 0;
    }
    if (m_bHost && QsysObjectPath(".MBR").Find(".MBR") >= 0)
    {
        CVantrelRPC* session = GetRPCConnection();
        CString library;
        CString file;
        CString member;
        if (!IsSQLRunning() && session && QsysPaths::MemberOf(QsysObjectPath(".MBR"), library, file, member) &&
            MemberExists(session, library, file, member))
            OpenMemberReport(library, file, member);
        return 0;
    }
    std::unique_ptr<CZebrunHelper> helper = CreateZebrunHelper(nullptr, m_strSystem, -1, m_bHost ? FALSE : TRUE);
    if (!helper)
    {
        SetMessage(NotAvailableText("File transfer"), 0);
        return 0;
    }
    if (helper->DownloadFile(name, GetTempDir() + "/", GetRemoteDir(), 1, -1, 0, 0, 1, 0, -1, -1.0))
        CRemoteCommand::StartThread();
    else
        SetMessage("Not downloaded: " + GetFullPathOfItem(), 0);
    return 0;
}

void CFolderDQCore::OpenMemberReport(const CString& library, const CString& file, const CString& member)
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return;
    auto definition = std::make_unique<CVantrelQueryDefinition>(m_strSystem, CString(), CString(), CString());
    // The report runs one statement: the alias goes first as its pre-statement.
    definition->SetSQL(QsysPaths::MemberSelectStatement(library, file, member));
    definition->m_vecPreSQLStatements.push_back(QsysPaths::MemberAliasStatement(library, file, member));
    definition->SetReportDesc(m_strDirPath);
    CMainFrameLink* frame = app->GetDataViewerForReport(m_strSystem, -1, CString(), m_strSystem, CString(),
                                                        static_cast<int>(m_doc->m_iComponentType));
    // The frame takes over the definition once the post is queued.
    if (!frame || !PostOpenReportWindow(frame->GetWindowHandle(), app->GetWindowHandle(), definition.get()))
    {
        SetMessage("Unable to create report because a Data Viewer window could not be created", 0);
        return;
    }
    definition.release();
}

BOOL CFolderDQCore::Analyze(const std::vector<CString>& files, CWnd* owner)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderDQCore::Analyze");
    CVantrelImportFrestelDataDlg dialog(m_strSystem, m_bHost ? CString("Halvos") : m_doc->m_strSystemType, &files,
                                        m_strSystem, nullptr, owner, CString());
    return dialog.DoModal() == IDOK ? TRUE : FALSE;
}
