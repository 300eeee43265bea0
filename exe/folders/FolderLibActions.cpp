// folderLib: the library actions on the host (clear, delete, copy, rename, all queued on
// the remote-command queue) and the analyses over a library's collections.
#include "FolderLib.h"

#include "AnalysisTemplate.h"
#include "AppWndLink.h"
#include "FolderLinks.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "NumberText.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "StoredProcedureMgrLink.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace
{
constexpr int kLibraryNamesAnalysis = 77;
constexpr int kJobSummaryAnalysis = 201;
constexpr int kJobWaitAnalysis = 255;
constexpr int kLibActionsJobWaitComponent = 1;
const char* const kProductTitle = "KVD Vantrel for Halvos";

// The host file whose members are a library's collections, by component type.
CString MainCollectionFile(int type)
{
    switch (type)
    {
    case 1:
        return "QAPYVKRUNI";
    case 5:
        return "QAPMCONF";
    case 0:
        return "QAYPERUNI";
    case 7:
        return "QAPYQXRUNI";
    default:
        return CString();
    }
}

CString TrimmedLibText(CString text)
{
    text.TrimRight();
    return text;
}

CString LibAnalysisEntry(const CString& library, const CString& member, const CString& release)
{
    CString entry = PadOrTruncate(library, 10) + PadOrTruncate(member, 10) + PadOrTruncate(release, 3);
    entry.MakeUpper();
    return entry;
}

} // namespace

int CFolderLib::Clear()
{
    CRemoteCommand::AddCommand(m_strSystem, "QSYS/CLRLIB LIB(" + m_strLibName + ")",
                               "Cleared library '" + m_strLibName + "'");
    return 1;
}

int CFolderLib::Delete()
{
    if (m_strLibName.IsEmpty())
        return 1;
    CRemoteCommand::AddCommand(m_strSystem, "QSYS/DLTLIB LIB(" + m_strLibName + ")",
                               "Deleted library '" + m_strLibName + "'");
    return 1;
}

int CFolderLib::CopyLibrary()
{
    const auto dialog = CopyLibraryDialogLink().Get();
    CString target;
    if (!dialog || !dialog(m_strSystem, m_strLibName, target))
        return 0;
    TrimUpper(target);
    if (!IsHostObjectName(target))
        return 0;
    const CString create = LibraryExists(GetRPCConnection(), target) ? "*NO" : "*YES";
    CRemoteCommand::AddCommand(m_strSystem,
                               "QSYS/CPYLIB FROMLIB(" + m_strLibName + ") TOLIB(" + target + ") CRTLIB(" + create + ") ",
                               "Copied '" + m_strLibName + "' to library '" + target + "'");
    // The copy is closed to the public, also when the library existed before.
    CRemoteCommand::AddCommand(m_strSystem,
                               "QSYS/GRTOBJAUT OBJ(QSYS/" + target + ") OBJTYPE(*LIB) USER(*PUBLIC) AUT(*EXCLUDE)",
                               "Authority set to *PUBLIC *EXCLUDE on copied library");
    return 3;
}

int CFolderLib::Rename(const CString& /*name*/)
{
    const auto dialog = RenameObjectDialogLink().Get();
    CString newName;
    if (!dialog || !dialog(m_strSystem, m_strLibName, "*LIB", newName))
        return 0;
    TrimUpper(newName);
    if (!IsHostObjectName(newName))
        return 0;
    CRemoteCommand::AddCommand(m_strSystem,
                               "QSYS/RNMOBJ OBJ(QSYS/" + m_strLibName + ") OBJTYPE(*LIB) NEWOBJ(" + newName + ")",
                               "Renamed library '" + m_strLibName + "' to '" + newName + "'");
    return 3;
}

void CFolderLib::RemovePexSessionMembers(std::vector<CString>& members)
{
    const auto retrieve = RetrievePexSessionsLink().Get();
    std::vector<CString> sessions;
    if (!retrieve || !retrieve(m_strSystem, "*ALL", "PEXI0200", GetOwnerWindow(), sessions))
        return;
    for (CString session : sessions)
    {
        session.Trim();
        const auto found = std::find_if(members.begin(), members.end(),
                                        [&session](CString member) { return member.Trim().CompareNoCase(session) == 0; });
        if (found != members.end())
            members.erase(found);
    }
}

