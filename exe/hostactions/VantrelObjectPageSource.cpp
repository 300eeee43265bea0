#include "VantrelObjectPageSource.h"

#include "CDataExchange.h"
#include "HostApiWrappers.h"
#include "ODBCDataManager.h"
#include "PageListQuery.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CVantrelObjectPageSource, CVantrelObjectPage)

CVantrelObjectPageSource::CVantrelObjectPageSource() : CVantrelObjectPage(CString(), CString(), CString(), CString())
{
    m_nTemplateID = IDD_OBJECT_PAGE_SOURCE;
    m_bCreateCancel = TRUE;
}

CVantrelObjectPageSource::~CVantrelObjectPageSource()
{
    ReleaseSource();
}

void CVantrelObjectPageSource::ReleaseSource()
{
    ReleaseListQuery(m_list, m_pDataManager, m_pDefinition);
}

CString CVantrelObjectPageSource::SourceStatements(const CString& library, const CString& file, const CString& member)
{
    const CString alias = "QTEMP/" + file + "_" + library + "_" + member;
    CString statements;
    statements.Format("%s;\r\n%s;\r\n",
                      ("CREATE OR REPLACE ALIAS " + alias + " FOR " + library + "/" + file + "(" + member + ")")
                          .GetString(),
                      ("SELECT SRCSEQ, SRCDTA, TRIM(CHAR(SRCDAT)) AS SRCDAT FROM " + alias + " ORDER BY 1").GetString());
    return statements;
}

void CVantrelObjectPageSource::SetSourceMember(const CString& system, const CString& library, const CString& file,
                                               const CString& member)
{
    m_strSystemName = system;
    m_strLibraryName = library;
    m_strObjectName = file;
    m_strMember = member;
}

BOOL CVantrelObjectPageSource::OnInitDialog()
{
    if (InitWithList())
        m_list.Init(this);
    return TRUE;
}

void CVantrelObjectPageSource::DoDataExchange(CDataExchange* pDX)
{
    CVantrelObjectPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SOURCE_TYPE, m_strSourceType);
    DDX_Text(pDX, IDC_SOURCE_TEXT, m_strMemberText);
    DDX_Text(pDX, IDC_SOURCE_CHANGED, m_strSourceChanged);
}

void CVantrelObjectPageSource::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelObjectPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlacePathRow(Break(12), bFirstPass);
    PlaceInRows(IDC_SOURCE_TYPE_LABEL, Break(12), Break(15), row, row + 1, bFirstPass);
    PlaceInRows(IDC_SOURCE_TYPE, Break(15), 1, row, row + 1, bFirstPass);
    PlaceInRows(IDC_SOURCE_TEXT_LABEL, 0, Break(3), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_SOURCE_TEXT, Break(3), Break(12), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_SOURCE_CHANGED_LABEL, Break(12), Break(15), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_SOURCE_CHANGED, Break(15), 1, row + 1, row + 2, bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(IDC_OBJECT_ATTRIBUTES, 0, (row + 2) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 2, &m_list);
}

BOOL CVantrelObjectPageSource::DoInit()
{
    const BOOL result = Refresh();
    UpdateData(FALSE);
    return result;
}

BOOL CVantrelObjectPageSource::Refresh()
{
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    MemberInfo info;
    if (CVantrelRPC::IsValid(session) &&
        RetrieveMemberInfo_QZKMGETMD(session, m_strLibraryName, m_strObjectName, m_strMember, info))
    {
        m_strSourceType = info.m_strAttribute;
        m_strMemberText = info.m_strText;
    }
    m_strPath = m_strLibraryName + "/" + m_strObjectName + "." + m_strMember;
    ReleaseSource();
    m_pDefinition = new CVantrelQueryDefinition(m_strSystemName, CString(), CString(), CString());
    const CString statements = SourceStatements(m_strLibraryName, m_strObjectName, m_strMember);
    if (!SetReportSQL(statements))
        m_pDefinition->SetSQL(statements);
    m_pDataManager =
        new CODBCDataManager(m_pDefinition, this, TRUE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    if (m_list.GetSafeHwnd())
        m_list.AttachDataManager(m_pDataManager, &m_list, this);
    UpdateData(FALSE);
    return TRUE;
}
