#include "VantrelImportFrestelDataDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CFileDialogEx.h"
#include "CodeLookups.h"
#include "FolderDQMappings.h"
#include "GridPlacement.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "MessageMap.h"
#include "NumberText.h"
#include "PartitionDataText.h"
#include "PartitionHelper.h"
#include "PartitionImportIds.h"
#include "PathTemplates.h"
#include "RemoteCommand.h"
#include "SheetFactories.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "TransferMethods.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CVantrelImportFrestelDataDlg, CVantrelDlg)

using namespace PartitionImportIds;

BEGIN_MESSAGE_MAP(CVantrelImportFrestelDataDlg, CVantrelDlg)
ON_BN_CLICKED(PartitionImportIds::kImportAddFiles, OnAddFiles)
ON_BN_CLICKED(PartitionImportIds::kImportRemoveFiles, OnRemoveFiles)
ON_BN_CLICKED(PartitionImportIds::kImportModeNormal, OnModeNormal)
ON_BN_CLICKED(PartitionImportIds::kImportModeUpdate, OnModeUpdate)
ON_BN_CLICKED(PartitionImportIds::kImportModeCombine, OnModeCombine)
ON_BN_CLICKED(PartitionImportIds::kImportSyncCommand, OnSync)
ON_NOTIFY(LVN_ITEMCHANGED, PartitionImportIds::kImportFileList, OnListChanged)
ON_NOTIFY(NM_CLICK, PartitionImportIds::kImportFileList, OnListChanged)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kLibraryKey = "CVantrelImportFrestelDataDlg_m_strLibName";
constexpr const char* kPrefixKey = "CVantrelImportFrestelDataDlg_m_strColNamePrefix";
constexpr const char* kOverwriteKey = "CVantrelImportFrestelDataDlg_m_iOverwrite";
constexpr const char* kModeKey = "CVantrelImportFrestelDataDlg_m_iRadioType";
constexpr const char* kDescriptionKey = "CVantrelImportFrestelDataDlg_m_strDescription";
constexpr const char* kRoutine = "QZKMNMCRT2";
constexpr int kMaxMappings = 5;
constexpr int kNamesPerPrefix = 998;

// A table's 10-character system name: a short name is its own; empty when there is none.
CString SystemTableName(CVantrelRPC* session, const CString& library, const CString& table)
{
    if (table.GetLength() <= 10)
        return FileExists(session, library, table) ? table : CString();
    return RetrieveShortName_QDBRTVSN(session, library, table);
}

CString NetworkPathRefusal(const CString& path)
{
    return "This feature does not support UNC paths such as '" + path +
           "'.  Please map a network drive to this location instead.";
}

const struct
{
    unsigned control;
    const char* text;
} kImportToolTips[] = {
    {kImportModeNormal, "This mode creates one collection for each file added to the list.  \r\nNote: With this mode "
                        "the collection name used will be based on the collection name prefix and 001-999 at the end "
                        "of the name."},
    {kImportModeUpdate, "Use this mode when you wish to update an existing collection with the newest data from the "
                        "same original import data."},
    {kImportModeCombine, "This allows you to combine many nmon files into a single collection.  Note:  All files "
                         "added must be of the same type when using this option."},
    {kImportNameLabel, "If the mode is normal, then this value is the collection name prefix with 001-999 added to "
                       "the end of the name.  For all other modes this value should contain the actual collection "
                       "name generated."},
    {kImportNameEdit, "If the mode is normal, then this value is the collection name prefix with 001-999 added to the "
                      "end of the name.  For all other modes this value should contain the actual collection name "
                      "generated."},
    {kImportLibraryLabel, "The library name to store the collection in."},
    {kImportLibraryEdit, "The library name to store the collection in."},
    {kImportIndexLabel, "This applies only to the normal mode and indicates the desired starting point when building "
                        "the collection names(1 = 001, 50 = 050, etc.)  If the 'Overwrite' box is checked the first "
                        "collection will be based on this value given.Otherwise the first collection created will be "
                        "the first name available without deleting existing data."},
    {kImportIndexEdit, "This applies only to the normal mode and indicates the desired starting point when building "
                       "the collection names(1 = 001, 50 = 050, etc.)  If the 'Overwrite' box is checked the first "
                       "collection will be based on this value given.Otherwise the first collection created will be "
                       "the first name available without deleting existing data."},
    {kImportDescriptionLabel, "Use this value to specify a description for the collection."},
    {kImportDescriptionEdit, "Use this value to specify a description for the collection."},
};
} // namespace

