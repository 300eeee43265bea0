#include "TovkRebuildDBDlg.h"

#include "AppLog.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "GridPlacement.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "TextHelpers.h"
#include "TovkBrowseMSystemsDlg.h"
#include "TovkConfig.h"
#include "TovkDialogIds.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"

#include <vector>

IMPLEMENT_DYNAMIC(CTovkRebuildDBDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CTovkRebuildDBDlg, CVantrelDlg)
ON_BN_CLICKED(TovkDialogIds::kFilterButton, OnFilter)
END_MESSAGE_MAP()

using namespace TovkDialogIds;

namespace
{
constexpr const char* kSystemKey = "CTovkRebuildDBDlg_m_strSystemName";
constexpr const char* kSchemaKey = "CTovkRebuildDBDlg_m_strDBSchema";
constexpr const char* kCollectionKey = "CTovkRebuildDBDlg_m_strCollectionName";
constexpr const char* kFilterKey = "CTovkRebuildDBDlg_m_strSystemFilter";
} // namespace

CTovkRebuildDBDlg::CTovkRebuildDBDlg(const CString& system, int connectionKind, CWnd* parent, UINT templateId)
    : CVantrelDlg(templateId, system, parent, FALSE), m_iConnectionKind(connectionKind)
{
    if (m_strSystemName.IsEmpty())
        m_strSystemName = CVantrelPreferences::GetString(kSystemKey, CString());
    m_strDBSchema = CVantrelPreferences::GetString(kSchemaKey, CString());
    m_strCollectionName = CVantrelPreferences::GetString(kCollectionKey, CString());
    m_strSystemFilter = CVantrelPreferences::GetString(kFilterKey, CString());
}

CTovkRebuildDBDlg::~CTovkRebuildDBDlg()
{
    CVantrelPreferences::SetString(kSystemKey, m_strSystemName, TRUE);
    CVantrelPreferences::SetString(kSchemaKey, m_strDBSchema, TRUE);
    CVantrelPreferences::SetString(kCollectionKey, m_strCollectionName, TRUE);
    CVantrelPreferences::SetString(kFilterKey, m_strSystemFilter, TRUE);
}

BOOL CTovkRebuildDBDlg::OnInitDialog()
{
    SetSmallIcon(kRebuildDBIcon);
    CVantrelDlg::OnInitDialog();
    for (const unsigned id : {kSchemaEdit, kCollectionEdit})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id))))
            edit->LimitText(10);
    if (auto* consoles = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(kConsoleCombo))))
    {
        std::vector<CString> names;
        CVantrelPreferences::ListConnectionsOfType("Tovk", names);
        for (CString& name : names)
        {
            name.MakeLower();
            if (!name.IsEmpty())
                name.SetAt(0, name.Left(1).MakeUpper()[0]);
        }
        consoles->AddStrings(names);
    }
    // The members go into the controls before the refresh reads them back.
    UpdateData(FALSE);
    RefreshAnalysisDatabase();
    ClearLoadingMessage();
    return TRUE;
}

void CTovkRebuildDBDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_CBStringExact(dx, static_cast<int>(kConsoleCombo), m_strSystemName);
    DDX_Text(dx, static_cast<int>(kSchemaEdit), m_strDBSchema);
    DDX_Text(dx, static_cast<int>(kCollectionEdit), m_strCollectionName);
    DDX_Text(dx, static_cast<int>(kFilterEdit), m_strSystemFilter);
    DDX_Text(dx, static_cast<int>(kDBTypeText), m_strDBTypeText);
    DDX_Text(dx, static_cast<int>(kAnalysisSystemEdit), m_strAnalysisSystem);
}

