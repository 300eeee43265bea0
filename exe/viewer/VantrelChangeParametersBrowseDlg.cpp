#include "VantrelChangeParametersBrowseDlg.h"

#include "CDataExchange.h"
#include "ChangeParameterRules.h"
#include "ODBCDataManager.h"
#include "SqlMessages.h"
#include "VantrelQueryDefinition.h"
#include "ViewerDialogIds.h"

#include <vector>

IMPLEMENT_DYNAMIC(CVantrelChangeParametersBrowseDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelChangeParametersBrowseDlg, CVantrelDlg)
ON_MESSAGE(WM_VANTREL_SQL_FINISHED, OnBrowseFinished)
END_MESSAGE_MAP()

CVantrelChangeParametersBrowseDlg::CVantrelChangeParametersBrowseDlg(CWnd* parent, const CString& systemName,
                                                                     const CString& library,
                                                                     const CString& collection, const CString& sql,
                                                                     const CString& title, bool numeric,
                                                                     bool singleSelection)
    : CVantrelDlg(IDD_PARAMETER_BROWSE, systemName, parent, FALSE), m_strLibrary(library),
      m_strCollection(collection), m_strSQL(sql), m_strTitle(title), m_bNumeric(numeric),
      m_bSingleSelection(singleSelection)
{
}

CVantrelChangeParametersBrowseDlg::~CVantrelChangeParametersBrowseDlg()
{
    FreeData();
}

void CVantrelChangeParametersBrowseDlg::FreeData()
{
    // The manager refers to the definition; a statement still running keeps both.
    if (m_pDataManager && m_pDataManager->IsBusy())
    {
        m_pDataManager.release();
        m_pDefinition.release();
        return;
    }
    m_pDefinition.reset();
    m_pDataManager.reset();
}

void CVantrelChangeParametersBrowseDlg::PostNcDestroy()
{
    FreeData();
    CVantrelDlg::PostNcDestroy();
}

void CVantrelChangeParametersBrowseDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(kListID), m_lstBrowse);
}

void CVantrelChangeParametersBrowseDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 15;
    constexpr double columns = 8;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceControl(static_cast<int>(kListID), 0, r / rows, 1, (r + 14) / rows, bFirstPass, r, nullptr, 1);
    PlaceControl(IDOK, 2 / columns, (r + 14) / rows, 4 / columns, (r + 15) / rows, bFirstPass, r + 14);
    PlaceControl(IDCANCEL, 4 / columns, (r + 14) / rows, 6 / columns, (r + 15) / rows, bFirstPass, r + 14);
}

BOOL CVantrelChangeParametersBrowseDlg::OnInitDialog()
{
    SetSmallIcon(IDI_PARAMETER_BROWSE);
    SetTitleWithSystem(AppendSystemName(m_strTitle));
    const BOOL result = CVantrelDlg::OnInitDialog();
    SetTitleWithSystem(AppendSystemName(m_strTitle));
    m_lstBrowse.Init(this);
    UpdateData(FALSE);
    return result;
}

BOOL CVantrelChangeParametersBrowseDlg::DoInit()
{
    // Preparing the statement pumps events: it runs here, after the posted initialisation,
    // and the rows arrive in the list once the dialog is up.
    m_pDefinition = std::make_unique<CVantrelQueryDefinition>(m_strSystemName, m_strLibrary, CString(),
                                                              m_strCollection);
    m_pDefinition->SetOwnerWnd(this);
    m_pDefinition->SetSQL(m_strSQL);
    m_pDefinition->m_iComponentType = BrowseComponentType(m_strSQL, m_pDefinition->m_iComponentType);
    m_pDefinition->SetCollectionAndLibrary(m_strCollection, m_strLibrary);
    // The collection's names go into the statement and its aliases are made on the run.
    m_pDefinition->PrepareDefinition();
    m_pDataManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), this, TRUE, 0, CString(), FALSE,
                                                        FALSE, nullptr, nullptr, FALSE);
    if (m_bSingleSelection)
        m_lstBrowse.ModifyStyle(0, LVS_SINGLESEL);
    m_lstBrowse.AttachDataManager(m_pDataManager.get(), &m_lstBrowse, this);
    ClearLoadingMessage();
    return CVantrelDlg::DoInit();
}

LRESULT CVantrelChangeParametersBrowseDlg::OnBrowseFinished(WPARAM wParam, LPARAM lParam)
{
    return m_pDataManager && m_lstBrowse.GetSafeHwnd() ? m_lstBrowse.OnRunSQLThreadFinished(wParam, lParam) : 0;
}

void CVantrelChangeParametersBrowseDlg::OnOK()
{
    std::vector<CString> values;
    for (int row = m_lstBrowse.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = m_lstBrowse.GetNextItem(row, LVNI_SELECTED))
        values.push_back(GetListCellText(&m_lstBrowse, row, 0));
    if (values.empty())
    {
        SetError("Nothing selected.", 1, 0, 0, FALSE, TRUE);
        return;
    }
    m_strSelection = JoinBrowseSelection(values, m_bNumeric != FALSE);
    CVantrelDlg::OnOK();
}
