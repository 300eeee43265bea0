// The host actions on one trace collection: end (into database files, into a management
// collection object, or without its data), stop, restart and resume, for a session of the
// host's trace facility (ENDPEX, STRPEX) or of the product's collector (the server
// library's ENDGVCOL and RSMGVCOL).
#include "PexCollection.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ConvertPexDataDlg.h"
#include "CoreMessages.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "ODBCDataManager.h"
#include "PexDataDefinition.h"
#include "Quoting.h"
#include "PexEndPEXDlg.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

namespace
{
constexpr const char* kCollectorLibrary = "QZKMGV";
constexpr const char* kTitle = "KVD Vantrel for Halvos";

CString Upper(CString text)
{
    text.MakeUpper();
    return text;
}
} // namespace

BOOL CPexCollection::IsProductCollector() const
{
    return Upper(m_strJob).Find("QZKMGVCOL") >= 0 ? TRUE : FALSE;
}

namespace
{
CString CollectorCommand(const CString& command, const CString& library, const CString& name, const CString& option)
{
    return CString(kCollectorLibrary) + "/" + command + " DATALIB(" + library + ")" + " DATAOPT(" + option + ")" +
           " COLNAME(" + name + ") ";
}

// The names go into host commands as they stand: they must be host object names.
bool NamesAreHostNames(CPexCollection& collection, bool needLibrary)
{
    const CString name = collection.GetCollectionName();
    const CString library = collection.GetLibraryName();
    if (IsValidObjectName(name, true) && (!needLibrary || IsValidObjectName(library, true)))
        return true;
    collection.SetMessage("The collection " + library + "/" + name + " has no host object name: nothing was sent", 0);
    return false;
}
} // namespace

CString CPexCollection::GetStopCommand() const
{
    const CString name = GetCollectionName();
    if (IsProductCollector())
        return Upper(CollectorCommand("ENDGVCOL", GetLibraryName(), name, "*STOP"));
    return Upper("QSYS/ENDPEX SSNID(" + name + ") OPTION(*STOP)");
}

CString CPexCollection::GetResumeCommand() const
{
    const CString name = GetCollectionName();
    if (IsProductCollector())
        return CollectorCommand("RSMGVCOL", GetLibraryName(), name, "*RESUME");
    return "QSYS/STRPEX SSNID(" + name + ") OPTION(*RESUME)   ";
}

CString CPexCollection::GetEndCommand() const
{
    const CString name = Upper(CString(GetCollectionName()).Trim());
    if (IsProductCollector())
        return Upper(CollectorCommand("ENDGVCOL", Upper(CString(GetLibraryName()).Trim()), name, "*DELETE"));
    return Upper("QSYS/ENDPEX SSNID(" + name + ") OPTION(*END) DTAOPT(*DLT)");
}

CString CPexCollection::GetRestartCommand() const
{
    return Upper(CollectorCommand("ENDGVCOL", GetLibraryName(), GetCollectionName(), "*RESTART"));
}

CString CPexCollection::GetEndIntoDataCommand(int dataOption, const CString& library, const CString& name,
                                              const CString& text) const
{
    CString quoted = text;
    quoted.Replace("'", "''");
    const CString session = GetCollectionName();
    if (dataOption == CPexEndPEXDlg::kManagementCollection)
        return "QSYS/ENDPEX SSNID(" + session + ") DTAOPT(*MGTCOL) MGTCOL(" + library + "/" + name +
               ") RPLDTA(*YES) TEXT('" + quoted + "') NBRTHD(1)";
    return "QSYS/ENDPEX SSNID(" + session + ") DTAOPT(*LIB) DTALIB(" + library + ") DTAMBR(" + name +
           ") RPLDTA(*YES) TEXT('" + quoted + "')";
}

CString CPexCollection::GetCreatePexFilesCommand(int dataOption, const CString& library, const CString& name,
                                                 const CString& text) const
{
    if (IsProductCollector())
        return Upper(CollectorCommand("ENDGVCOL", GetLibraryName(), GetCollectionName(), "*CRTDBFILES"));
    CString command =
        "QSYS/SBMJOB CMD(" + GetEndIntoDataCommand(dataOption, library, name, text) + ") JOB(QENDPEX) ALWMLTTHD(*YES) ";
    if (const CString group = GetSystemASPGroup(m_strSystem); !group.IsEmpty())
        command += " INLASPGRP(" + group + ") ";
    return Upper(command);
}

