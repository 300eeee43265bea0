// Window sets read back from ".zkm" files into a new data viewer.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "CFileDialogEx.h"
#include "ComponentDefinitions.h"
#include "LocalFileHelpers.h"
#include "MessageRouting.h"
#include "VantrelQueryDefinition.h"
#include "WindowSetFile.h"

#include <cstdlib>
#include <memory>
#include <vector>

void CVantrelAppWnd::OnOpenWindowSet()
{
    if (RefuseCommandWhenBusy("CVantrelAppWnd::OnOpenWindowSet"))
        return;
    CFileDialogEx dialog(TRUE, ".zkm", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                         "Vantrel shortcuts (.zkm)|*.zkm|", this);
    if (dialog.DoModal() == IDOK)
        OpenShortcutFile(dialog.GetPathName());
}

BOOL CVantrelAppWnd::OpenShortcutFile(const CString& path)
{
    VANTREL_LOG("OpenShortcutFile " + path, LOG_DEBUG, "CVantrelAppWnd::OpenShortcutFile");
    CString text;
    if (!ReadLocalTextFile(path, text))
    {
        SetError("Cannot read the window set " + path, 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    const CWindowSetFile file = ParseWindowSetFile(text);
    std::vector<CString> problems;
    if (!file.strProblem.IsEmpty())
        problems.push_back(file.strProblem);
    // The set lists each group's tabs last to first: rebuilt the other way round.
    std::vector<std::unique_ptr<CVantrelQueryDefinition>> definitions;
    for (auto block = file.vecBlocks.rbegin(); block != file.vecBlocks.rend(); ++block)
    {
        // Each window comes back as its component's definition, which reads its own entries.
        CVantrelQueryDefinition probe;
        probe.m_strViewInfo = *block;
        std::unique_ptr<CVantrelQueryDefinition> definition(
            CreateComponentDefinition(std::atoi(probe.GetViewInfoField("m_iComponentType").GetString())));
        const int number = static_cast<int>(file.vecBlocks.rend() - block);
        if (!definition->RestoreViewInfo(*block) || definition->m_strSystemName.IsEmpty() ||
            definition->m_strSQL.IsEmpty())
        {
            problems.push_back(CString::Formatted("window %d cannot be rebuilt", number));
            continue;
        }
        definitions.push_back(std::move(definition));
    }
    CString problemText;
    for (const CString& problem : problems)
        problemText += (problemText.IsEmpty() ? "" : "; ") + problem;
    if (definitions.empty())
    {
        SetError(path + ": " + (problemText.IsEmpty() ? CString("no windows") : problemText), 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    const CVantrelQueryDefinition& first = *definitions.front();
    CMainFrameLink* frame = CreateNewDataViewer(first.m_strSystemName, CString(), first.m_strLibraryName,
                                                first.m_strMemberName, 1, 1);
    if (!frame)
    {
        SetError("Cannot open a Data Viewer for the window set " + path, 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    int opened = 0;
    for (auto& definition : definitions)
        if (PostOpenReportWindow(frame->GetWindowHandle(), GetSafeHwnd(), definition.get()))
        {
            definition.release();
            ++opened;
        }
    if (!problemText.IsEmpty())
        frame->SetError(path + ": " + problemText, 0, 0, 0, FALSE, TRUE);
    VANTREL_LOG(CString::Formatted("Window set %s: %d windows", path.GetString(), opened), LOG_INFO,
                "CVantrelAppWnd::OpenShortcutFile");
    return opened > 0;
}