void CTovkRebuildDBDlg::RefreshAnalysisDatabase()
{
    if (GetSafeHwnd())
        UpdateData(TRUE);
    m_iAnalysisDBType = CVantrelPreferences::GetInt("AnalysisDBType", 0);
    bool showSchema = true;
    if (m_iAnalysisDBType == 0)
    {
        m_strDBTypeText = "Jovane on Halvos";
        m_strAnalysisSystem = CVantrelPreferences::GetString("VantrelAnalysisSystem", CString());
    }
    else if (m_iAnalysisDBType == 1)
    {
        m_strDBTypeText = "SQLite";
        m_strAnalysisSystem = CVantrelPreferences::GetString("SQLiteDataSource", "LOCAL_SQLITE");
        showSchema = false;
    }
    if (!GetSafeHwnd())
        return;
    for (const unsigned id : {kSchemaLabel, kSchemaEdit})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(showSchema ? SW_SHOW : SW_HIDE);
    UpdateData(FALSE);
}

void CTovkRebuildDBDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd() || !UpdateData(TRUE))
        return;
    TrimUpper(m_strSystemName);
    TrimUpper(m_strDBSchema);
    TrimUpper(m_strCollectionName);
    auto refuse = [this](const char* text, unsigned control)
    {
        UpdateData(FALSE);
        SetError(text, 0, static_cast<int>(control), 0, FALSE, FALSE);
    };
    if (m_strSystemName.IsEmpty())
        return refuse("You must provide a system name for the Tovk.", kConsoleCombo);
    const bool host = m_iAnalysisDBType == 0;
    if (host && (m_strDBSchema.IsEmpty() || !IsValidObjectName(m_strDBSchema, false)))
        return refuse("The library name is blank or invalid", kSchemaEdit);
    if (m_strCollectionName.IsEmpty() || !IsValidObjectName(m_strCollectionName, false))
        return refuse("The collection name is blank or invalid.", kCollectionEdit);
    if (host)
    {
        CString errorText;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strAnalysisSystem, this, errorText, 0);
        if (!session || !CreateLibrary_CRTLIB(session, m_strDBSchema, "1", TRUE, this))
        {
            UpdateData(FALSE);
            return;
        }
    }
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
    // The combo box shows its own spelling of the console again, which the close read back.
    TrimUpper(m_strSystemName);
}

void CTovkRebuildDBDlg::OnFilter()
{
    if (!UpdateData(TRUE))
        return;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CTovkRebuildDBDlg::OnFilter");
    CTovkBrowseMSystemsDlg dialog(m_strSystemName, this);
    if (dialog.DoModal() != IDOK)
        return;
    m_strSystemFilter = dialog.GetSelection();
    UpdateData(FALSE);
}

void CTovkRebuildDBDlg::GetCaptureParameters(TovkCaptureParms* parms) const
{
    if (!parms)
        return;
    parms->m_strConsole = m_strSystemName;
    parms->m_strCollection = m_strCollectionName;
    parms->m_strFilter = m_strSystemFilter;
    parms->m_strAnalysisSystem = m_strAnalysisSystem;
    parms->m_strSchema = m_strDBSchema;
    parms->m_iAnalysisDBType = m_iAnalysisDBType;
}

// One label and field a row, OK and Cancel at the right of the last.
void CTovkRebuildDBDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 7;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const unsigned fields[][2] = {{kConsoleLabel, kConsoleCombo},      {kSchemaLabel, kSchemaEdit},
                                  {kCollectionLabel, kCollectionEdit}, {kFilterLabel, kFilterEdit},
                                  {kDBTypeLabel, kDBTypeText},         {kAnalysisSystemLabel, kAnalysisSystemEdit}};
    for (size_t i = 0; i < std::size(fields); ++i)
    {
        PlaceInColumns(*this, static_cast<int>(fields[i][0]), 0, 3, r + static_cast<double>(i), bFirstPass);
        const double end = fields[i][1] == kFilterEdit ? 9 : 10;
        PlaceInColumns(*this, static_cast<int>(fields[i][1]), 3, end, r + static_cast<double>(i), bFirstPass);
    }
    PlaceInColumns(*this, static_cast<int>(kFilterButton), 9, 10, r + 3, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 7, 8.5, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 8.5, 10, rows - 1, bFirstPass);
}
