#include "FolderDQImport.h"

#include "CachedRowReader.h"
#include "FTPLister.h"
#include "FolderDQDir.h"
#include "FolderDQFile.h"
#include "HostApi.h"
#include "NumberReleaseText.h"
#include "ODBCDataManager.h"
#include "PartitionDataIds.h"
#include "PartitionDataText.h"
#include "PartitionHelper.h"
#include "PartitionTexts.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VirtualList.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QThread>

IMPLEMENT_DYNAMIC(CFolderDQImport, CFolderDQSubRoot)

namespace
{
constexpr int kDirectoryType = 463;
constexpr int kFileType = 465;
constexpr int kSessionWaitMs = 60000;
constexpr int kMostHostRows = 1000;
} // namespace

CFolderDQImport::CFolderDQImport(CFolder* parent, int kind)
    : CFolderDQSubRoot(parent, PartitionDataIds::kRepositoryType, CString(), CString(), false, -1, false),
      m_iKind(kind), m_pLister(std::make_unique<CFTPLister>())
{
    m_iDataKind = kind;
    const CString name = PartitionDataText::DataKindName(kind);
    const CString ending = " data found on this system.";
    switch (kind)
    {
    case 0:
        m_iFolderType = 497;
        break;
    case 4:
        m_iFolderType = PartitionDataIds::kOvelkRepositoryType;
        break;
    case 5:
        m_iFolderType = PartitionDataIds::kAdvisorRepositoryType;
        break;
    default:
        break;
    }
    const bool shortForm = kind == 4 || kind == 5;
    SetValue(0, shortForm ? name : CString("Import"));
    SetValue(1, (shortForm ? CString("Work with available ") : CString("Work with available not yet processed ")) +
                    name + ending);
    if (kind == 0 && IsOnHost() && parent)
        m_pLister->Open(parent->GetSystem(), FALSE);
}

CFolderDQImport::~CFolderDQImport() = default;

UINT CFolderDQImport::GetMenuId()
{
    const UINT menu = DataKindMenuId(m_iKind);
    return menu ? menu : CFolderDQSubRoot::GetMenuId();
}

void CFolderDQImport::SetupListColumns(CVirtualList* list)
{
    if (!list)
        return;
    if (m_iKind > 1)
    {
        CFolderDQSubRoot::SetupListColumns(list);
        return;
    }
    if (m_vecCaptions.empty())
    {
        const char* const kCaptions[] = {"Name",       "Size (bytes)", "Modified date", "File type",
                                         "Attributes", "Owner",        "Symbolic link"};
        for (int i = 0; i < static_cast<int>(std::size(kCaptions)); ++i)
            list->AddColumn(kCaptions[i], i == 1 ? LVCFMT_RIGHT : LVCFMT_LEFT);
        return;
    }
    for (const CString& caption : m_vecCaptions)
        list->AddColumn(caption, LVCFMT_LEFT);
}

BOOL CFolderDQImport::BuildList()
{
    return IsOnHost() ? ListHostDataFiles(m_iKind) : ListPartitionDataFiles(m_iKind);
}

void CFolderDQImport::AddListedRows(const std::vector<std::vector<CString>>& rows, const CString& system,
                                    bool convertTime)
{
    if (rows.empty())
        return;
    m_vecCaptions = rows.front();
    const bool timeColumn = convertTime && m_vecCaptions.size() >= 4 && m_vecCaptions[3] == "Time";
    for (size_t r = 1; r < rows.size(); ++r)
    {
        std::vector<CString> fields = rows[r];
        if (fields.empty())
            continue;
        CString path = fields[0];
        path.TrimRight();
        if (path.IsEmpty() || path == "#")
            continue;
        CFolderDQCore* entry = nullptr;
        if (m_iKind == 4)
        {
            entry = new CFolderDQDir(this, kDirectoryType, CString(), nullptr);
            entry->SetSystemName(system, CString());
            entry->SetPath(path, false);
        }
        else
        {
            CString directory;
            CString name;
            PartitionDataText::SplitAtLastSlash(path, directory, name);
            if (timeColumn && fields.size() >= 4)
                fields[3] = FileListDateToTimestamp(fields[3]);
            entry = new CFolderDQFile(this, kFileType, name, nullptr);
            entry->SetSystemName(system, CString());
            entry->SetPath(directory, false);
        }
        for (size_t i = 0; i < fields.size(); ++i)
            entry->SetValue(static_cast<int>(i), fields[i]);
        AddChild(entry, -1);
    }
}