CString CPexCollection::GetCreateServiceFileCommand(const CString& library, const CString& name,
                                                    const CString& text) const
{
    if (IsProductCollector())
        return Upper(CollectorCommand("ENDGVCOL", GetLibraryName(), GetCollectionName(), "*CRTSVCFILE"));
    return Upper(GetEndIntoDataCommand(CPexEndPEXDlg::kManagementCollection, library, name, text) + " ");
}

CString CPexCollection::GetEndRowStatement() const
{
    if (!IsProductCollector())
        return CString();
    const CString name = Upper(CString(GetCollectionName()).Trim());
    const CString library = Upper(CString(GetLibraryName()).Trim());
    return "QZKMGUI/RUNMYSQL STMT('DELETE FROM QUSRSYS/QAZKMCOLS WHERE COLNAME = ''" + name + "'' AND LIBNAME = ''" +
           library + "'' AND COLTYPE = ''GV'' ')";
}

CString CPexCollection::GetSessionObjectTextCommand() const
{
    return "QSYS/CHGOBJD OBJ(QUSRSYS/" + GetCollectionName() + ") OBJTYPE(*USRSPC) TEXT('PEX SESSION OBJECT - " +
           GetLibraryName() + "')";
}

int CPexCollection::EndCollection()
{
    const CString name = GetCollectionName();
    const int answer = MsgBox(GetOwnerWindow(),
                              "PEX collection " + name +
                                  " will be permanently deleted and the data gathered will be lost!  Are you sure?",
                              MB_YESNO, kTitle);
    if (answer != IDYES && answer != ID_MESSAGE_BAR_YES)
        return 0;
    if (!NamesAreHostNames(*this, IsProductCollector() != FALSE))
        return 0;
    CRemoteCommand::AddCommand(m_strSystem, GetEndCommand(), "PEX session " + name + " has been deleted", 0);
    const CString row = GetEndRowStatement();
    if (!row.IsEmpty())
        CRemoteCommand::AddCommand(m_strSystem, row, "DB updated successfully", 0);
    CRemoteCommand::StartThread();
    return 1;
}

void CPexCollection::CreateCollection(const std::vector<CString>& entries)
{
    constexpr int kNameLength = 10;
    const CString created = "Collection created successfully";
    if (entries.empty())
        return;
    if (entries.size() < 2)
    {
        if (!NamesAreHostNames(*this, true))
            return;
        VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CPexCollection::CreateCollection");
        CString name = GetCollectionName();
        name.TrimRight();
        CConvertPexDataDlg dialog(dynamic_cast<CWnd*>(GetAppWnd()), GetLibraryName(), name, m_strSystem,
                                  m_strDescription);
        if (dialog.DoModal() != IDOK)
            return;
        CRemoteCommand::AddCommand(m_strSystem, dialog.GetCommand(), created, 0);
        CRemoteCommand::AddCommand(m_strSystem, "QSYS/DLTUSRSPC USRSPC(QUSRSYS/" + dialog.m_strTargetMember + ")",
                                   "Deleted CRTPEXDTA session userspace", 0);
    }
    else
        for (const CString& entry : entries)
        {
            CString library = entry.Left(kNameLength);
            TrimUpper(library);
            const CString name = CString(entry.Mid(kNameLength)).Trim();
            if (!IsValidObjectName(library, false) || !IsValidObjectName(name, true))
            {
                SetMessage("The collection " + library + "/" + name + " has no host object name: nothing was sent", 0);
                return;
            }
            if (!CreateLibrary_CRTLIB(GetRPCConnection(), library, "1", FALSE, nullptr))
                return;
            CRemoteCommand::AddCommand(m_strSystem,
                                       "QSYS/CRTPEXDTA FROMMGTCOL(" + library + "/" + name +
                                           ") TOMBR(*FROMMGTCOL) TOLIB(*FROMMGTCOL) RPLDTA(*YES) ",
                                       created, 0);
        }
    CRemoteCommand::StartThread();
}