CVantrelImportFrestelDataDlg::CVantrelImportFrestelDataDlg(const CString& system, const CString& sourceKind,
                                                           const std::vector<CString>* files,
                                                           const CString& sourceSystem, CWnd* ownerPane,
                                                           CWnd* parent, const CString& library)
    : CVantrelDlg(kImportDialog, system, parent, FALSE), m_strSourceKind(sourceKind), m_strSourceSystem(sourceSystem),
      m_pOwnerPane(ownerPane)
{
    m_strLibName = library.IsEmpty() ? CVantrelPreferences::GetString(kLibraryKey, "NMON") : library;
    m_strColNamePrefix = CVantrelPreferences::GetString(kPrefixKey, "C");
    m_iOverwrite = CVantrelPreferences::GetInt(kOverwriteKey, 1);
    m_strDescription = CVantrelPreferences::GetString(kDescriptionKey, CString());
    m_bSourceIsPartition = sourceKind != "Halvos";
    // Library and table checks of this dialog ask the host afresh.
    ClearObjectCheckCache(TRUE);
    m_bFilesGiven = files && !files->empty();
    if (m_bFilesGiven)
    {
        m_strDataFrom = "Data to analyze from " + sourceSystem;
        m_vecFiles = *files;
    }
    else
        m_strDataFrom = "Data to analyze from PC";
    m_vecRadioIDs[0] = {static_cast<int>(kImportModeNormal), static_cast<int>(kImportModeUpdate),
                        static_cast<int>(kImportModeCombine)};
    m_nRadioSel[0] = std::clamp(CVantrelPreferences::GetInt(kModeKey, 0), 0, 2);
}

void CVantrelImportFrestelDataDlg::Register()
{
    RegisterTypedDialogFactory("CVantrelImportFrestelDataDlg",
                               [](CWnd* owner, const DialogRequest& request)
                               {
                                   VANTREL_LOG("Creating modal dialog", LOG_DEBUG,
                                               "CVantrelImportFrestelDataDlg::Register");
                                   CVantrelImportFrestelDataDlg dialog(
                                       request.m_strSystem, request.m_strSourceKind, &request.m_files,
                                       request.m_strSourceSystem, nullptr, owner, request.m_strLibrary);
                                   return static_cast<int>(dialog.DoModal());
                               });
}

void CVantrelImportFrestelDataDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(kImportFileList), m_fileList);
    DDX_Control(dx, static_cast<int>(kImportMappingList), m_mappingList);
    DDX_Text(dx, static_cast<int>(kImportLibraryEdit), m_strLibName);
    DDX_Text(dx, static_cast<int>(kImportNameEdit), m_strColNamePrefix);
    DDX_Text(dx, static_cast<int>(kImportIndexEdit), m_strStartIndex);
    DDX_Text(dx, static_cast<int>(kImportDescriptionEdit), m_strDescription);
    DDX_Check(dx, static_cast<int>(kImportOverwrite), m_iOverwrite);
    DDX_Text(dx, static_cast<int>(kImportDataFrom), m_strDataFrom);
}

