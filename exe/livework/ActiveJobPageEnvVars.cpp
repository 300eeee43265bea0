#include "ActiveJobPageEnvVars.h"

#include "ActiveJobPageIds.h"
#include "ActiveJobSheet.h"
#include "CDataExchange.h"
#include "ODBCDataManager.h"
#include "RedrawLock.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CActiveJobPageEnvVars, CActiveJobPageReport)

BEGIN_MESSAGE_MAP(CActiveJobPageEnvVars, CActiveJobPageReport)
ON_BN_CLICKED(CActiveJobPageEnvVars::kSystemMode, OnModeClicked)
ON_BN_CLICKED(CActiveJobPageEnvVars::kJobMode, OnModeClicked)
ON_BN_CLICKED(CActiveJobPageEnvVars::kCompareMode, OnModeClicked)
END_MESSAGE_MAP()

namespace
{
constexpr int kNameWidth = 41;
constexpr int kValueWidth = 82;
constexpr int kCCSIDWidth = 5;
constexpr int kSortText = 3;
const char* const kSkipped[] = {
    "Display Job", "Job . . . :", "Environment variables", "E N D  O F  L I S T I N G",
    "Name                                    Value                                                                      "
    "       CCSID"};

CString Column(CODBCDataManager& rows, const char* column)
{
    CString value;
    rows.GetFieldValue(column, value);
    return value;
}
} // namespace

CActiveJobPageEnvVars::CActiveJobPageEnvVars(const CString& system, const CActiveJobRecord* record)
    : CActiveJobPageReport(nullptr, system, record, FALSE, kTemplate)
{
}

CString CActiveJobPageEnvVars::DisplayJobCommand(const CString& number, const CString& user, const CString& name)
{
    return "QSYS/DSPJOB JOB(" + number + "/" + user + "/" + name + ") OUTPUT(*PRINT) OPTION(*ENVVAR) DUPJOBOPT(*MSG)";
}

CActiveJobPageEnvVars::EntryMap CActiveJobPageEnvVars::ParseListing(const std::vector<ListingLine>& lines)
{
    EntryMap map;
    CString name, value;
    for (const auto& [ordinal, line] : lines)
    {
        bool skip = false;
        for (const char* text : kSkipped)
            skip = skip || line.Find(text) >= 0;
        if (skip)
            continue;
        CString lineName = line.Left(kNameWidth).Trim();
        CString lineValue = line.Mid(kNameWidth, kValueWidth).Trim();
        const CString ccsid = line.Right(kCCSIDWidth).Trim();
        if (lineValue.IsEmpty() || lineValue[0] != '\'' || lineValue[lineValue.GetLength() - 1] != '\'')
            continue;
        // A lone quote both opens and closes an empty value.
        lineValue = lineValue.GetLength() < 2 ? CString() : lineValue.Mid(1, lineValue.GetLength() - 2);
        if (lineName.IsEmpty() && !value.IsEmpty())
        {
            value += lineValue;
            map[name].m_strValue += lineValue;
            continue;
        }
        name = lineName;
        value = lineValue;
        map[name] = CEnvVarEntry{ordinal, lineName, lineValue, ccsid};
    }
    return map;
}

std::vector<std::array<CString, 4>> CActiveJobPageEnvVars::Compare(const EntryMap& system, const EntryMap& job)
{
    std::vector<std::array<CString, 4>> rows;
    auto s = system.begin();
    auto j = job.begin();
    while (s != system.end() || j != job.end())
    {
        if (j == job.end() || (s != system.end() && s->first < j->first))
        {
            rows.push_back({"Removed", s->first, CString(), s->second.m_strValue});
            ++s;
        }
        else if (s == system.end() || j->first < s->first)
        {
            rows.push_back({"Added", j->first, j->second.m_strValue, CString()});
            ++j;
        }
        else
        {
            const bool same = s->second.m_strValue == j->second.m_strValue;
            rows.push_back({same ? "Match" : "Changed", j->first, j->second.m_strValue, s->second.m_strValue});
            ++s;
            ++j;
        }
    }
    return rows;
}

