#include "ActiveJobPageReport.h"

#include "ActiveJobPageIds.h"
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CActiveJobPageReport, CActiveJobPage)

namespace
{
constexpr int kRowLimit = 1000;
} // namespace

CActiveJobPageReport::~CActiveJobPageReport()
{
    ReleaseQuery();
}

CString CActiveJobPageReport::SpooledFileStatement(const CString& file)
{
    return CString("SELECT * FROM TABLE(SYSTOOLS/SPOOLED_FILE_DATA(") +
           "JOB_NAME => (SELECT JOB_NUMBER CONCAT '/' CONCAT JOB_USER CONCAT '/' CONCAT JOB_NAME " + "\t" +
           "FROM TABLE(QSYS2.SPOOLED_FILE_INFO(USER_NAME => '*CURRENT'))" + "  " + "\t" +
           "WHERE SPOOLED_FILE_NAME = '" + file + "'" + "  " + "AND DATE(CREATION_TIMESTAMP) = CURRENT DATE" + "  " +
           "ORDER BY CREATION_TIMESTAMP DESC FETCH FIRST 1 ROWS ONLY), " + "SPOOLED_FILE_NAME => '" + file + "')) " +
           "ORDER BY ORDINAL_POSITION";
}

void CActiveJobPageReport::ReleaseQuery()
{
    // The manager reads its definition while it goes: it goes first.
    delete m_pDataManager;
    m_pDataManager = nullptr;
    delete m_pDefinition;
    m_pDefinition = nullptr;
}

void CActiveJobPageReport::NewQuery()
{
    ReleaseQuery();
    m_pDefinition = new CVantrelQueryDefinition(m_strSystemName, CString(), CString(), CString());
    m_pDataManager =
        new CODBCDataManager(m_pDefinition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
}

void CActiveJobPageReport::UseStatement(const CString& statement)
{
    if (!SetReportSQL(statement))
        m_pDefinition->SetNewSQL(statement);
}

BOOL CActiveJobPageReport::RunCommand(const CString& command)
{
    return m_pDataManager->RunCLCommand(command, TRUE, TRUE, CString());
}

BOOL CActiveJobPageReport::RetrieveRows(int blockSize)
{
    return m_pDataManager->RetrieveAllRecordsIntoCache(FALSE, kRowLimit, FALSE, FALSE, FALSE, blockSize) &&
           !m_pDataManager->IsEOF();
}

std::vector<CActiveJobPageReport::ReportLine> CActiveJobPageReport::CachedLines()
{
    std::vector<ReportLine> lines;
    for (m_pDataManager->MoveFirstRow(); !m_pDataManager->IsEOF(); m_pDataManager->MoveNextRow())
    {
        CString ordinal, data;
        m_pDataManager->GetFieldValue("ORDINAL_POSITION", ordinal);
        m_pDataManager->GetFieldValue("SPOOLED_DATA", data);
        lines.emplace_back(ordinal.Trim(), data);
    }
    return lines;
}

void CActiveJobPageReport::PlaceModesAndList(std::initializer_list<UINT> modes, BOOL bFirstPass)
{
    CActiveJobPage::InitResizeLayout(bFirstPass);
    int column = 0;
    for (UINT id : modes)
        if (GetDlgItem(static_cast<int>(id)))
            PlaceInCells(id, column, column, m_dCurrentRow, bFirstPass), ++column;
    PlaceInRows(ActiveJobIds::kList, 0, 1, m_dCurrentRow + 1, m_grid.m_dRows, bFirstPass);
}

BOOL CActiveJobPageReport::InitDialogWithPlainList(CVirtualListCtrl& list)
{
    if (!list.GetSafeHwnd() && list.SubclassDlgItem(ActiveJobIds::kList, this))
        list.Init(this);
    if (!CActiveJobPage::OnInitDialog())
        return FALSE;
    CVirtualList::DisableThousands();
    list.SetSystem(m_strSystemName);
    return TRUE;
}