BOOL CVantrelImportFrestelDataDlg::OnInitDialog()
{
    SetSmallIcon(kImportIcon);
    CVantrelDlg::OnInitDialog();
    const int databaseType = CVantrelPreferences::GetInt("AnalysisDBType", 0);
    CPartitionHelper helper(GetSafeHwnd(), m_strSystemName, -1, m_bSourceIsPartition ? TRUE : FALSE);
    CString analysisSystem = m_strSourceKind == "Halvos" ? m_strSystemName
                                                         : helper.GetDefaultAnalysisSystem(m_strSystemName, "Halvos");
    m_bHostAnalysis = !((databaseType != 0 && m_bSourceIsPartition) || analysisSystem.IsEmpty());
    if (!m_bHostAnalysis)
        for (const unsigned id : {kImportLibraryEdit, kImportLibraryLabel, kImportMappingLabel, kImportMappingNote,
                                  kImportMappingList})
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->ShowWindow(SW_HIDE);
    m_strTargetSystem = m_bHostAnalysis ? analysisSystem : m_strSystemName;
    SetWindowText("Analyze NMON Data on " + m_strTargetSystem);
    m_fileList.Init(this);
    m_fileList.AddColumn("File", LVCFMT_LEFT);
    m_mappingList.Init(this);
    if (m_bHostAnalysis)
        FillDiskMappingList();
    for (const auto& tip : kImportToolTips)
        AddToolTip(static_cast<int>(tip.control), tip.text, 0);
    if (m_bFilesGiven)
    {
        if (CWnd* add = GetDlgItem(static_cast<int>(kImportAddFiles)))
            add->ShowWindow(SW_HIDE);
        for (const CString& path : m_vecFiles)
            m_fileList.InsertItem(m_fileList.GetItemCount(), path.GetString());
    }
    m_fileList.EndFill(TRUE);
    UpdateData(FALSE);
    SyncRadioGroups();
    ClearLoadingMessage();
    return TRUE;
}

BOOL CVantrelImportFrestelDataDlg::FillDiskMappingList()
{
    if (!m_bHostAnalysis)
        return FALSE;
    CString errorText;
    CVantrelRPC* session = m_strTargetSystem == m_strSystemName
                               ? GetRPCConnection()
                               : CVantrelRPCMgr::GetConnection(m_strTargetSystem, this, errorText, 0);
    m_strDefaultMapLib.Empty();
    m_strDefaultMapFile.Empty();
    if (session && !m_strTargetSystem.IsEmpty() &&
        CheckObject_CHKOBJ(session, "QUSRSYS", "QZKMDEFMAP", "*DTAARA", CString(), FALSE))
    {
        BYTE* text = nullptr;
        if (RetrieveDataArea_QWCRDTAA(session, PadOrTruncate("QZKMDEFMAP", 10) + "QUSRSYS", 1, 130, "*CHAR", &text,
                                      nullptr) &&
            text)
        {
            const CString value = CString(reinterpret_cast<const char*>(text));
            m_strDefaultMapLib = value.Left(10);
            m_strDefaultMapFile = value.Mid(10);
            TrimUpper(m_strDefaultMapLib);
            TrimUpper(m_strDefaultMapFile);
        }
    }
    for (const char* heading : {"Disk mapping", "Library", "Status", "Created by", "Created on", "Description", "File",
                                "Job creating disk mapping"})
        m_mappingList.AddColumn(heading, LVCFMT_LEFT);
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(m_strTargetSystem,
                                     CString("SELECT ") +
                                         "TABLE_NAME, SYSTEM_TABLE_NAME, SYSTEM_TABLE_SCHEMA, TABLE_OWNER, "
                                         "LAST_ALTERED_TIMESTAMP, TABLE_TEXT, LONG_COMMENT " +
                                         "FROM qsys2/systables WHERE TABLE_NAME LIKE 'QAZKMCORR_%' " +
                                         "ORDER BY LAST_ALTERED_TIMESTAMP DESC",
                                     {}, 10000, this, rows))
    {
        m_mappingList.EndFill(TRUE);
        return FALSE;
    }
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        const CString comment = rows.Value(row, "LONG_COMMENT");
        CString job;
        CString space;
        if (comment.GetLength() > 26)
        {
            job = comment.Left(26);
            space = PadOrTruncate(comment.Mid(26), 20);
        }
        CString schema = rows.Value(row, "SYSTEM_TABLE_SCHEMA");
        CString systemName = rows.Value(row, "SYSTEM_TABLE_NAME");
        schema.Trim();
        systemName.Trim();
        if (IsProductLibrary(schema))
            continue;
        CString status = "Complete";
        bool active = false;
        if (!job.Trim().IsEmpty())
        {
            const CString progress = MappingJobProgress(session, job, space, active);
            if (active && progress.Left(11) == "In progress")
                status = progress;
        }
        const int item = m_mappingList.InsertItem(m_mappingList.GetItemCount(),
                                                  rows.Value(row, "TABLE_NAME").Trim().GetString());
        if (item < 0)
            continue;
        const CString values[] = {schema,
                                  status,
                                  rows.Value(row, "TABLE_OWNER").Trim(),
                                  rows.Value(row, "LAST_ALTERED_TIMESTAMP"),
                                  rows.Value(row, "TABLE_TEXT").Trim(),
                                  systemName,
                                  job};
        for (int column = 0; column < static_cast<int>(std::size(values)); ++column)
            m_mappingList.SetItemText(item, column + 1, values[column].GetString());
        if (systemName == m_strDefaultMapFile && schema == m_strDefaultMapLib)
            m_mappingList.SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
    }
    m_mappingList.EndFill(TRUE);
    return TRUE;
}

