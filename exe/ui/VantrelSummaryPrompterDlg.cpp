#include "VantrelSummaryPrompterDlg.h"

#include "CDataExchange.h"
#include "CListCtrl.h"
#include "SummaryPrompterIds.h"
#include "VantrelPreferences.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelSummaryPrompterDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelSummaryPrompterDlg, CVantrelDlg)
END_MESSAGE_MAP()

namespace
{
constexpr int kDefaultsPosition = 255;
const char* const kBatchPreference = "RunAnalysesInBatch";
const char* const kCombinePreference = "CVantrelSummaryPrompterDlg_m_bCombine";
} // namespace

CVantrelSummaryPrompterDlg::CVantrelSummaryPrompterDlg(const CString& system, const CString& library,
                                                       const CString& collection, const CString& release,
                                                       int componentType, const CString& start, const CString& end,
                                                       CWnd* parent, int mode)
    : CVantrelDlg(IDD_SUMMARY_PROMPTER, system, parent, FALSE), m_strLibrary(library), m_strCollection(collection),
      m_strRelease(release), m_iComponentType(componentType), m_strStart(start), m_strEnd(end), m_iMode(mode),
      m_bBatch(CVantrelPreferences::GetInt(kBatchPreference, 0) == 1),
      m_bCombine(CVantrelPreferences::GetInt(kCombinePreference, 0) == 1)
{
}

std::vector<ProcedureEntry> CVantrelSummaryPrompterDlg::ChoosableAnalyses(const std::vector<ProcedureEntry>& routines)
{
    std::vector<ProcedureEntry> analyses;
    for (const ProcedureEntry& routine : routines)
        if ((routine.type == 1 || routine.type == 11) && routine.pos > 0 && routine.pos < kDefaultsPosition)
            analyses.push_back(routine);
    std::stable_sort(analyses.begin(), analyses.end(),
                     [](const ProcedureEntry& a, const ProcedureEntry& b) { return a.pos < b.pos; });
    return analyses;
}

CListCtrl* CVantrelSummaryPrompterDlg::GetAnalysesList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(static_cast<int>(IDC_SUMMARY_ANALYSES)));
}

void CVantrelSummaryPrompterDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Check(dx, static_cast<int>(IDC_SUMMARY_BATCH), m_bBatch);
    DDX_Check(dx, static_cast<int>(IDC_SUMMARY_COMBINE), m_bCombine);
}

BOOL CVantrelSummaryPrompterDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    SetTitleWithSystem("Analyze Collection");
    CString text = "Analyses of " + m_strLibrary + "/" + m_strCollection;
    if (!m_strRelease.IsEmpty())
        text += " (release " + m_strRelease + ")";
    SetDlgItemText(static_cast<int>(IDC_SUMMARY_COLLECTION), text);
    CListCtrl* list = GetAnalysesList();
    if (!list)
        return FALSE;
    list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    list->InsertColumn(0, "Analysis", LVCFMT_LEFT, 260);
    list->InsertColumn(1, "Program", LVCFMT_LEFT, 100);
    StoredProcedureMgrRequest request;
    request.owner = this;
    request.ownerHandle = GetSafeHwnd();
    request.system = m_strSystemName;
    request.release = m_strRelease;
    request.componentType = m_iComponentType;
    std::vector<ProcedureEntry> routines;
    if (std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request))
        manager->LoadProcedureList(routines);
    m_vecAnalyses = ChoosableAnalyses(routines);
    for (size_t i = 0; i < m_vecAnalyses.size(); ++i)
    {
        CString name = m_vecAnalyses[i].analysisName;
        name.Trim();
        const int row = list->InsertItem(static_cast<int>(i), name.IsEmpty() ? m_vecAnalyses[i].program.GetString()
                                                                             : name.GetString());
        list->SetItemText(row, 1, m_vecAnalyses[i].program.GetString());
        list->SetItemData(row, i);
    }
    if (m_vecAnalyses.empty())
        m_strPendingMessage = "No analyses are available for this collection.";
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelSummaryPrompterDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    m_vecChosenRoutines.clear();
    if (CListCtrl* list = GetAnalysesList())
        for (int row = 0; row < list->GetItemCount(); ++row)
            if (list->GetCheck(row))
            {
                const size_t index = static_cast<size_t>(list->GetItemData(row));
                if (index < m_vecAnalyses.size())
                    m_vecChosenRoutines.push_back(m_vecAnalyses[index].program);
            }
    if (m_vecChosenRoutines.empty())
    {
        SetError("Select at least one analysis to run.", 1, static_cast<int>(IDC_SUMMARY_ANALYSES), 0, TRUE, TRUE);
        return;
    }
    CVantrelPreferences::SetInt(kCombinePreference, m_bCombine, TRUE);
    CVantrelDlg::OnOK();
}

void CVantrelSummaryPrompterDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 14;
    constexpr double columns = 7;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInCells(IDC_SUMMARY_COLLECTION, 0, 4, r, bFirstPass);
    PlaceInCells(IDOK, 5, 5, r, bFirstPass);
    PlaceInCells(IDC_SUMMARY_BATCH, 0, 2, r + 1, bFirstPass);
    PlaceInCells(IDC_SUMMARY_COMBINE, 3, 4, r + 1, bFirstPass);
    PlaceInCells(IDCANCEL, 5, 5, r + 1, bFirstPass);
    PlaceControl(static_cast<int>(IDC_SUMMARY_ANALYSES), 0, (r + 2) / rows, 1, 1, bFirstPass, r + 2, nullptr, 1);
}
