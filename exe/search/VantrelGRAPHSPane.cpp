#include "VantrelGRAPHSPane.h"

#include "CButton.h"
#include "CCmdUI.h"
#include "CEdit.h"
#include "DockingPaneClasses.h"
#include "FolderGraphSearch.h"
#include "SystemCache.h"
#include "VantrelPreferences.h"
#include "VantrelTreeView.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelGRAPHSPane, CVantrelSystemSearchPane)

namespace
{
constexpr UINT kGraphsTemplate = 4625;
constexpr int kGraphsNeededRelease = 710;
constexpr int kCategoryLabel = 2544;
constexpr int kCategoryEdit = 4362;
constexpr int kSUMOnlyBox = 1471;
constexpr int kAllVRMsBox = 1474;
constexpr int kTitleLabel = 1851;
constexpr int kTitleEdit = 1788;
constexpr int kIncludeLabel = 7119;
constexpr int kGraphsBox = 1472;
constexpr int kTablesBox = 1473;
constexpr int kSQLLabel = 2955;
constexpr int kSQLEdit = 4361;
constexpr int kHiddenBox = 7132;
constexpr int kRequirementLabel = 2545;
constexpr int kRequirementEdit = 4363;
constexpr int kCategoryLimit = 5;
// The component boxes in the criteria's component order (VK, CS, GV, QX, PC, ZR).
constexpr int kComponentBoxes[6] = {1470, 1395, 2690, 2691, 7130, 7131};
constexpr const char* kSystemKey = "CVantrelGRAPHSPane_m_strSystemName";
constexpr const char* kResultsKey = "CVantrelGRAPHSPane_m_iResults";

const PaneControlPlace kGraphsLayout[] = {
    {IDC_SYSPANE_SYSTEM_LABEL, 4, 60, 1, true},
    {IDC_SYSPANE_SYSTEM, 62, 172, 1},
    {kCategoryLabel, 180, 214, 1, true},
    {kCategoryEdit, 216, 256, 1},
    {kSUMOnlyBox, 262, 332, 1},
    {kAllVRMsBox, 336, 390, 1},
    {IDC_SYSPANE_RESET, 396, 436, 1},
    {IDC_SYSPANE_SEARCH, 440, 480, 1},
    {kTitleLabel, 4, 60, 2, true},
    {kTitleEdit, 62, 172, 2},
    {kIncludeLabel, 180, 214, 2, true},
    {kGraphsBox, 216, 256, 2},
    {kTablesBox, 260, 300, 2},
    {kComponentBoxes[0], 304, 334, 2},
    {kComponentBoxes[1], 338, 368, 2},
    {kComponentBoxes[2], 372, 402, 2},
    {IDC_SYSPANE_NEW_VIEW, 408, 480, 2},
    {kSQLLabel, 4, 60, 3, true},
    {kSQLEdit, 62, 172, 3},
    {kHiddenBox, 180, 240, 3},
    {kComponentBoxes[3], 244, 274, 3},
    {kComponentBoxes[4], 278, 308, 3},
    {kComponentBoxes[5], 312, 342, 3},
    {kRequirementLabel, 348, 388, 3, true},
    {kRequirementEdit, 390, 430, 3},
};

CString RightTrimmed(CString text)
{
    text.TrimRight();
    return text;
}
} // namespace

BEGIN_MESSAGE_MAP(CVantrelGRAPHSPane, CVantrelSystemSearchPane)
ON_UPDATE_COMMAND_UI(IDC_SYSPANE_RESET, OnUpdateNotBusy)
ON_UPDATE_COMMAND_UI(IDC_SYSPANE_SEARCH, OnUpdateNotBusy)
END_MESSAGE_MAP()

CVantrelGRAPHSPane::CVantrelGRAPHSPane(const CString& system)
    : CVantrelSystemSearchPane(system, {kGraphsTemplate, kGraphsLayout, std::size(kGraphsLayout)})
{
    if (m_strSystemName.IsEmpty())
        m_strSystemName = CVantrelPreferences::GetString(kSystemKey, CSystemCache::GetDefaultSystem(FALSE));
    m_criteria = GraphSearchCriteria::LoadStored();
    m_bNewWindow = CVantrelPreferences::GetInt(kResultsKey, 0) != 0;
}

