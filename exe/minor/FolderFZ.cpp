#include "FolderFZ.h"

#include "AppLog.h"
#include "CachedRowReader.h"
#include "ComponentTypes.h"
#include "FolderMinorSection.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "JobHelpers.h"
#include "MinorIds.h"
#include "ODBCDataManager.h"
#include "SortStringArray.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelQueryDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderFZ, CFolderRoot)
IMPLEMENT_DYNAMIC(CFolderFZLib, CFolderLib)
IMPLEMENT_DYNAMIC(CFolderFZCol, CFolderCollection)

namespace
{
const std::shared_ptr<FolderFieldList>& FzLibraryFields()
{
    static const std::shared_ptr<FolderFieldList> fields = []
    {
        auto list = std::make_shared<FolderFieldList>();
        CFolder::AddLibraryFields(list.get());
        return list;
    }();
    return fields;
}

const std::shared_ptr<FolderFieldList>& FzCollectionFields()
{
    static const std::shared_ptr<FolderFieldList> fields =
        CFolderLib::MakeCollectionFields({{"STATUS", "Status", false},
                                          {"STARTTOD", "Start time", false},
                                          {"DESCRIPTION", "Description", false},
                                          {"INTERVALSIZE", "Interval duration (seconds)", false},
                                          {"NBRPAGES", "Number of pages (per interval)", false},
                                          {"CURINT", "Current interval", false},
                                          {"TOTALINT", "Intervals to collect", false},
                                          {"PROCESS", "Job creating collection", false},
                                          {"SYSTEM", "LPAR", false},
                                          {"SYSOSVRM", "Release", false, false}});
    return fields;
}
} // namespace

CFolderFZ::CFolderFZ(CFolder* parent, const CString& name) : CFolderRoot(parent, name, MinorIds::kFzComponentType)
{
    SetFolderType(MinorIds::kFzRootFolderType);
    m_pFieldDefs = FzLibraryFields();
}

FolderFieldList* CFolderFZ::GetFieldDefinitions()
{
    return FzLibraryFields().get();
}

CString CFolderFZ::GetViewInfo(CString& title)
{
    title = GetComponentName(MinorIds::kFzComponentType) + " - " + m_strSystem;
    return "type=CFolderFZ,sys=" + m_strSystem + ",comp=" + MinorIds::kFzComponentCode;
}

BOOL CFolderFZ::BuildList()
{
    std::unique_ptr<CUtil> temporary;
    CUtil* util = GetUtil();
    if (!util)
    {
        temporary = std::make_unique<CUtil>(m_strSystem, MinorIds::kFzComponentType, GetOwnerWindow());
        util = temporary.get();
    }
    if (!GetOwnerWindow())
        return TRUE;
    if (util->IsSQLRunning())
        return FALSE;
    std::vector<LibraryListEntry> files;
    util->ListCollectionObjects(&files, MinorIds::kFzDataFile, FALSE);
    if (util->IsSQLCanceled())
        return FALSE;
    ShowLibraryFilterInName();
    for (const LibraryListEntry& file : files)
    {
        // The object list gives the library second.
        const CString library = file.m_strTexts[1];
        if (!library.IsEmpty())
            AddChild(CreateLibraryFolder(LibraryListEntry(library)), -1);
    }
    return TRUE;
}

CFolder* CFolderFZ::CreateLibraryFolder(const LibraryListEntry& row)
{
    return new CFolderFZLib(this, row);
}

CFolderFZLib::CFolderFZLib(CFolder* parent, const LibraryListEntry& row) : CFolderLib(parent, row)
{
    SetFolderType(MinorIds::kFzLibraryFolderType);
    m_pFieldDefs = FzCollectionFields();
}

FolderFieldList* CFolderFZLib::GetFieldDefinitions()
{
    return FzCollectionFields().get();
}

CString CFolderFZLib::RunInformationStatement(const CString& library, const CString& separator)
{
    // The library stands in the FROM clause as a name, so it must be one.
    if (!IsValidObjectName(library, false))
        return CString();
    return "SELECT * FROM " + library + separator + MinorIds::kFzRunFile;
}

