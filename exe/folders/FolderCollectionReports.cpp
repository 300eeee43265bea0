// CFolderCollection::GenerateReports and UploadReports: the selection of a report set's
// collections, its names and host directories; the report generator registered through
// ReportGenerationLink runs the dialog, the reports and the page.
#include "FolderCollection.h"

#include "AppLog.h"
#include "CoreMessages.h"
#include "FolderLinks.h"
#include "FolderListView.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "ReportSetNames.h"
#include "TransferMethods.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

namespace
{
constexpr const char* kIfsDirDefault = "/QKVD/UserData/Vantrel/reports";
constexpr const char* kReportDirDefault = "C:\\Vantrel\\reports";
constexpr const char* kTransfersOffQuestion =
    "FTP use has been disabled to this system within Vantrel.  Files will not be sent to the IFS.  Continue anyway?";
} // namespace

BOOL CFolderCollection::GenerateReports(BOOL fromTree, const CString& listName, BOOL skipConfirm)
{
    IFolderListView* list = GetListView();
    if (!list)
        return FALSE;
    ReportGenerationStart start;
    start.fromTree = fromTree;
    start.listName = listName;
    start.skipConfirm = skipConfirm;

    std::vector<CFolder*> selected;
    // The rows selected beside a temporary folder are not its collections.
    if (!m_bTemporary)
        list->GetSelectedFolders(selected);
    CString namePart;
    if (selected.empty())
        namePart = m_strCollection;
    else
    {
        CString summarised;
        std::vector<CString> names;
        for (CFolder* folder : selected)
            if (auto* collection = dynamic_cast<CFolderCollection*>(folder);
                collection && CFolder::IsValidFolder(collection))
            {
                start.collections.push_back(collection);
                names.push_back(collection->GetCollection());
                summarised += collection->IsSummarized() ? "1" : "0";
            }
        if (summarised.Find('0') >= 0 && summarised.Find('1') >= 0)
        {
            SetMessage("Generate Reports - All selected collections must be summmarized or unsummarized", 0);
            return FALSE;
        }
        namePart = ReportSetNames::NamePartOfSelection(names);
    }
    if (start.collections.empty())
        start.collections.push_back(this);

    const CString ifsDirectory = CVantrelPreferences::GetString("RGIFSDir", kIfsDirDefault);
    start.setName = ReportSetNames::SetName(ReportSetNames::NowTimestamp(), GetDocument().m_strComponentCode,
                                            GetSystem(), GetLibrary(), namePart);
    start.hostDirectory = ReportSetNames::HostDirectory(ifsDirectory, start.setName);

    if (CVantrelPreferences::GetConnectionFTPMethod(GetSystem(), FALSE) == TRANSFER_DISABLED)
    {
        if (MsgBoxAppWnd(kTransfersOffQuestion, MB_YESNO | MB_ICONQUESTION, "Generate Reports") == ID_MESSAGE_BAR_NO)
            return FALSE;
        start.transfersOff = TRUE;
    }
    else if (CVantrelPreferences::GetInt("RGUpload", 0) == 1)
        QueueReportDirectories(ifsDirectory, start.hostDirectory);
    const auto run = ReportGenerationLink().Get();
    if (!run)
    {
        VANTREL_LOG("No report generator is registered", LOG_ERROR, "CFolderCollection::GenerateReports");
        return FALSE;
    }
    return run(*this, start);
}

void CFolderCollection::QueueReportDirectories(const CString& ifsDirectory, const CString& hostDirectory)
{
    CString setDirectory = hostDirectory;
    if (setDirectory.Right(1) == "/")
        setDirectory = setDirectory.Left(setDirectory.GetLength() - 1);
    CRemoteCommand::AddCommand(GetSystem(), "MKDIR DIR(" + ClQuotedValue(ifsDirectory) + ")", "Directory created");
    CRemoteCommand::AddCommand(GetSystem(), "MKDIR DIR(" + ClQuotedValue(setDirectory) + ")", "Directory created");
}

void CFolderCollection::UploadReports(const CString& fileName, int index, int count, const CString& hostDirectory)
{
    const CString reportDir = CVantrelPreferences::GetString("RGReportDir", kReportDirDefault);
    const int method = CVantrelPreferences::GetConnectionFTPMethod(GetSystem(), FALSE);
    if (method == TRANSFER_DISABLED || CVantrelPreferences::GetInt("RGUpload", 0) == 0)
        return;
    TransferParms parms;
    parms.m_bBinary = fileName.Find(".txt") < 0 ? 1 : 0;
    parms.m_bOwnSettingsKey = 0;
    parms.m_iTransferMethod = method;
    parms.m_iBatchIndex = index;
    parms.m_iBatchCount = count;
    parms.m_bTransferOption = 0;
    parms.m_iShowWindow = 0;
    parms.m_dSizeKB = -1.0;
    // The set name holds blanks: the paths travel in their own fields, not cut from the command.
    parms.m_strLocalPath = CVantrelPaths::JoinPath(CVantrelPaths::MapWindowsPath(reportDir), fileName);
    parms.m_strRemotePath = hostDirectory + fileName;
    CRemoteCommand::AddCommand(GetSystem(), "put " + reportDir + "\\" + fileName + " " + hostDirectory + fileName,
                               CString(), COMMAND_KIND_LOCAL, &parms);
}
