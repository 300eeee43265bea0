#include "VantrelPageSituations.h"

#include "AppLog.h"
#include "CButton.h"
#include "CDataExchange.h"
#include "DocumentOpener.h"
#include "ODBCDataManager.h"
#include "SheetIds.h"
#include "SituationCatalog.h"
#include "CoreMessages.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSituationsEditorDlg.h"
#include "Workstation.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CVantrelPageSituations, CColPage)

namespace
{
enum : int
{
    IDC_SIT_RESET = 2402,
    IDC_SIT_EDIT = 1092,
    IDC_SIT_OPEN_PDF = 1131,
    IDC_SIT_DOUBLE_CLICK_EDITS = 7421,
    IDC_SIT_PATH_LABEL = 7422,
    IDC_SIT_PATH = 4248,
    IDC_SIT_APP_DATA_PATH = 1070,
    IDC_SIT_UPDATE_HOST_SQL = 2391,
    IDC_SIT_LIST = 2348,
};
constexpr UINT kMsgAdd = 38305;
constexpr UINT kMsgEdit = 38301;
constexpr UINT kMsgResetSelected = 38303;
constexpr UINT kMsgOpenPDF = 37747;
constexpr int kSituationsListKindJobWait = 6;
constexpr int kSituationsListKindOther = 7;
constexpr int kCountRowLimit = 10000;
constexpr const char* kBlankPath = "The DB path cannot be blank.";
constexpr const char* kNothingSelected = "Nothing selected";
constexpr const char* kPathTip = "The location to store user-defined changes in Situations.mdb.  To see situations "
                                 "defined in a different location, change the path and hit Enter.";

CString TrimmedRight(CString text)
{
    text.TrimRight();
    return text;
}
} // namespace

BEGIN_MESSAGE_MAP(CVantrelPageSituations, CColPage)
ON_BN_CLICKED(IDC_SIT_RESET, OnReset)
ON_BN_CLICKED(IDC_SIT_EDIT, OnEdit)
ON_BN_CLICKED(IDC_SIT_OPEN_PDF, OnOpenPDF)
ON_BN_CLICKED(IDC_SIT_APP_DATA_PATH, OnUseAppDataPath)
ON_BN_CLICKED(IDC_SIT_UPDATE_HOST_SQL, OnUpdateHostSQL)
ON_MESSAGE(kMsgAdd, OnAddMsg)
ON_MESSAGE(kMsgEdit, OnEditMsg)
ON_MESSAGE(kMsgResetSelected, OnResetSelectedMsg)
ON_MESSAGE(kMsgOpenPDF, OnOpenPDFMsg)
ON_NOTIFY(NM_DBLCLK, IDC_SIT_LIST, OnDblClkList)
END_MESSAGE_MAP()

CVantrelPageSituations::CVantrelPageSituations(CVantrelQueryDefinition* pDefinition)
    : CColPage(pDefinition), m_pDefinition(pDefinition)
{
    m_nTemplateID = kTemplate;
    m_iDoubleClickEdits = CVantrelPreferences::GetInt("DoubleClickEdits", 0);
    m_strSituationPath = CVantrelPreferences::GetString("SituationPath", DefaultSituationPath());
    m_bCreateCancel = TRUE;
}

CVantrelPageSituations::~CVantrelPageSituations() = default;

CString CVantrelPageSituations::DefaultSituationPath()
{
    return CVantrelPaths::AppDataDir() + "/";
}

CString CVantrelPageSituations::CountStatement(const CString& library, const CString& member, BOOL systemCollection)
{
    const CString table = (systemCollection ? "QAZKMCSANL_" : "QAZKMVKANL_DTL_") + member;
    return "SELECT ID, COUNT(*) AS TOTAL FROM " + library + "/" + table +
           " GROUP BY ID HAVING COUNT(*) > 0 ORDER BY TOTAL DESC, ID ASC";
}

CString CVantrelPageSituations::DocumentLink(const CString& programFolder, const CString& componentCode,
                                             const CString& id)
{
    if (std::atoi(id.GetString()) <= 0)
        return CString();
    return "file:///" + programFolder + "/" + componentCode + "/" + id + ".PDF";
}

void CVantrelPageSituations::DoDataExchange(CDataExchange* pDX)
{
    CColPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SIT_PATH, m_strSituationPath);
    DDX_Control(pDX, IDC_SIT_LIST, m_list);
    DDX_Check(pDX, IDC_SIT_DOUBLE_CLICK_EDITS, m_iDoubleClickEdits);
}