BOOL CFolderDQImport::ListPartitionDataFiles(int kind)
{
    if (PartitionDataText::ScriptKey(kind).IsEmpty())
        return FALSE;
    std::unique_ptr<CZebrunHelper> created =
        CreateZebrunHelper(nullptr, m_strSystem, static_cast<int>(m_doc->m_iComponentType), FALSE);
    auto* helper = dynamic_cast<CPartitionHelper*>(created.get());
    if (!helper)
        return FALSE;
    std::vector<CString> systems;
    helper->GetSystemList(&systems);
    const CString script = PartitionDataText::ListScriptPath(
        CVantrelPreferences::GetString("DQScriptDir", "/tmp/vantrel/"), kind);
    const CString key = PartitionDataText::ScriptKey(kind);
    const CString dataDir = GetAppDataDir() + "/";
    // Every partition is handed its script before any output is read.
    for (const CString& system : systems)
    {
        helper->SetSystem(system);
        const CString base = dataDir + helper->GetKeepAliveName() + "_Build" + key;
        CString input = base + "List.txt";
        CString output = base + "ListTmp.txt";
        helper->RunSSHCommands({helper->WrapForPellor(script)}, input, output, false, true, false, 2, false, true);
    }
    for (const CString& system : systems)
    {
        helper->SetSystem(system);
        const CString command = helper->WrapForPellor(script);
        const CString session = dataDir + helper->GetKeepAliveName();
        QElapsedTimer waited;
        waited.start();
        while (QFile::exists((session + ".txt").Q()))
        {
            if (waited.elapsed() > kSessionWaitMs)
            {
                MsgBoxAppWnd("An error occurred while attempting to build the list on system " + system,
                             MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
                return FALSE;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(10);
        }
        CString text = ReadFileIntoString(session + ".out", false);
        const int at = text.Find(command);
        if (at < 0)
            continue;
        text = text.Mid(at + command.GetLength() + 2);
        const auto rows = PartitionDataText::ParseCommaRows(text);
        if (!rows)
            return FALSE;
        AddListedRows(*rows, system, true);
    }
    return TRUE;
}

BOOL CFolderDQImport::ListHostDataFiles(int kind)
{
    if (PartitionDataText::ScriptKey(kind).IsEmpty())
        return FALSE;
    if (kind == 0)
    {
        std::vector<CFolder*> listed;
        // The folder's own entries: without the closing "/" the lister takes "nmon" as the pattern.
        if (m_pLister->IsConnected() &&
            m_pLister->ListDirectory("/QKVD/UserData/Vantrel/repository/nmon/", this, &listed, "*.*"))
            for (CFolder* folder : listed)
                AddChild(folder, -1);
        else
            for (CFolder* folder : listed)
                delete folder;
        return TRUE;
    }
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || IsSQLRunning())
        return FALSE;
    // The work name is a host object name: ten characters at most.
    definition->SetSQL("CALL QZKMGUI" + m_strQualifier + "QZKMRUNQSH(" +
                       SqlLiteral(PartitionDataText::HostListScriptPath(kind)) + ", " +
                       SqlLiteral(MakeTimeBasedObjectName("I", FALSE)) + ")");
    definition->SetReportDesc(GetListTitle());
    if (!manager->RetrieveAllRecordsIntoCache(FALSE, kMostHostRows, FALSE, FALSE, FALSE, -1))
    {
        LogFolderListEnd(manager, GetValue(0), "failed");
        manager->CloseCursor();
        return FALSE;
    }
    CString text;
    const CCachedRowReader field(manager);
    for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
    {
        const CString line = field("RETURN_TBL");
        if (line.IsEmpty())
            break;
        text += line + "\r\n";
    }
    manager->CloseCursor();
    const auto rows = PartitionDataText::ParseCommaRows(text);
    if (!rows)
        return FALSE;
    AddListedRows(*rows, m_strSystem, false);
    return TRUE;
}