BOOL CFolderFZLib::BuildList()
{
    CFolderLib::BuildList();
    ClearObjectCheckCache(TRUE);
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    std::vector<CString> listed;
    GetMemberList(session, m_strLibName, MinorIds::kFzDataFile, listed);
    // The list gives the names capitalised for display; the host's member names are upper case.
    CSortStringArray members;
    for (CString name : listed)
        members.push_back(name.MakeUpper());
    if (members.empty())
        return TRUE;
    if (!MemberExists(session, m_strLibName, MinorIds::kFzRunFile, "*FIRST"))
        return FALSE;
    const CString statement = RunInformationStatement(m_strLibName, m_strQualifier);
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (statement.IsEmpty() || !definition || !manager || IsSQLRunning())
        return FALSE;
    definition->SetSQL(statement);
    definition->SetReportDesc(GetListTitle());
    if (!manager->RetrieveAllRecordsIntoCache(FALSE, MinorIds::kFzMaxRunRows, FALSE, FALSE, FALSE, -1) ||
        manager->m_bStop)
    {
        LogFolderListEnd(manager, GetListTitle(), "failed");
        manager->CloseCursor();
        return FALSE;
    }
    const CCachedRowReader field(manager);
    for (manager->m_lCurrentRow = 0; !manager->IsEOF() && !manager->m_bStop; manager->MoveNextRow())
    {
        const CString member = field("MBR");
        // A row whose member left the dump file is no collection.
        if (member.IsEmpty() || !members.Contains(member, TRUE))
            continue;
        CFolderFZCol::RunRow row{field("STARTTIME"), field("SYSOSVRM"), field("DESC"),      field("STATUS"),
                                 field("CURINT"),    field("INTERVALS"), field("INTDUR"),   field("NBRPAGES"),
                                 CFolderFZCol::ProcessText(field("CALLJOB")), field("SYSNAME")};
        if (TextToInt(row.release) == 0)
            row.release = GetServerVRM();
        auto* collection = new CFolderFZCol(this, m_strLibName, member);
        collection->SetRowValues(row);
        AddChild(collection, -1);
    }
    manager->CloseCursor();
    return TRUE;
}

CFolderFZCol::CFolderFZCol(CFolder* parent, const CString& library, const CString& member)
    : CFolderCollection(parent, library, member)
{
    SetFolderType(MinorIds::kFzCollectionFolderType);
    if (parent)
        SetReleaseLevels(parent->GetServerVRM(), CString());
}

BOOL CFolderFZCol::BuildList()
{
    AddOutputFilesSection();
    AddSection(CFolderSection::kUserReports, CFolderSection::kUserReportsKind);
    return TRUE;
}

void CFolderFZCol::AddSection(int folderType, int sectionKind)
{
    auto* section = new CFolderMinorSection(this, folderType, sectionKind, "TABLE_NAME LIKE 'QAZKMFZ%' ");
    section->SetSectionKind(sectionKind);
    AddChild(section, -1);
}

CString CFolderFZCol::StatusText(const CString& letter, bool jobActive)
{
    if (letter == "R")
        return jobActive ? "In progress" : "Ready";
    if (letter == "E")
        return "Ended in error";
    if (letter == "D")
        return "Ready";
    return letter;
}

CString CFolderFZCol::ReleaseText(const CString& release)
{
    if (release.GetLength() != 3)
        return release;
    return "V" + release.Mid(0, 1) + "R" + release.Mid(1, 1) + "M" + release.Mid(2, 1);
}

CString CFolderFZCol::ProcessText(const CString& callingJob)
{
    return callingJob.Left(10) + " " + callingJob.Mid(10, 10) + " " + callingJob.Right(6);
}

void CFolderFZCol::SetRowValues(const RunRow& row)
{
    SetReleaseLevels(row.release, CString());
    bool active = false;
    if (row.status == "R")
    {
        CString name = row.process.Left(10);
        CString user = row.process.Mid(11, 10);
        CString number = row.process.Right(6);
        name.Trim();
        user.Trim();
        number.Trim();
        CVantrelRPC* session = GetRPCConnection();
        active = session && IsJobActive(session, name, user, number);
        if (active)
            SetFolderType(MinorIds::kFzRunningFolderType);
    }
    CString status = StatusText(row.status, active);
    const CString release = ReleaseText(row.release);
    SetCollectionStart(row.start);
    if (m_bOld && status.Find("Old") < 0)
        status = "Old - " + status;
    SetValueByName("STATUS", status);
    SetValueByName("SYSOSVRM", release);
    SetValueByName("INTERVALSIZE", row.duration);
    SetValueByName("NBRPAGES", row.pages);
    SetValueByName("CURINT", row.currentInterval);
    SetValueByName("TOTALINT", row.intervals);
    SetValueByName("STARTTOD", row.start);
    SetValueByName("DESCRIPTION", row.description);
    SetValueByName("PROCESS", row.process);
    SetValueByName("SYSTEM", row.system);
}