BOOL CVantrelGRAPHSPane::InitPane()
{
    CVantrelSysPane::InitPane();
    AddToolTips({
        {{IDC_SYSPANE_SYSTEM_LABEL, IDC_SYSPANE_SYSTEM}, "Select the system that you wish to use."},
        {{kCategoryLabel, kCategoryEdit},
         "This value is the SQRYCAT column value in various tables in the Vantrel .mdb databases.  These are "
         "Microsoft Access database files and store the graph and query definitions used by the Vantrel GUI.  This "
         "is a 3 character identifier that identifies the type of graph/report.  \r\nExamples: SUM = Collection "
         "overview and initial charts\r\nODG = selection over time graphs."},
        {{kSUMOnlyBox}, "This option indicates that only collection overview and rankings found under the "
                        "collection should be included in the results."},
        {{kAllVRMsBox}, "This option indicates that all varaiations across all Halvos OS VRMs will be searched.  The "
                        "default behavior is only graphs and/or tables for the current system's OS VRM are shown."},
        {{IDC_SYSPANE_RESET}, "This restores all parameters back to the defaults and performs a search."},
        {{IDC_SYSPANE_SEARCH},
         "This performs a search to show the graphs matching the criteria specified.  Tip: You can avoid clicking "
         "this button by pressing the enter key with focus on any control on this screen."},
        {{kTitleLabel, kTitleEdit}, "This option allows you to only show graphs or reports that contain the provided "
                                    "substring within the title."},
        {{kGraphsBox}, "This option, if checked, will include graphs in the results."},
        {{kTablesBox}, "This option, if checked, will include tables (reports) in the results."},
        {{kComponentBoxes[0]}, "This option, if checked, will include Vorsker graphs and/or reports."},
        {{kComponentBoxes[1]}, "This option, if checked, will include Zyvanth graphs and/or reports."},
        {{kComponentBoxes[2]}, "This option, if checked, will include Gavrex graphs and/or reports."},
        {{IDC_SYSPANE_NEW_VIEW},
         "If checked, this will create a new results view rather than reusing the existing one (if applicable.)"},
        {{kSQLLabel, kSQLEdit}, "This option can be used to only return graphs or reports that include the specified "
                                "substring within the SQL statement."},
        {{kHiddenBox}, "This option can be used to only return graphs or reports that are currently not viewable "
                       "within the GUI."},
        {{kComponentBoxes[3]}, "This option, if checked, will include Quexil graphs and/or reports."},
        {{kComponentBoxes[4]}, "This option, if checked, will include Nesquor graphs and/or reports."},
        {{kComponentBoxes[5]}, "This option, if checked, will include Tirvane graphs and/or reports."},
        {{kRequirementLabel, kRequirementEdit},
         "This value is the SQRYVER column value in various tables in the Vantrel .mdb databases.  These are "
         "Microsoft Access database files and store the graph and query definitions used by the Vantrel GUI.  This "
         "is a number used to filter the results shown by setting flags in the collection caching mechanism.  For "
         "example, if the collection contains table QAPMDISK, then disk graphs will be flagged with a specific "
         "identifier that indicates the QAPMDISK file is required to show those graphs."},
    });
    if (auto* category = dynamic_cast<CEdit*>(GetControl(kCategoryEdit)))
        category->LimitText(kCategoryLimit);
    FinishInit();
    OnSUMOnly();
    return TRUE;
}

