#include "FolderBaseMember.h"

#include "AppLog.h"
#include "CWnd.h"
#include "FolderReportIds.h"
#include "FoldersResourceIds.h"
#include "HostNames.h"
#include "HostRename.h"
#include "RemoteCommand.h"
#include "SpoolFileDocument.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelWindow.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CFolderBaseMember, CFolder)

CFolderBaseMember::CFolderBaseMember(CFolder* parent, const CString& system, const CString& library,
                                     const CString& file, const CString& member, const CString& sourceType)
    : CFolder(parent, system), m_strLibName(library), m_strFileName(file), m_strMemberName(member),
      m_strSourceType(sourceType)
{
    SetValue(0, member);
}

int CFolderBaseMember::Delete()
{
    CRemoteCommand::AddCommand(m_strSystem,
                               "RMVM FILE(" + m_strLibName + "/" + m_strFileName + ") MBR(" + m_strMemberName + ")",
                               "Removed member " + m_strMemberName + " from file " + m_strFileName);
    return TRUE;
}

std::vector<std::pair<CString, CString>> CFolderBaseMember::ClearCommands(const CString& library, const CString& file,
                                                                          const CString& member)
{
    const CString alias = "QTEMP/" + library + "_" + file;
    const CString target = library + "/" + file + "(" + member + ")";
    return {
        {"QZKMGUI/QRUNSQL SQL('CREATE OR REPLACE ALIAS " + alias + " for " + target + "')", "Alias created"},
        {"QZKMGUI/QRUNSQL SQL('DELETE FROM " + alias + "')", "All rows removed from table " + target},
        {"QZKMGUI/QRUNSQL SQL('DROP ALIAS " + alias + "')", "Alias removed"},
    };
}

int CFolderBaseMember::Clear()
{
    // Host names never hold a quote; anything else cannot go into the quoted statements.
    if (!IsHostObjectName(m_strLibName) || !IsHostObjectName(m_strFileName) || !IsHostObjectName(m_strMemberName))
    {
        SetMessage("Unable to clear member " + m_strMemberName, 0);
        return FALSE;
    }
    for (const auto& [command, completion] : ClearCommands(m_strLibName, m_strFileName, m_strMemberName))
        CRemoteCommand::AddCommand(m_strSystem, command, completion);
    return TRUE;
}

int CFolderBaseMember::Rename(const CString& /*name*/)
{
    const CString newName = RenameOnHost(
        *this, m_strLibName, m_strMemberName, "*MBR",
        [this](const CString& name)
        {
            return "QSYS/RNMM FILE(" + m_strLibName + "/" + m_strFileName + ") MBR(" + m_strMemberName + ") NEWMBR(" +
                   name + ")";
        },
        "Unable to rename member");
    if (newName.IsEmpty())
        return FALSE;
    m_strMemberName = newName;
    SetValue(0, newName);
    return TRUE;
}

platform::Hook<CFolderBaseMember::MemberSheet>& CFolderBaseMember::SheetLink()
{
    static platform::Hook<MemberSheet> link;
    return link;
}

CString CFolderBaseMember::GetSourceType()
{
    if (m_strSourceType.IsEmpty())
        m_strSourceType = GetValueByName("SOURCE_TYPE").Trim();
    return m_strSourceType;
}

int CFolderBaseMember::EditMember(CWnd* parent)
{
    if (const auto sheet = SheetLink().Get())
        sheet(*this, parent, TRUE, 0);
    return 1;
}

int CFolderBaseMember::DisplayProperties(IVantrelWindow* window)
{
    if (const auto sheet = SheetLink().Get())
        sheet(*this, window ? CWnd::FromHandle(window->GetWindowHandle()) : nullptr, FALSE, 0);
    return 0;
}

BOOL CFolderBaseMember::QualifySourceToQSYS(CWnd* parent)
{
    CVantrelPreferences::SetInt("QualifyQSYS", 1, TRUE);
    if (const auto sheet = SheetLink().Get())
        sheet(*this, parent, TRUE, 1);
    return TRUE;
}

UINT CFolderBaseMember::DefaultMenuCommand(UINT defaultCommand)
{
    return defaultCommand == ID_FOLDER_EXPLORE ? ID_SECTION_OPEN_TABLES : defaultCommand;
}