void CVantrelImportFrestelDataDlg::SelectMode(int mode)
{
    UpdateData(TRUE);
    m_nRadioSel[0] = mode;
    SyncRadioGroups();
}

void CVantrelImportFrestelDataDlg::OnListChanged(NMHDR*, LRESULT* result)
{
    SyncRadioGroups();
    if (result)
        *result = 0;
}

void CVantrelImportFrestelDataDlg::SyncRadioGroups()
{
    CVantrelDlg::SyncRadioGroups();
    const bool normal = m_nRadioSel[0] == 0;
    if (!m_bFilesGiven)
        if (CWnd* remove = GetDlgItem(static_cast<int>(kImportRemoveFiles)))
            remove->EnableWindow(m_fileList.GetSafeHwnd() && m_fileList.GetSelectedCount() > 0 ? TRUE : FALSE);
    if (CWnd* label = GetDlgItem(static_cast<int>(kImportNameLabel)))
        label->SetWindowText(normal ? "Collection name prefix:" : "Collection name:");
    for (const unsigned id :
         {kImportIndexLabel, kImportIndexEdit, kImportOverwrite, kImportDescriptionLabel, kImportDescriptionEdit})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(normal ? SW_SHOW : SW_HIDE);
    for (const unsigned id : {kImportMappingLabel, kImportMappingNote, kImportMappingList})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(m_bHostAnalysis ? SW_SHOW : SW_HIDE);
}

bool CVantrelImportFrestelDataDlg::IsListed(const CString& path) const
{
    for (int row = 0; row < m_fileList.GetItemCount(); ++row)
        if (m_fileList.GetItemText(row, 0) == path)
            return true;
    return false;
}