BOOL CFolderLib::ExpandLibraries(std::vector<CString>* entries)
{
    const int type = static_cast<int>(m_doc->m_iComponentType);
    const CString file = MainCollectionFile(type);
    if (file.IsEmpty())
    {
        MsgBoxAppWnd("This option is not available for " + m_doc->m_strComponentName + ".", MB_OK, "Not yet available");
        return FALSE;
    }
    CVantrelRPC* session = GetRPCConnection();
    std::vector<CString> expanded;
    for (const CString& given : *entries)
    {
        // An entry that already names its collection stays as it is.
        if (given.GetLength() > 10 && !TrimmedLibText(given.Mid(10, 10)).IsEmpty())
        {
            expanded.push_back(given);
            continue;
        }
        CString library = given.Left(10);
        TrimUpper(library);
        std::vector<CString> members;
        if (!GetMemberList(session, library, file, members))
            continue;
        // A trace session's member is written while it runs: no analysis of it.
        if (type == 0)
            RemovePexSessionMembers(members);
        const CString release = CSystemCache::GetLibVRM(type, m_strSystem, library, GetOwnerWindow());
        if (release.GetLength() != 3)
            continue;
        std::sort(members.begin(), members.end(),
                  [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
        for (const CString& member : members)
            expanded.push_back(LibAnalysisEntry(given.Left(10), member, release));
    }
    *entries = expanded;
    if (entries->empty())
    {
        MsgBox(GetOwnerWindow(), "No valid collections exist in the specified libraries.", MB_OK | MB_ICONINFORMATION,
               kProductTitle);
        return FALSE;
    }
    return TRUE;
}

void CFolderLib::RunDefinitionAnalysis(int analysis, CVantrelQueryDefinition* definition)
{
    if (!definition)
        return;
    std::vector<CString> members;
    if (definition->m_vecOfCollections.empty())
        members.push_back(definition->GetCollectionName());
    else
        for (const CString& collection : definition->m_vecOfCollections)
        {
            // "LIB/COL" or "LIB/COL(750)": the member without its library and release.
            CString member = collection.Find('/') >= 0 ? collection.Mid(collection.Find('/') + 1) : collection;
            if (const int release = member.Find('('); release >= 0)
                member = member.Left(release);
            members.push_back(member);
        }
    std::sort(members.begin(), members.end(), [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    const int type = static_cast<int>(m_doc->m_iComponentType);
    const CString release = CSystemCache::GetLibVRM(type, m_strSystem, m_strLibName, GetOwnerWindow());
    if (analysis == kJobSummaryAnalysis)
    {
        const int minimum = type == 1 ? 540 : type == 5 ? 530 : 0;
        if (std::atoi(release.GetString()) < minimum)
        {
            MsgBoxAppWnd("This function is not available for collections created at release " + release,
                         MB_OK | MB_ICONINFORMATION, kProductTitle);
            return;
        }
    }
    std::vector<CString> entries;
    for (const CString& member : members)
        entries.push_back(LibAnalysisEntry(m_strLibName, member, release));
    RunLibraryAnalysis(analysis, &entries, m_strRangeStart, m_strRangeEnd);
}

BOOL CFolderLib::RunLibraryAnalysis(int analysis, std::vector<CString>* given, const CString& start,
                                    const CString& end)
{
    std::vector<CString> own;
    std::vector<CString>& entries = given ? *given : own;
    if (!given)
        own.push_back(m_strLibName);
    if (analysis != kLibraryNamesAnalysis && !ExpandLibraries(&entries))
        return FALSE;
    const int type = analysis == kJobWaitAnalysis ? kLibActionsJobWaitComponent : static_cast<int>(m_doc->m_iComponentType);
    if (entries.empty())
        return FALSE;
    const CString firstLibrary =
        analysis == kLibraryNamesAnalysis ? entries.front() : TrimmedLibText(entries.front().Left(10));
    const CString release = CSystemCache::GetLibVRM(type, m_strSystem, firstLibrary, GetOwnerWindow());

    StoredProcedureMgrRequest request;
    request.owner = dynamic_cast<IVantrelWindow*>(GetAppWnd());
    request.ownerHandle = request.owner ? request.owner->GetWindowHandle() : nullptr;
    request.system = m_strSystem;
    request.release = release;
    request.componentType = type;
    request.namingSeparator = m_strQualifier;
    std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    if (!manager)
        return FALSE;
    manager->SetBatchMode(FALSE, FALSE);
    const CString routine = manager->GetAnalysisProgram("1, 11", CString::Formatted("%d", analysis));
    if (routine.IsEmpty() || !manager->CreateRoutine(routine) || !manager->BeginBatch())
        return FALSE;
    CString rangeStart = start;
    CString rangeEnd = end;
    CString parmList;
    if (!manager->GetDefaultParmList(routine, entries, entries.front(), rangeStart, rangeEnd, 0, CString(), CString(),
                                     parmList))
        return FALSE;
    const std::vector<CString> lines = parmList.IsEmpty() ? std::vector<CString>() : AnalysisTemplate::Lines(parmList);
    const CString code = m_doc->m_strComponentCode;
    std::set<CString> refreshed;
    bool allDone = false;
    for (const CString& entry : entries)
    {
        const bool names = analysis == kLibraryNamesAnalysis;
        const CString library = names ? entry : TrimmedLibText(entry.Left(10));
        const CString collection = names ? CString() : TrimmedLibText(entry.Mid(10, 10));
        const CString success = manager->GetSuccessMessage(routine, library, collection);
        if (lines.empty())
        {
            if (!manager->RunAnalysis(routine, SqlLiteral(library) + ", " + SqlLiteral(collection),
                                      library + "/" + collection, success))
                return FALSE;
        }
        else
            for (size_t i = 0; i < lines.size() && !allDone; ++i)
            {
                const CString line = AnalysisTemplate::FillLine(lines[i], library, collection, release, code);
                if (line.IsEmpty())
                    continue;
                if (!manager->CallProcedure(routine, line, success))
                    return FALSE;
                // A last line without the library runs once for every entry.
                allDone = i + 1 == lines.size() && lines[i].Find("<<LIBRARYXYZ>>") < 0;
            }
        if (refreshed.insert(library).second)
            manager->UpdateCollectionsCache(code + PadOrTruncate(library, 10), 1);
        if (allDone)
            break;
    }
    manager->SubmitAnalyses();
    return TRUE;
}
