#include "IntervalPageRows.h"

#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"

namespace
{
// More rows than a thread has intervals.
constexpr int kMostRows = 1000000;
} // namespace

CIntervalPageRows::CIntervalPageRows() = default;

CIntervalPageRows::~CIntervalPageRows()
{
    Release();
}

void CIntervalPageRows::Release()
{
    // The manager reads its definition while it goes: it goes first.
    delete m_pDM;
    m_pDM = nullptr;
    delete m_pQD;
    m_pQD = nullptr;
    m_strStatement.Empty();
}

BOOL CIntervalPageRows::Read(CVantrelQueryDefinition& parent, IVantrelWindow* owner, const CString& statement)
{
    if (m_pDM && statement == m_strStatement && !m_pDM->IsCanceled())
        return TRUE;
    Release();
    m_pQD = parent.CreateNewDefinition();
    m_pQD->m_strReportCategory = "COL";
    m_pQD->SetParameterizedSQL(statement);
    m_pQD->SetSQL(statement);
    m_pQD->PrepareDefinition();
    m_pDM = new CODBCDataManager(m_pQD, owner, FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, TRUE);
    const BOOL read = m_pDM->RetrieveAllRecordsIntoCache(FALSE, kMostRows, FALSE, FALSE, FALSE, -1);
    m_pDM->m_bRunning.exchange(false);
    m_strStatement = statement;
    return read && !m_pDM->IsCanceled();
}

BOOL CIntervalPageRows::MoveToInterval(const CString& interval)
{
    if (!m_pDM || m_pDM->IsCanceled())
        return FALSE;
    for (long i = 0; i < m_pDM->GetRecordCount(); ++i)
    {
        CString value;
        m_pDM->GetFieldValue("INTERVAL", value, i);
        if (value.Trim() == interval)
        {
            m_pDM->m_lCurrentRow = i;
            return TRUE;
        }
    }
    return FALSE;
}

CString CIntervalPageRows::Field(const char* column) const
{
    CString value;
    if (m_pDM && m_pDM->FindColumn(column) >= 0)
        m_pDM->GetFieldValue(column, value);
    return value.Trim();
}

CString CIntervalPageRows::LastError() const
{
    return m_pDM ? m_pDM->GetLastErrorText() : CString();
}

CString CIntervalPageRows::SentStatement() const
{
    return m_pQD ? m_pQD->m_strSQL : CString();
}

CString CIntervalPageRows::SystemName() const
{
    return m_pDM ? m_pDM->GetSystemName() : CString();
}

BOOL CIntervalPageRows::IsBusy() const
{
    return m_pDM && m_pDM->IsBusy();
}
