// folderCollection: the analyses of collections: a numbered analysis or the default
// analyses over a list of collections through the stored-procedure manager, the analysis
// chooser over the explorer's selection, and the properties sheet of an output table.
#include "FolderCollection.h"

#include "AnalysisTemplate.h"
#include "AppLog.h"
#include "FolderLinks.h"
#include "FolderListView.h"
#include "NumberText.h"
#include "Quoting.h"
#include "StoredProcedureMgrLink.h"
#include "VantrelConfirmDlg.h"
#include "VantrelPreferences.h"
#include "VantrelSummaryPrompterDlg.h"

#include <memory>

namespace
{
constexpr int kDefaultAnalyses = 255;
constexpr int kDefaultsComponent = 1;
const char* const kDefaultsRoutine = "QZKMRUNDFU";

// The routines whose stack option 2 ("both") runs as two calls, 0 then 1: the option's
// offset after the comma of that number.
struct SplitCall
{
    const char* routine;
    int comma;
    int offset;
};
const SplitCall kSplitCalls[] = {{"QZKMGVSTK1", 2, 4}, {"QZKMVKSTKA", 3, 5}};

// The position of the option character of a split routine's line; -1 when the line has none.
int SplitOptionPosition(const CString& routine, const CString& line)
{
    for (const SplitCall& split : kSplitCalls)
    {
        if (routine != split.routine)
            continue;
        int comma = -1;
        for (int i = 0; i < split.comma; ++i)
            if ((comma = line.Find(',', comma + 1)) < 0)
                return -1;
        const int position = comma + split.offset;
        return position < line.GetLength() && line[position] == '2' ? position : -1;
    }
    return -1;
}

// One line's calls; false when one failed.
bool CallLine(IStoredProcedureMgr& manager, const CString& routine, const CString& line, const CString& success)
{
    const int option = SplitOptionPosition(routine, line);
    if (option < 0)
        return manager.CallProcedure(routine, line, success) != FALSE;
    for (const char* value : {"0", "1"})
    {
        const CString split = line.Left(option) + value + line.Mid(option + 1);
        if (!manager.CallProcedure(routine, split, success))
            return false;
    }
    return true;
}
} // namespace

BOOL CFolderCollection::Summarize(int analysis, std::vector<CString>& entries, const CString& start,
                                  const CString& end)
{
    IVantrelWindow* owner = GetOwnerWindow();
    if (!owner)
        return FALSE;
    std::vector<CString> collections = entries;
    if (collections.empty())
        collections.push_back(m_strCollectionName);
    int type = static_cast<int>(m_doc->m_iComponentType);
    CString routine;
    if (analysis == kDefaultAnalyses)
    {
        routine = kDefaultsRoutine;
        CVantrelConfirmDlg confirm("Would you like to see and control which analyses will be started when using this "
                                   "option?",
                                   "QZKMRUNDFTCheck", FALSE, CWnd::FromHandle(owner->GetWindowHandle()));
        confirm.m_strTitle = "Display Analyze Data window for Run Default analyses?";
        if (confirm.DoModal() == IDOK)
        {
            if (IFolderListView* list = GetListView())
                list->ShowAnalyzeData(1);
            return TRUE;
        }
        type = kDefaultsComponent;
    }
    std::unique_ptr<IStoredProcedureMgr> manager = CreateProcedureMgr(m_strVRM, type);
    if (!manager)
        return FALSE;
    manager->SetBatchMode(FALSE, FALSE);
    if (analysis < kDefaultAnalyses)
        routine = manager->GetAnalysisProgram("1, 11", CString::Formatted("%d", analysis));
    if (routine.IsEmpty() || !manager->CreateRoutine(routine) || !manager->BeginBatch())
        return FALSE;
    CString rangeStart = start;
    CString rangeEnd = end;
    CString parmList;
    if (!manager->GetDefaultParmList(routine, collections, m_strCollectionLib, rangeStart, rangeEnd, 0, CString(),
                                     CString(), parmList))
        return FALSE;
    const std::vector<CString> lines = parmList.IsEmpty() ? std::vector<CString>() : AnalysisTemplate::Lines(parmList);
    const CString code = m_doc->m_strComponentCode;
    for (const CString& text : collections)
    {
        CString library = m_strCollectionLib;
        CString collection = text;
        CString release = m_strVRM;
        AnalysisTemplate::SplitEntry(text, library, collection, release);
        const CString success = manager->GetSuccessMessage(routine, library, collection);
        bool allDone = false;
        if (lines.empty())
        {
            if (!manager->RunAnalysis(routine, SqlLiteral(library) + ", " + SqlLiteral(collection),
                                      library + "/" + collection, success))
                return FALSE;
        }
        else
            for (size_t i = 0; i < lines.size(); ++i)
            {
                const CString line = AnalysisTemplate::FillLine(lines[i], library, collection, release, code);
                if (line.IsEmpty())
                    continue;
                if (!CallLine(*manager, routine, line, success))
                    return FALSE;
                // A last line without the library runs once, for the first collection.
                allDone = i + 1 == lines.size() && lines[i].Find("<<LIBRARYXYZ>>") < 0;
            }
        if (routine != kDefaultsRoutine)
            manager->UpdateCollectionsCache(code + PadOrTruncate(library, 10) + PadOrTruncate(collection, 10), 1);
        if (allDone)
            break;
    }
    manager->SubmitAnalyses();
    return TRUE;
}