UINT CFolderBaseMember::MenuOfSourceType(const CString& sourceType)
{
    static const char* const kCompiled[] = {"RPGLE", "SQLRPGLE", "CPP", "C", "SQLCPP", "SQLC", "CMD", "PNLGRP"};
    if (sourceType == "CLP" || sourceType == "CLLE")
        return IDR_BASE_MEMBER_CL_MENU;
    for (const char* type : kCompiled)
        if (sourceType == type)
            return IDR_BASE_MEMBER_COMPILED_MENU;
    return IDR_BASE_MEMBER_MENU;
}

IMPLEMENT_DYNAMIC(CFolderBaseSpoolFile, CFolder)

CFolderBaseSpoolFile::CFolderBaseSpoolFile(CFolder* parent, const CString& system, const CString& file,
                                           const CString& number, const CString& job, const CString& queue)
    : CFolder(parent, system), m_strSpoolFile(file), m_strSpoolNumber(number), m_strQualifiedJob(job),
      m_strQueueName(queue.Left(10)), m_strQueueLibrary(queue.Mid(10))
{
    m_iFolderType = kFolderType;
    m_strQueueName.TrimRight();
    m_strQueueLibrary.TrimRight();
    SetValue(0, file);
}

UINT CFolderBaseSpoolFile::GetMenuId()
{
    return IDR_SPOOLED_FILE_MENU;
}

namespace
{
// The job's part (0-based start, length) trimmed of blanks after it.
CString JobPart(const CString& job, int start, int length)
{
    CString part = job.Mid(start, length);
    return part.TrimRight();
}
// A part of the job trimmed on both sides and upper case.
CString JobField(const CString& job, int start, int length)
{
    CString part = job.Mid(start, length);
    return TrimUpper(part);
}
constexpr int kQualifiedJobLength = 26;
} // namespace

CString CFolderBaseSpoolFile::DeleteCommand(const CString& file, const CString& number, const CString& job)
{
    return "DLTSPLF FILE(" + file + ") JOB(" + JobPart(job, 20, 6) + "/" + JobPart(job, 10, 10) + "/" +
           JobPart(job, 0, 10) + ") SPLNBR(" + number + ") ";
}

int CFolderBaseSpoolFile::Delete()
{
    CRemoteCommand::AddCommand(m_strSystem, DeleteCommand(m_strSpoolFile, m_strSpoolNumber, m_strQualifiedJob),
                               "Spool file " + m_strSpoolFile + " deleted.");
    return FALSE;
}

platform::Hook<SpoolPropertiesSheetOpener>& SpoolPropertiesSheetLink()
{
    static platform::Hook<SpoolPropertiesSheetOpener> link;
    return link;
}

int CFolderBaseSpoolFile::DisplayProperties(IVantrelWindow* window)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderBaseSpoolFile::DisplayProperties");
    if (const auto sheet = SpoolPropertiesSheetLink().Get())
        sheet(*this, window);
    return FALSE;
}

int CFolderBaseSpoolFile::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    const int result = CFolder::EnableMenuItems(menu, fromTree);
    if (menu)
        for (const UINT download : {kDownloadCommand, kDownloadAndOpenCommand})
            EnableContextMenuItem(menu, download, TRUE);
    return result;
}

CString CFolderBaseSpoolFile::GetQualifiedJobName() const
{
    if (m_strQualifiedJob.GetLength() != kQualifiedJobLength)
        return CString();
    return m_strQualifiedJob.Mid(20, 6) + "/" + JobPart(m_strQualifiedJob, 10, 10) + "/" +
           JobPart(m_strQualifiedJob, 0, 10);
}

CDocument* CFolderBaseSpoolFile::CreateSpoolFileDefinition() const
{
    if (m_strQualifiedJob.GetLength() != kQualifiedJobLength || m_strSpoolFile.IsEmpty())
        return nullptr;
    // The row's own file: a job can hold several files of one name.
    return CreateSpoolFileDocument(m_strSystem, m_strSpoolFile, m_strQualifiedJob, TextToInt(m_strSpoolNumber));
}

CString CFolderBaseSpoolFile::GetJobName()
{
    return JobField(m_strQualifiedJob, 0, 10);
}

CString CFolderBaseSpoolFile::GetJobUser() const
{
    return JobField(m_strQualifiedJob, 10, 10);
}

CString CFolderBaseSpoolFile::GetJobNumber() const
{
    return JobField(m_strQualifiedJob, 20, 6);
}