BOOL CPexCollection::CreatePexFiles()
{
    return EndIntoData(CPexEndPEXDlg::kDatabaseFiles);
}

BOOL CPexCollection::CreateServiceFile()
{
    return EndIntoData(CPexEndPEXDlg::kManagementCollection);
}

BOOL CPexCollection::EndIntoData(int dataOption)
{
    const bool files = dataOption == CPexEndPEXDlg::kDatabaseFiles;
    if (!NamesAreHostNames(*this, IsProductCollector() != FALSE))
        return FALSE;
    CString command;
    if (IsProductCollector())
        command = files ? GetCreatePexFilesCommand(dataOption, CString(), CString(), CString())
                        : GetCreateServiceFileCommand(CString(), CString(), CString());
    else
    {
        VANTREL_LOG("Creating modal dialog", LOG_DEBUG,
                    files ? "CPexCollection::CreatePexFiles" : "CPexCollection::CreateServiceFile");
        CPexEndPEXDlg dialog(dynamic_cast<CWnd*>(GetOwnerWindow()), m_strSystem, GetCollectionName(), GetLibraryName(),
                             dataOption);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        // The management collection end keeps an object whatever the form chosen.
        command =
            files ? GetCreatePexFilesCommand(dialog.m_iDataOption, dialog.m_strLibraryName, dialog.m_strCollectionName,
                                             dialog.m_strText)
                  : GetCreateServiceFileCommand(dialog.m_strLibraryName, dialog.m_strCollectionName, dialog.m_strText);
    }
    CRemoteCommand::AddCommand(m_strSystem, command,
                               files ? "Request submitted to create DB files for collection"
                                     : "Request submitted to create management collection object",
                               0);
    CRemoteCommand::StartThread();
    return TRUE;
}

BOOL CPexCollection::RestartCollection()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return 0;
    if (!IsProductCollector())
    {
        SetMessage("This option is not available for this collection", 0);
        return FALSE;
    }
    if (!NamesAreHostNames(*this, true))
        return FALSE;
    const CString command = GetRestartCommand();
    if (session->RunCommand(m_strSystem, command) != 0)
    {
        session->DisplayHostError("Unable to restart collection with command: " + command, FALSE);
        return FALSE;
    }
    UpdateSessionObjectText();
    return TRUE;
}

int CPexCollection::StopCollection()
{
    if (!NamesAreHostNames(*this, IsProductCollector() != FALSE))
        return 0;
    CRemoteCommand::AddCommand(m_strSystem, GetStopCommand(), "Stopped connection successfully", 0);
    CRemoteCommand::StartThread();
    UpdateSessionObjectText();
    return 1;
}

BOOL CPexCollection::ResumeCollection()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return 0;
    if (!NamesAreHostNames(*this, IsProductCollector() != FALSE))
        return FALSE;
    const CString command = GetResumeCommand();
    if (session->RunCommand(m_strSystem, command) != 0)
    {
        session->DisplayHostError("Unable to resume collection with command: " + command, FALSE);
        return FALSE;
    }
    UpdateSessionObjectText();
    return TRUE;
}

int CPexCollection::UpdateSessionObjectText()
{
    if (!IsProductCollector())
        return 1;
    CRemoteCommand::AddCommand(m_strSystem, GetSessionObjectTextCommand(), "Updated PEX session userspace", 0);
    CRemoteCommand::StartThread();
    return 1;
}

CString CPexCollection::GetObjectType() const
{
    return m_strEndFormat == "1" || m_strEndFormat == "2" ? "*SINGLEOBJ" : "*PEXFILES";
}

CString CPexCollection::GetDeleteCommand() const
{
    return CString(kCollectorLibrary) + "/DLTGVCOL LIB(" + GetLibraryName() + ") COLNAME(" + GetCollectionName() +
           ") TYPE(" + GetObjectType() + ")";
}

CString CPexCollection::GetCopyCommand(const CString& library, const CString& name, BOOL move, int summary) const
{
    const CString target = Upper(CString(library).Trim());
    CString source = GetCollectionName();
    source.TrimRight();
    const CString targetName = name.IsEmpty() ? source : name;
    const CString command = move ? "ROVADEZ/MOVGVCOL" : CString(kCollectorLibrary) + "/CPYGVCOL";
    return command + " FROMLIB(" + GetLibraryName() + ") FROMCOL(" + source + ") TOLIB(" + target + ") TOCOL(" +
           targetName + ") TYPE(" + GetObjectType() + ") " + (move && summary == 1 ? "SUM(Y)" : "");
}

