// Compile and auto compile of the source members the explorer list shows: the compile
// dialog gets the members and their source types and queues its commands; auto compile
// opens each member's source sheet first and a dialog for that member alone.
#include "ExplorerListFamilies.h"

#include "AppLog.h"
#include "ExplorerLinks.h"
#include "FolderBaseMember.h"
#include "RemoteCommand.h"
#include "VantrelListView.h"
#include "WindowRouting.h"

#include <algorithm>
#include <iterator>

namespace
{
const char* const kSupportedTypes[] = {"CLP", "CLLE", "RPGLE", "SQLRPGLE", "C", "SQLCPP", "SQLC", "CPP", "CMD", "PNLGRP"};

bool IsSupportedSourceType(const CString& type)
{
    return std::any_of(std::begin(kSupportedTypes), std::end(kSupportedTypes),
                       [&](const char* supported) { return type == supported; });
}

CString SourceTypeOf(CFolderBaseMember& member)
{
    CString type = member.GetValueByName("SOURCE_TYPE");
    if (type.Trim().IsEmpty())
        type = member.m_strSourceType;
    return type.Trim();
}

// The selected source members (every one selected, whatever kind of row is selected last);
// false when a row has no folder or the first member's type cannot be compiled (told).
bool SelectedMembers(CVantrelListView& list, std::vector<CFolderBaseMember*>& members, bool inMessageBox)
{
    bool complete = true;
    for (CFolder* folder : ListCommands::SelectedFolders(list, complete))
        if (auto* member = dynamic_cast<CFolderBaseMember*>(folder))
            members.push_back(member);
    if (!complete)
        return false;
    if (members.empty())
        return false;
    const CString first = SourceTypeOf(*members.front());
    if (IsSupportedSourceType(first))
        return true;
    const CString text = "Source type " + first + " is not supported.  Operation aborted.";
    if (inMessageBox)
        ListCommands::Inform(list, text);
    else
        list.SetError(text, 0);
    return false;
}

void OnCompile(CVantrelListView& list, UINT)
{
    std::vector<CFolderBaseMember*> members;
    const auto dialog = CompileDialogLink().Get();
    if (!SelectedMembers(list, members, true) || !dialog)
        return;
    CompileRequest request;
    for (CFolderBaseMember* member : members)
    {
        request.members += (request.members.IsEmpty() ? "" : ", ") + member->m_strMemberName;
        request.types += (request.types.IsEmpty() ? "" : ", ") + SourceTypeOf(*member);
    }
    const CFolderBaseMember& last = *members.back();
    request.system = last.GetSystem();
    request.sourceFile = last.m_strFileName;
    request.library = last.m_strLibName;
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnCompile");
    if (dialog(&list, request))
        CRemoteCommand::StartThread();
}

void OnAutoCompile(CVantrelListView& list, UINT)
{
    std::vector<CFolderBaseMember*> members;
    const auto dialog = CompileDialogLink().Get();
    const auto sheet = EditMemberSheetLink().Get();
    if (!SelectedMembers(list, members, false) || !dialog || !sheet)
        return;
    for (CFolderBaseMember* member : members)
    {
        if (!sheet(&list, member))
            continue;
        CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__,
                              "CVantrelListView::OnAutoCompile");
        const CompileRequest request{member->GetSystem(), member->m_strFileName, member->m_strLibName,
                                     member->m_strMemberName, SourceTypeOf(*member), 1};
        // Cancel ends the command: what earlier dialogs queued waits for the next start.
        if (!dialog(&list, request))
            return;
    }
    CRemoteCommand::StartThread();
}

const ListFamilyCommand kCompileRows[] = {
    {37685, 37685, "CVantrelListView::OnCompile", OnCompile},
    {37690, 37690, "CVantrelListView::OnAutoCompile", OnAutoCompile},
};
} // namespace

std::span<const ListFamilyCommand> CompileCommands()
{
    return kCompileRows;
}