BOOL CActiveJobPageEnvVars::LoadVariables(BOOL system, EntryMap& map)
{
    map.clear();
    NewQuery();
    if (!system)
        RunCommand(DisplayJobCommand(m_strJobNumber, m_strJobUser, m_strJobName));
    UseStatement(system ? CString(kSystemStatement) : SpooledFileStatement("QPDSPJOB"));
    for (int attempt = 0; !RetrieveRows(system ? -1 : 200); ++attempt)
    {
        SetError(m_pDataManager->GetLastErrorText(), 0, 0, 0, FALSE, FALSE);
        if (m_pDataManager->HasConnection() || attempt > 0)
            return FALSE;
        m_pDataManager->Reset();
        m_pDataManager->ReconnectIfLost();
    }
    std::vector<ListingLine> lines;
    if (!system)
        lines = CachedLines();
    else
        for (m_pDataManager->MoveFirstRow(); !m_pDataManager->IsEOF(); m_pDataManager->MoveNextRow())
            if (const CString name = Column(*m_pDataManager, "VAR_NAME").Trim(); !name.IsEmpty())
                map[name] = CEnvVarEntry{CString(), name, Column(*m_pDataManager, "VAR_VALUE"),
                                         Column(*m_pDataManager, "VAR_CCSID").Trim()};
    if (!system)
        map = ParseListing(lines);
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    return TRUE;
}

BOOL CActiveJobPageEnvVars::Refresh()
{
    if (!GetJobSheet() || !CActiveJobPage::Refresh())
        return FALSE;
    CWaitCursorOnUIThread wait(this);
    CRedrawLock redraw(&m_list);
    m_list.DeleteAllItems();
    m_list.DeleteAllColumns();
    if (m_mapSystem.empty() && !LoadVariables(TRUE, m_mapSystem))
    {
        SetError("System environment variables could not be retrieved.", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    if (m_iViewMode != 0 && !LoadVariables(FALSE, m_mapJob))
    {
        SetError("Job environment variables could not be retrieved.", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    std::vector<ListCtrlRow> rows;
    if (m_iViewMode == 2)
    {
        for (const char* heading : {"Type", "Name", "Job env var value", "System env var value"})
            m_list.AddColumn(heading, LVCFMT_LEFT);
        for (const auto& row : Compare(m_mapSystem, m_mapJob))
            rows.push_back(ListCtrlRow{{row[0], row[1], row[2], row[3]}});
    }
    else
    {
        for (const auto& [heading, format] : {std::pair{"Sequence", LVCFMT_RIGHT}, std::pair{"Name", LVCFMT_LEFT},
                                              std::pair{"Value", LVCFMT_LEFT}, std::pair{"CCSID", LVCFMT_RIGHT}})
            m_list.AddColumn(heading, format);
        for (const auto& [name, entry] : m_iViewMode == 0 ? m_mapSystem : m_mapJob)
            if (!entry.m_strName.IsEmpty())
                rows.push_back(ListCtrlRow{{entry.m_strSequence, entry.m_strName, entry.m_strValue, entry.m_strCCSID}});
    }
    m_list.InsertItems(0, std::move(rows));
    m_list.SortLocal(m_iViewMode == 2 ? 0 : 1, TRUE, kSortText);
    m_list.EndFill(TRUE);
    return TRUE;
}

BOOL CActiveJobPageEnvVars::OnInitDialog()
{
    if (!InitDialogWithPlainList(m_list))
        return FALSE;
    return TRUE;
}

void CActiveJobPageEnvVars::DoDataExchange(CDataExchange* dx)
{
    CActiveJobPage::DoDataExchange(dx);
    DDX_Radio(dx, static_cast<int>(kSystemMode), m_iViewMode);
}

void CActiveJobPageEnvVars::OnModeClicked()
{
    UpdateData(TRUE);
    OnRefreshCommand();
}

void CActiveJobPageEnvVars::UpdateControlVisibility()
{
    UpdateData(TRUE);
    CActiveJobPage::UpdateControlVisibility();
}

void CActiveJobPageEnvVars::InitResizeLayout(BOOL bFirstPass)
{
    PlaceModesAndList({kSystemMode, kJobMode, kCompareMode}, bFirstPass);
}