BOOL CFolderCollection::AnalyzeCollection(const CString& system, int componentType, const CString& /*componentCode*/,
                                          std::vector<CString>& entries, const CString& start,
                                          const CString& end, int mode, const CString& versionFilter)
{
    if (entries.empty())
    {
        SetMessage("Analyze Collection failed: The list of collections must be supplied.", 0, 0, 0, TRUE, TRUE);
        return FALSE;
    }
    IVantrelWindow* owner = GetOwnerWindow();
    if (!owner)
    {
        SetMessage("Analyze Collection failed: parent window not set", 0, 0, 0, TRUE, TRUE);
        return FALSE;
    }
    CString library = m_strCollectionLib;
    CString collection = m_strCollectionName;
    CString release = m_strVRM;
    AnalysisTemplate::SplitEntry(entries.front(), library, collection, release);
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderCollection::AnalyzeCollection");
    // The default analyses' path (mode 1) starts with the analyses run by default ticked.
    CVantrelSummaryPrompterDlg prompter(system, library, collection, release, componentType,
                                        CWnd::FromHandle(owner->GetWindowHandle()), versionFilter,
                                        mode == 1 ? TRUE : FALSE);
    if (prompter.DoModal() != IDOK)
        return FALSE;
    // A run for later goes to the host as a batch file: its folder is made when missing.
    const bool scheduled = prompter.m_bRunAsJob && CVantrelPreferences::GetInt("ScheduleAnalyses", 0) == 1;
    std::unique_ptr<IStoredProcedureMgr> manager = CreateProcedureMgr(release, componentType, scheduled ? 2 : 0);
    if (!manager)
        return FALSE;
    manager->SetBatchMode(prompter.m_bRunAsJob ? TRUE : FALSE, prompter.m_bUseHighPriority ? TRUE : FALSE);
    // The default run's chooser saved the ticked analyses as the defaults it then runs.
    if (mode == 1)
        return manager->RunDefaultAnalyses(CVantrelSummaryPrompterDlg::kSelectionTypes, library, entries, start, end);
    return manager->RunChosenAnalyses(prompter.m_vecChosenRoutines, entries);
}

int CFolderCollection::DisplayProperties(IVantrelWindow* window)
{
    if (!m_bSQLTable && !m_bSQLIndex)
        return 0;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderCollection::DisplayProperties");
    (void)window;
    const CString object = m_bSQLIndex ? m_strSQLObjectName
                                       : (m_pCatalogEntry ? m_pCatalogEntry->m_strFile : CString());
    const CString description = m_pCatalogEntry ? m_pCatalogEntry->m_strObjectRemarks : CString();
    if (!object.IsEmpty())
        OpenObjectProperties(m_strCollectionLib, object, "*FILE", "PF", description);
    return 0;
}