BOOL CVantrelPageSituations::OnInitDialog()
{
    CColPage::OnInitDialog();
    AddToolTip(IDC_SIT_RESET, "Use this to discard all changes and return to KVD defaults", 0);
    AddToolTip(IDC_SIT_EDIT,
               "Modify the selection.  Changes are stored in Situations.mdb.  Zip up and send this file to " +
                   CVantrelPreferences::GetString("SupportMailAddress", "support@kvd-vantrel.example") +
                   " if you want us to consider using updates.  Right-click the list for more options.",
               0);
    AddToolTip(IDC_SIT_OPEN_PDF,
               "Show details for an KVD-defined situation in a PDF.  Does not include any changes you made.", 0);
    AddToolTip(IDC_SIT_DOUBLE_CLICK_EDITS,
               "Double-clicking the list will either Edit the situation or use the Open PDF option.", 0);
    AddToolTip(IDC_SIT_PATH_LABEL, kPathTip, 0);
    AddToolTip(IDC_SIT_PATH, kPathTip, IDC_SIT_PATH_LABEL);
    AddToolTip(IDC_SIT_APP_DATA_PATH, "Changes the location of user-defined situations DB back to your App data folder.",
               0);
    AddToolTip(IDC_SIT_UPDATE_HOST_SQL,
               "NOT YET IMPLEMENTED\r\nThis option updates the /QKVD/ProdData/Vantrel/sql situation SQL statements so "
               "the STRZKMSUM command uses your changes.",
               0);
    m_list.Init(this);
    m_list.m_nViewKind = kViewPageList;
    m_list.m_nListKind =
        m_pDefinition && m_pDefinition->IsVorskerComponent() ? kSituationsListKindJobWait : kSituationsListKindOther;
    return TRUE;
}

BOOL CVantrelPageSituations::DoInit()
{
    LoadSituations();
    UpdateData(FALSE);
    return CColPage::DoInit();
}

void CVantrelPageSituations::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 10;
    CColPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow + 1;
    const double quarter = 0.25;
    PlaceInRows(IDC_SIT_RESET, 0, quarter, row, row + 1, bFirstPass);
    PlaceInRows(IDC_SIT_EDIT, quarter, 2 * quarter, row, row + 1, bFirstPass);
    PlaceInRows(IDC_SIT_OPEN_PDF, 2 * quarter, 3 * quarter, row, row + 1, bFirstPass);
    PlaceInRows(IDC_SIT_DOUBLE_CLICK_EDITS, 3 * quarter, 1, row, row + 1, bFirstPass);
    // The path edit is twice as wide as each of the others.
    const double fifth = 0.2;
    PlaceInRows(IDC_SIT_PATH_LABEL, 0, fifth, row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_SIT_PATH, fifth, 3 * fifth, row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_SIT_APP_DATA_PATH, 3 * fifth, 4 * fifth, row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_SIT_UPDATE_HOST_SQL, 4 * fifth, 1, row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_SIT_LIST, 0, 1, row + 2, m_grid.m_dRows, bFirstPass);
}