int CPexCollection::Delete()
{
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::Delete();
    if (!NamesAreHostNames(*this, true))
        return 0;
    CRemoteCommand::AddCommand(
        m_strSystem, GetDeleteCommand(),
        "Deleted collection '" + GetLibraryName() + "/" + GetCollectionName() + "' successfully.", 0);
    return 3;
}

void CPexCollection::CopyCollection(const CString& library, const CString& collection, int move, int summary)
{
    const CString target = Upper(CString(library).Trim());
    if (!NamesAreHostNames(*this, true) || !IsValidObjectName(target, false) ||
        (!collection.IsEmpty() && !IsValidObjectName(collection, true)))
    {
        SetMessage("The target " + target + "/" + collection + " is no host object name: nothing was sent", 0);
        return;
    }
    const CString source = GetLibraryName() + "/" + GetCollectionName();
    CRemoteCommand::AddCommand(m_strSystem, GetCopyCommand(target, collection, move ? TRUE : FALSE, summary),
                               (move ? "Moved " : "Copied ") + source + " to " + target, 0);
}

CString CPexCollection::GetUpdateFlagsStatement() const
{
    const CString library = GetLibraryName();
    const CString name = GetCollectionName();
    return Upper("UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNGVF2('" + library + "', '" + name +
                 "') WHERE LIBNAME = '" + library + "' AND COLNAME = '" + name + "' AND COLTYPE = 'GV'");
}

bool CPexCollection::UpdateFlags(const CString& flags)
{
    constexpr int kFlagsRelease = 719;
    if (const_cast<CPexCollection*>(this)->GetServerVRMNumber() <= kFlagsRelease)
        return true;
    if (!NamesAreHostNames(*this, true))
        return true;
    CRemoteDBCommand::AddCommand(m_strSystem, GetUpdateFlagsStatement(), "Updated status flags successfully", 0,
                                 flags.IsEmpty() ? TRUE : FALSE);
    return true;
}

bool CPexCollection::ChangeDescription()
{
    if (!CFolderCollection::ChangeDescription())
        return false;
    const CString description = GetValueByName("COLLDESC");
    CString library = m_strLib;
    library.Trim();
    const CString name = GetCollectionName();
    if (!IsValidObjectName(library, false) || !IsValidObjectName(name, false))
        return false;
    CPexDataDefinition definition(m_strSystem, library, name);
    definition.SetOwnerWnd(GetOwnerWindow());
    definition.SetSQL("UPDATE QTEMP/QAYPERUNI_<<LIBNAME>>_<<MBRNAME>> SET QRNDSC = " + SqlLiteral(description));
    CODBCDataManager manager(&definition, GetOwnerWindow(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.CreateConnectionHandles(TRUE) || !definition.PrepareAliases(&manager, "GV"))
    {
        MsgBox(GetOwnerWindow(), "Unable to change collection description.  Check the job log.", MB_ICONINFORMATION,
               kTitle);
        return false;
    }
    definition.ParameterizeSQL();
    CString statement = definition.m_strSQL;
    statement.Replace("<<LIBNAME>>", library);
    statement.Replace("<<MBRNAME>>", name);
    manager.ExecuteSQLStatement(statement, FALSE);
    return true;
}

BOOL CPexCollection::Summarize(int analysis, std::vector<CString>& entries, const CString& start, const CString& end)
{
    CVantrelRPC* session = analysis == kPhysicalDiskAnalysis ? GetRPCConnection() : nullptr;
    if (analysis == kPhysicalDiskAnalysis && (!session || !FileExists(session, m_strLib, "QAPMHDWR")))
    {
        SetMessage("The Physical Disk I/Os Analysis requires a CS collection to exist in the same library containing "
                   "file QAPMHDWR.",
                   0);
        return FALSE;
    }
    const BOOL result = CFolderCollection::Summarize(analysis, entries, start, end);
    m_strReportVersions.Empty();
    return result;
}
