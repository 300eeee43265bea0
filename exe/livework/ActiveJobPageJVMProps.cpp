#include "ActiveJobPageJVMProps.h"

#include "ActiveJobPageEnvVars.h"
#include "ActiveJobPageIds.h"
#include "ActiveJobPageJVMArgsList.h"
#include "ActiveJobSheet.h"
#include "CDataExchange.h"
#include "NamedValueCompare.h"
#include "ODBCDataManager.h"
#include "RedrawLock.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CActiveJobPageJVMProps, CActiveJobPageReport)

BEGIN_MESSAGE_MAP(CActiveJobPageJVMProps, CActiveJobPageReport)
ON_BN_CLICKED(CActiveJobPageEnvVars::kSystemMode, OnModeClicked)
ON_BN_CLICKED(CActiveJobPageEnvVars::kJobMode, OnModeClicked)
ON_BN_CLICKED(CActiveJobPageEnvVars::kCompareMode, OnModeClicked)
END_MESSAGE_MAP()

namespace
{
constexpr int kSortTextKind = 2;
} // namespace

CActiveJobPageJVMProps::CActiveJobPageJVMProps(const CString& system, const CActiveJobRecord* record)
    : CActiveJobPageReport(nullptr, system, record, FALSE, kTemplate),
      m_iViewMode(CVantrelPreferences::GetInt(kModePreference, 1))
{
}

CActiveJobPageJVMProps::~CActiveJobPageJVMProps()
{
    CVantrelPreferences::SetInt(kModePreference, m_iViewMode, TRUE);
}

std::vector<std::array<CString, 4>> CActiveJobPageJVMProps::Compare(const PropertyMap& initial,
                                                                    const PropertyMap& current)
{
    return CompareNamedValues(initial, current, [](const CString& value) { return value; });
}

BOOL CActiveJobPageJVMProps::LoadProperties(const CString& option, PropertyMap& map)
{
    // A job without a JVM prints nothing: no properties, as for no report (an older report
    // of today is another job's).
    if (!RunCommand(CActiveJobPageJVMArgs::PrintCommand(QualifiedJobText(), option)))
        return TRUE;
    UseStatement(SpooledFileStatement("QPJVAWRKVM"));
    if (!m_pDataManager->RetrieveAllRecordsIntoCache(FALSE, 1000, FALSE, FALSE, FALSE, -1))
        return FALSE;
    for (const auto& [name, value] :
         CActiveJobPageJVMArgsList::ParseEntries(CActiveJobPageJVMArgsList::ContentLines(CachedLines())))
        map[name] = value;
    return TRUE;
}

BOOL CActiveJobPageJVMProps::Refresh()
{
    if (!GetJobSheet() || !CActiveJobPage::Refresh())
        return FALSE;
    CWaitCursorOnUIThread wait(this);
    CRedrawLock redraw(&m_list);
    m_list.DeleteAllItems();
    m_list.DeleteAllColumns();
    if (m_iViewMode == 2)
        for (const char* heading : {"Type", "Name", "Value", "Initial value"})
            m_list.AddColumn(heading, LVCFMT_LEFT);
    else
        for (const char* heading : {"Name", "Value"})
            m_list.AddColumn(heading, LVCFMT_LEFT);
    NewQuery();
    if (m_mapInitial.empty() && !LoadProperties("*INLPROP", m_mapInitial))
    {
        SetError("Initial JVM properties could not be retrieved.", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    if (m_iViewMode != 0 && !LoadProperties("*CURPROP", m_mapCurrent))
    {
        SetError("Current JVM properties could not be retrieved.", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    std::vector<ListCtrlRow> rows;
    bool changed = false;
    if (m_iViewMode == 2)
        for (const auto& row : Compare(m_mapInitial, m_mapCurrent))
        {
            changed = changed || row[0] == "Changed";
            rows.push_back(ListCtrlRow{{row[0], row[1], row[2], row[3]}});
        }
    else
        for (const auto& [name, value] : m_iViewMode == 0 ? m_mapInitial : m_mapCurrent)
            rows.push_back(ListCtrlRow{{name, value}});
    m_list.InsertItems(0, std::move(rows));
    if (m_iViewMode == 2)
        m_list.SortLocal(changed ? 0 : 1, changed ? FALSE : TRUE, kSortTextKind);
    m_list.EndFill(TRUE);
    return TRUE;
}

BOOL CActiveJobPageJVMProps::OnInitDialog()
{
    if (!InitDialogWithPlainList(m_list))
        return FALSE;
    UpdateData(FALSE);
    return TRUE;
}

void CActiveJobPageJVMProps::DoDataExchange(CDataExchange* dx)
{
    CActiveJobPage::DoDataExchange(dx);
    DDX_Radio(dx, static_cast<int>(CActiveJobPageEnvVars::kSystemMode), m_iViewMode);
}

void CActiveJobPageJVMProps::OnModeClicked()
{
    UpdateData(TRUE);
    OnRefreshCommand();
}

void CActiveJobPageJVMProps::InitResizeLayout(BOOL bFirstPass)
{
    PlaceModesAndList(
        {CActiveJobPageEnvVars::kSystemMode, CActiveJobPageEnvVars::kJobMode, CActiveJobPageEnvVars::kCompareMode},
        bFirstPass);
}