void CVantrelPageSituations::ShowChangedButtons(BOOL show)
{
    for (int id : {IDC_SIT_RESET, IDC_SIT_UPDATE_HOST_SQL})
        if (CWnd* button = GetDlgItem(id))
            button->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CVantrelPageSituations::LoadSituations()
{
    if (!m_list.GetSafeHwnd() || !m_pDefinition)
        return;
    // 1.
    m_list.BeginFill();
    m_list.DeleteAllItems();
    if (m_list.CVirtualList::GetColumnCount() == 0)
    {
        const struct
        {
            const char* heading;
            bool numeric;
        } columns[kColumnCount] = {{"Name", false},    {"Color(RGB)", false}, {"Changed", false},
                                   {"Hide", false},    {"ID", true},          {"Total", true},
                                   {"Filter", false},  {"Problem", false},    {"Resolution", false},
                                   {"Filter description", false}};
        for (const auto& column : columns)
            m_list.AddColumn(column.heading, column.numeric ? LVCFMT_RIGHT : LVCFMT_LEFT);
        m_list.SetSortColumn(-1);
    }
    // 2.
    CSituationCatalog catalog(m_pDefinition->m_iComponentType, m_pDefinition->GetReportVRM());
    catalog.Load(this);
    // 3.
    BOOL anyChanged = FALSE;
    int row = 0;
    for (const auto& [key, situation] : catalog.m_mapSituations)
    {
        m_list.InsertItem(row, situation.m_strName.GetString());
        m_list.SetItemText(row, kColor, situation.m_strColor.GetString());
        m_list.SetItemText(row, kChanged, situation.m_bUserDefined ? "Yes" : "");
        m_list.SetItemText(row, kHide, situation.m_bHidden ? "Yes" : "");
        m_list.SetItemText(row, kID, situation.m_strID.GetString());
        m_list.SetItemText(row, kTotal, "0");
        m_list.SetItemText(row, kFilter, situation.m_strFilterDefault.GetString());
        m_list.SetItemText(row, kProblem, situation.m_strProblem.GetString());
        m_list.SetItemText(row, kResolution, situation.m_strResolution.GetString());
        m_list.SetItemText(row, kFilterDescription, situation.m_strFilterDesc.GetString());
        anyChanged = anyChanged || situation.m_bUserDefined;
        ++row;
    }
    m_list.EndFill(TRUE);
    // 4. and 5.
    const CString library = m_pDefinition->GetLibraryName();
    const CString member = m_pDefinition->GetMemberName();
    const CString table = (m_pDefinition->IsZyvanthComponent() ? "QAZKMCSANL_" : "QAZKMVKANL_DTL_") + member;
    CVantrelQueryDefinition count(m_pDefinition->GetSystemName(), library, table, table);
    count.SetSQL(CountStatement(library, member, m_pDefinition->IsZyvanthComponent()));
    CODBCDataManager manager(&count, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    // 6. Both sides compare as numbers, so "007" finds situation 7.
    if (manager.RetrieveAllRecordsIntoCache(FALSE, kCountRowLimit, FALSE, FALSE, FALSE, -1))
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        {
            CString id;
            CString total;
            manager.GetFieldValue("ID", id);
            manager.GetFieldValue("TOTAL", total);
            const int number = std::atoi(id.Trim().GetString());
            for (int item = 0; item < m_list.GetItemCount(); ++item)
                if (std::atoi(m_list.GetItemText(item, kID).GetString()) == number)
                    m_list.SetItemText(item, kTotal, total.Trim().GetString());
        }
    // 7.
    // The first fill sorts by "Total" descending; the user's sort survives refills.
    const int column = m_list.GetSortColumn() < 0 ? kTotal : m_list.GetSortColumn();
    const BOOL ascending = m_list.GetSortColumn() < 0 ? FALSE : m_list.IsSortAscending();
    m_list.SortLocal(column, ascending, m_list.IsRightAlignedColumn(column) ? 1 : 3);
    // 8.
    ShowChangedButtons(anyChanged);
}

BOOL CVantrelPageSituations::StorePath(CString path)
{
    path.TrimRight();
    if (path.IsEmpty())
    {
        SetError(kBlankPath, 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    m_strSituationPath = path;
    CVantrelPreferences::SetString("SituationPath", path, TRUE);
    // The next statement connects to the database of the new folder.
    CVantrelDBConnectionMap::DisconnectAll(kUserSituations);
    ClearSituations();
    return TRUE;
}

void CVantrelPageSituations::RunEditor(const CString& id, const char* function)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, function);
    CVantrelSituationsEditorDlg editor(m_pDefinition->GetSystemName(), m_pDefinition->GetLibraryName(),
                                       m_pDefinition->GetMemberName(), m_pDefinition->GetReportVRM(),
                                       m_pDefinition->m_iComponentType, this, id);
    if (editor.DoModal() == IDOK)
    {
        ClearSituations();
        LoadSituations();
    }
}

void CVantrelPageSituations::OnAdd()
{
    RunEditor(CString(), "CVantrelPageSituations::OnAdd");
}

void CVantrelPageSituations::OnEdit()
{
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
    {
        SetError(kNothingSelected, 0, 0, 0, FALSE, FALSE);
        return;
    }
    RunEditor(m_list.GetItemText(row, kID), "CVantrelPageSituations::OnEdit");
}

void CVantrelPageSituations::OnResetSelected()
{
    UpdateData(TRUE);
    CVantrelQueryDefinition definition(kUserSituations, CString(), CString(), CString());
    CODBCDataManager manager(&definition, this, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
    {
        if (m_list.GetItemText(row, kChanged) != "Yes")
            continue;
        // The ID reaches the statement only as a number.
        const CString id = CString::Formatted("%d", std::atoi(m_list.GetItemText(row, kID).GetString()));
        if (!manager.ExecuteSQLStatement("DELETE FROM SITUATIONS WHERE ID = " + id +
                                             " AND COMPID = " + SqlLiteral(m_strComponentCode),
                                         FALSE))
        {
            SetError(manager.GetLastErrorText(), 0, 0, 0, FALSE, FALSE);
            break;
        }
    }
    ClearSituations();
    LoadSituations();
}

void CVantrelPageSituations::OnReset()
{
    UpdateData(TRUE);
    if (ShowMessageBox(GetSafeHwnd(), "All changes will be lost and reset to the KVD defaults.  Continue?", MB_YESNO,
                       CString(), 0, 0, TRUE) != ID_MESSAGE_BAR_YES)
        return;
    StorePath(DefaultSituationPath());
    UpdateData(FALSE);
    CVantrelQueryDefinition definition(kUserSituations, CString(), CString(), CString());
    CODBCDataManager manager(&definition, this, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    if (!manager.ExecuteSQLStatement("DELETE FROM SITUATIONS WHERE COMPID = " + SqlLiteral(m_strComponentCode),
                                     FALSE))
    {
        SetError("Error: Situations could not be reset to the defaults. " + manager.GetLastErrorText(), 0, 0, 0,
                 FALSE, FALSE);
        return;
    }
    ClearSituations();
    LoadSituations();
}

void CVantrelPageSituations::OnOpenPDF()
{
    const int row = m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
    if (row < 0 || m_list.CVirtualList::GetColumnCount() < kID + 1)
    {
        ShowMessageBox(GetSafeHwnd(), kNothingSelected, MB_OK, CString(), 0, 0, FALSE);
        return;
    }
    const CString link = DocumentLink(GetExeDir(), m_strComponentCode, m_list.GetItemText(row, kID));
    if (!link.IsEmpty())
        OpenURLOrFile(this, link);
}

void CVantrelPageSituations::OnUseAppDataPath()
{
    UpdateData(TRUE);
    StorePath(DefaultSituationPath());
    SetError("Location set to your App Data path", 1, 0, 0, FALSE, FALSE);
    UpdateData(FALSE);
    LoadSituations();
}

void CVantrelPageSituations::OnUpdateHostSQL()
{
    UpdateData(TRUE);
    SetError("NOT YET IMPLEMENTED", 0, 0, 0, FALSE, FALSE);
}

void CVantrelPageSituations::OnDblClkList(NMHDR*, LRESULT* pResult)
{
    if (pResult)
        *pResult = 0;
    if (IsSQLRunning())
        return;
    UpdateData(TRUE);
    if (m_iDoubleClickEdits)
        OnEdit();
    else
        OnOpenPDF();
}

LRESULT CVantrelPageSituations::OnAddMsg(WPARAM, LPARAM)
{
    OnAdd();
    return -1;
}

LRESULT CVantrelPageSituations::OnEditMsg(WPARAM, LPARAM)
{
    OnEdit();
    return -1;
}

LRESULT CVantrelPageSituations::OnResetSelectedMsg(WPARAM, LPARAM)
{
    OnResetSelected();
    return -1;
}

LRESULT CVantrelPageSituations::OnOpenPDFMsg(WPARAM, LPARAM)
{
    OnOpenPDF();
    return -1;
}

BOOL CVantrelPageSituations::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN)
    {
        if (IsClosingOrInvalidWindow(GetSafeHwnd()))
            return FALSE;
        CWnd* focus = CWnd::GetFocus();
        const int focused = focus ? focus->GetDlgCtrlID() : 0;
        if (pMsg->wParam == VK_RETURN && focused == IDC_SIT_PATH)
        {
            UpdateData(TRUE);
            if (!StorePath(TrimmedRight(m_strSituationPath)))
                return FALSE;
            UpdateData(FALSE);
            LoadSituations();
            return TRUE;
        }
        if (pMsg->wParam == VK_DELETE && focused == IDC_SIT_LIST)
        {
            OnResetSelected();
            return TRUE;
        }
    }
    return CColPage::PreTranslateMessage(pMsg);
}

BOOL CVantrelPageSituations::SaveChanges()
{
    UpdateData(TRUE);
    return StorePath(TrimmedRight(m_strSituationPath));
}

BOOL CVantrelPageSituations::BeforeSave()
{
    UpdateData(TRUE);
    CVantrelPreferences::SetInt("DoubleClickEdits", m_iDoubleClickEdits, TRUE);
    return TRUE;
}
