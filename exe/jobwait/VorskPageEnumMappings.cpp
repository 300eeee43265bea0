#include "VorskPageEnumMappings.h"

#include "AppPropertySheet.h"
#include "CDataExchange.h"
#include "CHeaderCtrl.h"
#include "JobWaitResourceIds.h"
#include "MessageMap.h"
#include "ODBCDataManager.h"
#include "RedrawLock.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CVorskPageEnumMappings, CColPage)

BEGIN_MESSAGE_MAP(CVorskPageEnumMappings, CColPage)
ON_BN_CLICKED(IDC_VK_BUCKETS_ONLY, OnBucketsOnly)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kLocalUiSource = "LOCAL_VANTREL_UI";
// Local catalogues are data-source kind 5: the statement runs without a collection's markers.
constexpr int kMappingLocalSourceKind = 5;

struct MappingColumn
{
    const char* heading;
    const char* field;
    int format;
    int width;
};
constexpr MappingColumn kColumns[] = {{"Wait bucket number", "BUCKETNUM", LVCFMT_RIGHT, 120},
                                      {"Wait bucket description", "BUCKETDESC", LVCFMT_LEFT, 260},
                                      {"Wait type code", "EYE", LVCFMT_LEFT, 100},
                                      {"Wait type (enum)", "ENUMID", LVCFMT_RIGHT, 100},
                                      {"Wait type description", "ENUMDESC", LVCFMT_LEFT, 260}};
constexpr int kBucketColumns = 2;
} // namespace

CVorskPageEnumMappings::CVorskPageEnumMappings(CVantrelQueryDefinition* pDefinition)
    : CColPage(pDefinition), m_strReportVRM(pDefinition ? pDefinition->GetReportVRM() : CString())
{
    m_nTemplateID = IDD_VK_PAGE_ENUM_MAPPINGS;
}

UINT CVorskPageEnumMappings::GetTemplateID() const
{
    return IDD_VK_PAGE_ENUM_MAPPINGS;
}

void CVorskPageEnumMappings::DoDataExchange(CDataExchange* pDX)
{
    CColPage::DoDataExchange(pDX);
    if (GetDlgItem(IDC_VK_BUCKETS_ONLY))
        DDX_Check(pDX, IDC_VK_BUCKETS_ONLY, m_bBucketsOnly);
}

void CVorskPageEnumMappings::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(IDC_VK_BUCKETS_ONLY, 0, Break(1), row + 1, row + 2, bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(IDC_VK_PROPERTIES_LIST, 0, (row + 2) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 2, &m_list);
}

BOOL CVorskPageEnumMappings::OnInitDialog()
{
    // The list is the resizer's before the base lays the page out.
    if (!m_list.GetSafeHwnd())
        m_list.SubclassDlgItem(IDC_VK_PROPERTIES_LIST, this);
    const BOOL result = CColPage::OnInitDialog();
    if (!m_bListInit && m_list.GetSafeHwnd())
    {
        m_list.Init(this);
        m_bListInit = true;
    }
    return result;
}

BOOL CVorskPageEnumMappings::DoInit()
{
    Refresh();
    return TRUE;
}

CString CVorskPageEnumMappings::BuildStatement(const CString& release, BOOL bucketsOnly)
{
    CString quoted = release;
    quoted.Replace("'", "''");
    if (bucketsOnly)
        return CString("SELECT BUCKETNUM, BUCKETDESC FROM BUCKETS A ") + "WHERE A.OSVRM = '" + quoted + "' " +
               "GROUP BY BUCKETNUM, BUCKETDESC ORDER BY BUCKETNUM";
    return CString("SELECT BUCKETNUM, BUCKETDESC, EYE, ENUMID, (SELECT ENUMDESC FROM ENUMS WHERE ENUM = ENUMID) AS "
                   "ENUMDESC  ") +
           " FROM BUCKETS A LEFT JOIN ENUMMAP B ON (A.OSVRM=B.OSVRM) AND (A.BUCKETNUM=B.BUCKET) " +
           " WHERE A.OSVRM = '" + quoted + "' ORDER BY BUCKETNUM, ENUMID";
}

BOOL CVorskPageEnumMappings::Refresh()
{
    if (!m_list.GetSafeHwnd())
        m_list.SubclassDlgItem(IDC_VK_PROPERTIES_LIST, this);
    if (!m_bListInit && m_list.GetSafeHwnd())
    {
        m_list.Init(this);
        m_bListInit = true;
    }
    {
        CWaitCursorOnUIThread wait(this);
        CRedrawLock lock(&m_list);
        m_list.DeleteAllItems();
        // The manager refers to the definition: it goes first.
        delete m_pDataManager;
        m_pDataManager = nullptr;
        delete m_pDefinition;
        m_pDefinition = nullptr;
        if (CHeaderCtrl* header = m_list.GetHeaderCtrl())
            for (int column = header->GetItemCount() - 1; column >= 0; --column)
                m_list.DeleteColumn(column);
        const int columns = m_bBucketsOnly ? kBucketColumns : static_cast<int>(std::size(kColumns));
        for (int column = 0; column < columns; ++column)
            m_list.InsertColumn(column, kColumns[column].heading, kColumns[column].format, kColumns[column].width);

        const CString statement = BuildStatement(m_strReportVRM, m_bBucketsOnly);
        m_pDefinition = new CVantrelQueryDefinition(kLocalUiSource, CString(), CString(), CString());
        if (!SetReportSQL(statement))
            m_pDefinition->SetSQL(statement);
        m_pDataManager = new CODBCDataManager(m_pDefinition, this, FALSE, kMappingLocalSourceKind, CString(), FALSE,
                                              FALSE, nullptr, nullptr, FALSE);
        if (!m_pDataManager->RetrieveAllRecordsIntoCache(FALSE, kRowLimit, FALSE, FALSE, FALSE, -1))
            SetError(m_pDataManager->GetLastErrorText(), 0, 0, 0, FALSE, TRUE);
        else
        {
            for (; !m_pDataManager->IsEOF(); m_pDataManager->MoveNextRow())
            {
                int row = -1;
                for (int column = 0; column < columns; ++column)
                {
                    CString value;
                    m_pDataManager->GetFieldValue(kColumns[column].field, value);
                    value.Trim();
                    if (column == 0)
                        row = m_list.InsertItem(m_list.GetItemCount(), value.GetString());
                    else
                        m_list.SetItemText(row, column, value.GetString());
                }
            }
            SetError(CString(), 0, 0, 0, FALSE, FALSE);
        }
        m_list.EndFill(TRUE);
    }
    CColPage::Refresh();
    return TRUE;
}

void CVorskPageEnumMappings::OnBucketsOnly()
{
    if (CAppPropertySheet* sheet = GetPropertySheet())
        sheet->DoRefresh(this);
}
