#include "ActiveJobPageSQL.h"

#include "ActiveJobPageIds.h"
#include "ActiveJobSheet.h"
#include "CDataExchange.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "RedrawLock.h"
#include "TimedTryLock.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CActiveJobPageSQL, CActiveJobPage)

namespace
{
constexpr int kJobSqlReceiverLength = 100000;
const char* const kJobInfoColumns[] = {"V_SQL_STMT_START_TIMESTAMP", "V_CLIENT_IP_ADDRESS", "V_PJ_REUSE_COUNT",
                                       "V_PJ_MAXUSE_COUNT"};
} // namespace

CActiveJobPageSQL::CActiveJobPageSQL(const CString& system, const CActiveJobRecord* record)
    : CActiveJobPage(nullptr, system, record, FALSE, kTemplate)
{
}

CActiveJobPageSQL::~CActiveJobPageSQL()
{
    // The manager refers to the definition: it goes first.
    m_pManager.reset();
    m_pDefinition.reset();
}

CString CActiveJobPageSQL::JobInfoStatement(const CString& qualifiedJob)
{
    // The parts trimmed, as one literal: blank-padded the host finds no job.
    const CString name = CString(qualifiedJob.Left(10)).Trim();
    const CString user = CString(qualifiedJob.Mid(10, 10)).Trim();
    const CString number = CString(qualifiedJob.Mid(20)).Trim();
    return "SELECT V_SQL_STMT_START_TIMESTAMP, V_CLIENT_IP_ADDRESS, V_PJ_REUSE_COUNT, V_PJ_MAXUSE_COUNT FROM "
           "TABLE(QSYS2/GET_JOB_INFO(" +
           SqlLiteral(number + "/" + user + "/" + name) + ")) A";
}

BOOL CActiveJobPageSQL::OnInitDialog()
{
    return InitDialogWithList(m_list, {{"Name", LVCFMT_LEFT}, {"Value", LVCFMT_LEFT}});
}

void CActiveJobPageSQL::DoDataExchange(CDataExchange* dx)
{
    CActiveJobPage::DoDataExchange(dx);
    if (GetDlgItem(kStatementText))
        DDX_Text(dx, static_cast<int>(kStatementText), m_strStatement);
}

BOOL CActiveJobPageSQL::QueryJobInfo(const CString& qualifiedJob, std::vector<CString>& values)
{
    m_pManager.reset();
    m_pDefinition = std::make_unique<CVantrelQueryDefinition>(m_strSystemName, CString(), CString(), CString());
    m_pDefinition->SetSQL(JobInfoStatement(qualifiedJob));
    m_pManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), this, FALSE, 0, CString(), FALSE, FALSE,
                                                    nullptr, nullptr, FALSE);
    for (int attempt = 1;; ++attempt)
    {
        if (m_pManager->RetrieveAllRecordsIntoCache(1, 1, FALSE, FALSE, FALSE, -1) &&
            !m_pManager->m_mapRowCache.empty())
            break;
        SetError(m_pManager->GetLastErrorText(), 0, 0, 0, FALSE, FALSE);
        // One reconnect and retry, and only when the link was lost.
        if (m_pManager->HasConnection() || attempt > 1)
            return FALSE;
        m_pManager->Reset();
        m_pManager->ReconnectIfLost();
    }
    const std::vector<CString> cells = m_pManager->m_mapRowCache.begin()->second.Cells();
    values.clear();
    for (const char* column : kJobInfoColumns)
    {
        CString value;
        for (size_t i = 0; i < m_pManager->m_vecColumnNames.size() && i < cells.size(); ++i)
            if (m_pManager->m_vecColumnNames[i].CompareNoCase(column) == 0)
                value = cells[i];
        values.push_back(value.Trim());
    }
    return TRUE;
}