void CVantrelImportFrestelDataDlg::OnAddFiles()
{
    if (!UpdateData(TRUE))
        return;
    CFileDialogEx dialog(TRUE, "*.*", nullptr,
                         OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_EXPLORER,
                         "All Files (*.*)|*.*||", this);
    dialog.m_strTitle = "Select File(s) for Upload";
    if (dialog.DoModal() != IDOK)
        return;
    std::vector<CString> refused;
    for (POSITION position = dialog.GetStartPosition(); position;)
    {
        CString path = dialog.GetNextPathName(position);
        if (path.Left(1) == "\\")
        {
            m_fileList.EndFill(TRUE);
            MsgBox(this, NetworkPathRefusal(path), MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
            return;
        }
        CString ending = path.Right(5);
        ending.MakeUpper();
        if (path.GetLength() <= 5 || ending != ".NMON")
        {
            refused.push_back(path);
            continue;
        }
        const CString picked = path;
        path.Replace("\\\\", "\\");
        if (!IsListed(picked))
            m_fileList.InsertItem(m_fileList.GetItemCount(), path.GetString());
    }
    m_fileList.EndFill(TRUE);
    if (!refused.empty())
    {
        CString text = "These files could not be added since they do not end with .nmon: \r\n\r\n";
        for (size_t i = 0; i < refused.size(); ++i)
        {
            if (i == 7)
            {
                text += "...";
                break;
            }
            text += refused[i] + "\r\n";
        }
        MsgBox(this, text, MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
    }
    SyncRadioGroups();
}

void CVantrelImportFrestelDataDlg::OnRemoveFiles()
{
    std::vector<int> selected;
    m_fileList.GetSelectedRows(selected);
    std::sort(selected.rbegin(), selected.rend());
    for (const int row : selected)
        m_fileList.DeleteItem(row);
    SyncRadioGroups();
}

void CVantrelImportFrestelDataDlg::Refuse(const CString& text, unsigned control)
{
    UpdateData(FALSE);
    SetError(text, 0, static_cast<int>(control), 0, FALSE, FALSE);
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(TRUE);
}

void CVantrelImportFrestelDataDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd() || !UpdateData(TRUE))
        return;
    CWnd* ok = GetDlgItem(IDOK);
    if (ok)
        ok->EnableWindow(FALSE);
    const auto reopen = [ok] {
        if (ok)
            ok->EnableWindow(TRUE);
    };
    const int mode = m_nRadioSel[0];

    CString importSystem = m_strSystemName;
    if (m_bFilesGiven)
    {
        importSystem = m_strTargetSystem;
        if (importSystem.Find('-') >= 0)
            importSystem = importSystem.Left(importSystem.Find('-'));
        importSystem.TrimRight();
    }
    std::vector<int> mappings;
    if (m_bHostAnalysis)
        m_mappingList.GetSelectedRows(mappings);
    std::sort(mappings.begin(), mappings.end());
    if (m_bFilesGiven && static_cast<int>(mappings.size()) > kMaxMappings)
        return Refuse("A maximum of 5 disk mappings may be selected.  Too many are currently selected.",
                      kImportMappingList);
    const int method = CVantrelPreferences::GetConnectionFTPMethod(m_strSystemName, m_bSourceIsPartition);
    if (method == TRANSFER_DISABLED)
        return Refuse("FTP use has been disabled to this system within Vantrel.  Edit the connection in order to use "
                      "this feature.",
                      IDOK);
    // The checks and names go to the analysis host, which holds the library. Analysed on the
    // PC, a partition's data needs no host: the partition's own name is none to sign on to.
    CString errorText;
    CVantrelRPC* session = nullptr;
    if (m_bHostAnalysis)
    {
        session = m_strTargetSystem == m_strSystemName || m_strTargetSystem.IsEmpty()
                      ? GetRPCConnection()
                      : CVantrelRPCMgr::GetConnection(m_strTargetSystem, this, errorText, 0);
        if (!session)
            return reopen();
    }
    TrimUpper(m_strLibName);
    TrimUpper(m_strColNamePrefix);

    CString mapping;
    for (size_t i = 0; i < mappings.size() && static_cast<int>(i) < kMaxMappings; ++i)
    {
        const CString table = m_mappingList.GetItemText(mappings[i], 0);
        const CString library = m_mappingList.GetItemText(mappings[i], 1);
        if (!FileExists(session, library, table))
            return Refuse("Unable to continue because the disk mapping file (" + library + "/" + table +
                              ") does not exist.",
                          kImportMappingList);
        mapping += PadOrTruncate(library, 10) + PadOrTruncate(SystemTableName(session, library, table), 10);
    }
    mapping = PadOrTruncate(mapping, 100);
    m_strDescription.TrimRight();
    m_strDescription.Remove('\'');

    if (m_strLibName.IsEmpty() || !IsValidObjectName(m_strLibName, false))
        return Refuse("Please provide a valid library name to import the data into.", kImportLibraryEdit);
    if (m_strColNamePrefix.IsEmpty() || !IsValidObjectName(m_strColNamePrefix, true) ||
        (mode == 0 && m_strColNamePrefix.GetLength() > 7))
        return Refuse("Please provide a valid collection name prefix name to import the data into.  It must start "
                      "with a letter and be 7 characters or less.",
                      kImportNameEdit);
    if (IsSystemLibrary(m_strLibName) || IsProductLibrary(m_strLibName))
        return Refuse("Provide a valid name for the collection library before continuing.  The library specified "
                      "cannot be used.",
                      kImportLibraryEdit);
    if (m_bHostAnalysis && !CreateLibrary_CRTLIB(session, m_strLibName, "1", TRUE, this))
        return reopen();
    if (m_fileList.GetItemCount() == 0)
        return Refuse("One or more files, must be added to the list before continuing.", kImportFileList);
    m_strStartIndex.Trim();
    int index = TextToInt(m_strStartIndex);
    if (mode == 0 && (index < 1 || index > 995))
        return Refuse("The starting collection index value must be between 1 and 995.", kImportIndexEdit);
    m_vecFiles.clear();
    for (int row = 0; row < m_fileList.GetItemCount(); ++row)
    {
        const CString path = m_fileList.GetItemText(row, 0);
        if (path.Left(1) == "\\")
            return Refuse(NetworkPathRefusal(path), kImportFileList);
        m_vecFiles.push_back(path);
    }
    if (m_bHostAnalysis)
    {
        StoredProcedureMgrRequest request;
        request.owner = this;
        request.ownerHandle = GetSafeHwnd();
        request.system = importSystem;
        request.componentType = 22;
        const std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
        if (!manager)
            return reopen();
        manager->SetBatchMode(TRUE, FALSE);
        manager->BeginBatch();
        if (!manager->CreateRoutine(kRoutine))
            return reopen();
    }
    // The upload goes to the import system by that system's own transfer method: a
    // partition's (SSH, say) is not the host's.
    const int uploadMethod =
        importSystem.CompareNoCase(m_strSystemName) == 0 ? method
                                                         : CVantrelPreferences::GetConnectionFTPMethod(importSystem, FALSE);
    const CString temp = GetTempDir() + "/";
    CPartitionHelper source(GetSafeHwnd(), m_strSystemName, -1, m_bSourceIsPartition ? TRUE : FALSE);
    CPartitionHelper target(GetSafeHwnd(), importSystem, -1, FALSE);
    for (const CString& path : m_vecFiles)
    {
        const auto [directory, name] = PartitionDataText::SplitFilePath(path);
        CString collection = m_strColNamePrefix;
        if (mode == 0)
        {
            collection = PartitionDataText::CollectionNameOf(m_strColNamePrefix, index);
            index = PartitionDataText::NextCollectionIndex(index);
            if (!m_iOverwrite && m_bHostAnalysis)
            {
                int tries = 0;
                while (!SystemTableName(session, m_strLibName, "NMDB_" + collection).IsEmpty())
                {
                    if (++tries >= kNamesPerPrefix)
                        return Refuse("No free collection name is left for prefix " + m_strColNamePrefix +
                                          " in library " + m_strLibName + ".",
                                      kImportNameEdit);
                    collection = PartitionDataText::CollectionNameOf(m_strColNamePrefix, index);
                    index = PartitionDataText::NextCollectionIndex(index);
                }
            }
        }
        CString upper = name;
        upper.MakeUpper();
        if (upper.Find(".NMON") < 0)
            return Refuse("The files uploaded must be named *.nmon.", kImportFileList);
        // Paths picked on the PC are the workstation's own, whatever their form.
        const bool absolute = m_bFilesGiven && path.Left(1) == "/";
        if (m_bHostAnalysis)
        {
            if (absolute && importSystem == m_strSourceSystem)
            {
            }
            else if (absolute)
            {
                source.DownloadFile(name, temp, directory, 0, method, 0, 0, 0, 0, 0, 0);
                target.UploadFile(name, temp, "/tmp/", uploadMethod, 0, 0, 0, 0, 0, 0);
            }
            else
                target.UploadFile(name, directory, "/tmp/", uploadMethod, 0, 0, 0, 0, 0, 0);
            const CString hostPath = absolute && m_strSourceKind == "Halvos" ? path : "/tmp/" + name;
            CRemoteCommand::AddCommand(importSystem,
                                       PartitionDataText::NmonImportCommand(m_strLibName, collection, mode, hostPath,
                                                                            m_strDescription, mapping),
                                       "Analysis completed successfully");
            continue;
        }
        CString local = path;
        if (absolute)
        {
            source.DownloadFile(name, temp, directory, 0, method, 0, 0, 0, 0, 0, 0);
            local = temp + name;
        }
        CRemoteCommand::AddCommand(importSystem,
                                   "import " + PadOrTruncate(local, 500) + PadOrTruncate(collection, 10) +
                                       CString::Formatted("%d", mode) + PadOrTruncate(m_strDescription, 50),
                                   "Collection " + collection + (mode == 0 ? " created" : " updated with new data"),
                                   COMMAND_KIND_IMPORT);
    }
    CRemoteCommand::StartThread();
    CVantrelPreferences::SetString(kLibraryKey, m_strLibName, TRUE);
    CVantrelPreferences::SetString(kPrefixKey, m_strColNamePrefix, TRUE);
    CVantrelPreferences::SetInt(kOverwriteKey, m_iOverwrite, TRUE);
    CVantrelPreferences::SetInt(kModeKey, mode, TRUE);
    CVantrelPreferences::SetString(kDescriptionKey, m_strDescription, TRUE);
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

// The label over the file list with its buttons at its right, the mode row, the names, the
// description, then the mappings growing with the dialog; OK and Cancel at the lower right.
void CVantrelImportFrestelDataDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 16;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(kImportDataFrom), 0, 8.5, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kImportFileList), 0, 8.5, r + 1, bFirstPass, 4);
    PlaceInColumns(*this, static_cast<int>(kImportAddFiles), 8.6, 10, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kImportRemoveFiles), 8.6, 10, r + 2, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kImportModeFrame), 0, 10, r + 5, bFirstPass, 1.5);
    PlaceInColumns(*this, static_cast<int>(kImportModeNormal), 0.2, 3, r + 5.4, bFirstPass, 0.8);
    PlaceInColumns(*this, static_cast<int>(kImportModeUpdate), 3, 6, r + 5.4, bFirstPass, 0.8);
    PlaceInColumns(*this, static_cast<int>(kImportModeCombine), 6, 9, r + 5.4, bFirstPass, 0.8);
    PlaceInColumns(*this, static_cast<int>(kImportLibraryLabel), 0, 2.8, r + 7, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kImportLibraryEdit), 2.8, 5, r + 7, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kImportNameLabel), 0, 2.8, r + 8, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kImportNameEdit), 2.8, 5, r + 8, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kImportIndexLabel), 5.2, 6.8, r + 8, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kImportIndexEdit), 6.8, 7.6, r + 8, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kImportOverwrite), 7.8, 10, r + 8, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kImportDescriptionLabel), 0, 2.8, r + 9, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kImportDescriptionEdit), 2.8, 10, r + 9, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kImportMappingLabel), 0, 2.8, r + 10, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kImportMappingNote), 2.8, 10, r + 10, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kImportMappingList), 0, 10, r + 11, bFirstPass, rows - 12);
    PlaceInColumns(*this, static_cast<int>(IDOK), 7, 8.5, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 8.5, 10, rows - 1, bFirstPass);
}