BOOL CVantrelGRAPHSPane::UpdateData(BOOL save)
{
    CVantrelSysPane::UpdateData(save);
    ExchangeTexts(save, {{kTitleEdit, &m_criteria.m_strGraph},
                         {kSQLEdit, &m_criteria.m_strSQLSearch},
                         {kCategoryEdit, &m_criteria.m_strSQRYCAT},
                         {kRequirementEdit, &m_criteria.m_strSQRYVER}});
    std::pair<int, int*> boxes[] = {
        {kSUMOnlyBox, &m_criteria.m_iSUMOnly}, {kAllVRMsBox, &m_criteria.m_iAllVRMs},
        {kGraphsBox, &m_criteria.m_iGraphs},   {kTablesBox, &m_criteria.m_iTables},
        {kHiddenBox, &m_criteria.m_iHidden},
    };
    for (const auto& [id, value] : boxes)
        if (auto* box = dynamic_cast<CButton*>(GetControl(id)))
        {
            if (save)
                *value = box->GetCheck() == BST_CHECKED ? 1 : 0;
            else
                box->SetCheck(*value ? BST_CHECKED : BST_UNCHECKED);
        }
    for (int i = 0; i < 6; ++i)
        if (auto* box = dynamic_cast<CButton*>(GetControl(kComponentBoxes[i])))
        {
            if (save)
                m_criteria.m_iComponents[i] = box->GetCheck() == BST_CHECKED ? 1 : 0;
            else
                box->SetCheck(m_criteria.m_iComponents[i] ? BST_CHECKED : BST_UNCHECKED);
        }
    if (!save)
        ShowCategory(m_criteria.m_iSUMOnly == 0);
    return TRUE;
}

void CVantrelGRAPHSPane::ShowCategory(bool shown)
{
    bool changed = false;
    for (const int id : {kCategoryLabel, kCategoryEdit})
        if (CWnd* control = GetControl(id); control && ((control->GetStyle() & WS_VISIBLE) != 0) != shown)
        {
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
            changed = true;
        }
    if (changed)
        WrapControlRows();
}

BOOL CVantrelGRAPHSPane::SaveChanges()
{
    m_criteria.m_strGraph = RightTrimmed(m_criteria.m_strGraph);
    m_criteria.m_strSQLSearch = RightTrimmed(m_criteria.m_strSQLSearch);
    CVantrelPreferences::SetString(kSystemKey, m_strSystemName, TRUE);
    m_criteria.Save();
    CVantrelPreferences::SetInt(kResultsKey, m_bNewWindow ? 1 : 0, TRUE);
    return TRUE;
}

void CVantrelGRAPHSPane::OnSUMOnly()
{
    UpdateData(TRUE);
    if (m_criteria.m_iSUMOnly != 0)
        m_criteria.m_strSQRYCAT.Empty();
    UpdateData(FALSE);
}

bool CVantrelGRAPHSPane::PrepareSearch()
{
    if (!CheckSystem(kGraphsNeededRelease, kSysPaneResultComponent))
        return false;
    // The number enters the catalogue's statement: digits only.
    if (!m_criteria.m_strSQRYVER.IsEmpty() && !CGraphSearch::IsRequirementNumber(m_criteria.m_strSQRYVER))
    {
        SetError("The requirement number must be digits only: " + m_criteria.m_strSQRYVER, 0, kRequirementEdit, 0,
                 FALSE, TRUE);
        return false;
    }
    SaveChanges();
    return true;
}

void CVantrelGRAPHSPane::SelectResultFolder(CVantrelTreeView& tree)
{
    tree.SelectFolderOfType(CFolderGraphSearch::kFolderType);
}

CString CVantrelGRAPHSPane::TableViewStatement(CString& description)
{
    // The pane has no table view.
    description.Empty();
    return CString();
}

void CVantrelGRAPHSPane::ResetCriteria()
{
    GraphSearchCriteria reset;
    // Reset searches the system collections only.
    reset.m_iComponents[0] = 0;
    m_criteria = reset;
}

void CVantrelGRAPHSPane::OnUpdateNotBusy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsBusy());
}

BOOL CVantrelGRAPHSPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kSUMOnlyBox)
    {
        OnSUMOnly();
        return TRUE;
    }
    return CVantrelSystemSearchPane::OnCommand(wParam, lParam);
}

void RegisterGraphsPaneClass()
{
    RegisterDockingPaneOf<CVantrelGRAPHSPane>("CVantrelGRAPHSPane");
}