BOOL CActiveJobPageSQL::Refresh()
{
    CActiveJobSheet* sheet = GetJobSheet();
    if (!sheet || !CActiveJobPage::Refresh())
        return FALSE;
    CVantrelRPC* connection = GetRPCConnection(CString());
    if (!CVantrelRPC::IsValid(connection))
    {
        SetError(CActiveJobSheet::kNoConnection, 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    CWaitCursorOnUIThread wait(this);
    CRedrawLock redraw(&m_list);
    m_list.DeleteAllItems();
    m_strStatement.Empty();
    std::vector<CString> values;
    if (!QueryJobInfo(sheet->GetQualifiedJob(), values))
        return FALSE;
    // The receiver is the session's until its next call: read before a worker calls.
    CTimedTryLock use(&connection->m_useLock, 120000, 100, "CActiveJobPageSQL::Refresh");
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!use.m_bLocked ||
        !RetrieveJobInformation_QUSRJOBI(connection, sheet->GetQualifiedJob(), "JOBI0900", kJobSqlReceiverLength,
                                         &text, &raw) ||
        !text || !raw)
    {
        CString error = connection->m_strPendingError;
        connection->m_strPendingError.Empty();
        SetError(error.IsEmpty() ? CString("RetrieveJobInformation API (JOBI0900) failed ") : error, 0, 0, 0, FALSE,
                 FALSE);
        return TRUE;
    }
    AddRows(text, raw, values);
    return TRUE;
}

void CActiveJobPageSQL::AddNumberRow(const char* name, int offset)
{
    if (offset + 4 >= m_iBytesReturned)
        return;
    CString value = ReadBinary4AsText(m_pRaw, offset);
    if (value.IsEmpty() || value == "0")
        return;
    if (CString(name) == " -Current status")
        value = value == "2" ? CString("Completed") : value == "1" ? CString("Active") : value;
    AddNameValueRow(name, value);
}

void CActiveJobPageSQL::AddTextRow(const char* name, int offset, int length)
{
    if (offset < 0 || length <= 0 || static_cast<long long>(offset) + length >= m_iBytesReturned)
        return;
    CString value = length > 1000 ? ReadLongFixedText(m_pText, offset, length) : ReadFixedText(m_pText, offset, length);
    if (CString(name) == " -Routine type")
        value = value == "P" ? CString("Procedure") : value == "F" ? CString("Function") : value;
    AddNameValueRow(name, value);
}

void CActiveJobPageSQL::AddVarTextRow(const char* name, int offsetField, int lengthField)
{
    if (lengthField + 4 > m_iBytesReturned)
        return;
    AddTextRow(name, ReadBinary4Signed(m_pRaw, offsetField), ReadBinary4Signed(m_pRaw, lengthField));
}

void CActiveJobPageSQL::AddRows(const BYTE* text, const BYTE* raw, const std::vector<CString>& values)
{
    m_pText = text;
    m_pRaw = raw;
    m_iBytesReturned = std::min(ReadBinary4(raw, 0), kJobSqlReceiverLength);
    m_iBytesAvailable = ReadBinary4(raw, 4);
    const auto group = [this](const char* name) { m_list.InsertItem(m_list.GetItemCount(), name); };
    group("Environment");
    AddTextRow(" -Relational database", 92, 18);
    AddVarTextRow(" -Interface type", 240, 244);
    AddVarTextRow(" -Interface name", 232, 236);
    AddVarTextRow(" -Interface version", 248, 252);
    AddVarTextRow(" -Client application", 200, 204);
    AddVarTextRow(" -Client accounting string", 192, 196);
    AddVarTextRow(" -Client program ID", 208, 212);
    AddVarTextRow(" -Client user ID", 216, 220);
    AddVarTextRow(" -Client workstation", 224, 228);
    AddNumberRow(" -Client port number", 388);
    AddVarTextRow(" -Client host name", 392, 396);
    if (!values[1].IsEmpty())
        AddNameValueRow(" -Client IP address", values[1]);
    else
        AddTextRow(" -Client IP address", 265, 45);
    AddTextRow(" -Query options library name", 310, 10);
    AddTextRow(" -Server mode connecting job", 328, 28);
    AddNameValueRow(" -Prestart job times reused", values[2]);
    AddNameValueRow(" -Prestart job max reuse count", values[3]);
    // The statement's text, for the text box.
    if (const int offset = ReadBinary4Signed(raw, 76), length = ReadBinary4Signed(raw, 80);
        offset > 0 && length > 0 && static_cast<long long>(offset) + length < m_iBytesReturned)
        m_strStatement = length > 1000 ? ReadLongFixedText(text, offset, length) : ReadFixedText(text, offset, length);
    group("Statement");
    AddNumberRow(" -Current status", 84);
    if (!values[0].IsEmpty())
        AddNameValueRow(" -Active SQL start time", values[0]);
    AddVarTextRow(" -Name", 160, 164);
    AddNumberRow(" -CCSID", 88);
    AddNumberRow(" -Length", 80);
    AddTextRow(" -Server mode", 62, 1);
    AddVarTextRow(" -Routine schema name", 372, 376);
    AddVarTextRow(" -Routine name", 380, 384);
    AddTextRow(" -Routine type", 63, 1);
    AddTextRow(" -Object name", 110, 10);
    AddTextRow(" -Library name", 120, 10);
    AddTextRow(" -Object type", 130, 10);
    group("Resources");
    AddNumberRow(" -Open SQL cursors", 72);
    AddNumberRow(" -Psuedo-closed SQL cursors", 256);
    AddNumberRow(" -Descriptor count", 180);
    AddNumberRow(" -Full-open SQL cursors (cum)", 148);
    AddNumberRow(" -Psuedo-open SQL cursors (cum)", 156);
    AddNumberRow(" -Current LOB locator count", 168);
    AddNumberRow(" -Activation group count", 172);
    AddNumberRow(" -CLI current handles", 188);
    m_pText = nullptr;
    m_pRaw = nullptr;
}

void CActiveJobPageSQL::InitResizeLayout(BOOL bFirstPass)
{
    CActiveJobPage::InitResizeLayout(bFirstPass);
    PlaceInRows(ActiveJobIds::kList, 0, 0.35, m_dCurrentRow, m_grid.m_dRows, bFirstPass);
    PlaceInRows(kStatementText, 0.35, 1, m_dCurrentRow, m_grid.m_dRows, bFirstPass);
}
