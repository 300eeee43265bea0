#include "QXColPageCreation.h"

#include "CDataExchange.h"
#include "DiskResourceIds.h"
#include "ODBCDataManager.h"
#include "QXColPageRead.h"
#include "QuexilDataDefinition.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CQXColPageCreation, CColPage)

CQXColPageCreation::CQXColPageCreation(CQuexilDataDefinition* pDefinition) : CColPage(pDefinition)
{
    m_nTemplateID = IDD_QX_PAGE_CREATION;
    m_pDefinition = nullptr;
}

CQXColPageCreation::~CQXColPageCreation()
{
    delete m_pDataManager;
    m_pDataManager = nullptr;
    delete m_pDefinition;
    m_pDefinition = nullptr;
}

UINT CQXColPageCreation::GetTemplateID() const
{
    return IDD_QX_PAGE_CREATION;
}

void CQXColPageCreation::DoDataExchange(CDataExchange* pDX)
{
    CColPage::DoDataExchange(pDX);
    if (GetDlgItem(IDC_QX_CREATION_TEXT))
        DDX_Text(pDX, IDC_QX_CREATION_TEXT, m_strText);
}

void CQXColPageCreation::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    PlaceInRows(IDC_QX_CREATION_TEXT, 0, 1, m_dCurrentRow + 1, m_grid.m_dRows, bFirstPass);
}

CString CQXColPageCreation::ComposeText(const CString& startCommand, const CString& definitionCommand)
{
    CString text = "STRQX Command String:\r\n" + startCommand + "\r\n\r\n";
    if (!definitionCommand.IsEmpty())
        text += "ADDQXDFN Command String:\r\n" + definitionCommand;
    return text;
}

BOOL CQXColPageCreation::DoInit()
{
    CWaitCursorOnUIThread wait(this);
    if (ReadRunInformation(*this, kStatement))
    {
        for (const auto& [column, value] :
             {std::pair<const char*, CString*>{"RISTRCMD", &m_strStartCommand}, {"RIDFNCMD", &m_strDefinitionCommand}})
            if (m_pDataManager->FindColumn(column) >= 0)
            {
                m_pDataManager->GetFieldValue(column, *value);
                value->Trim();
            }
        m_strText = ComposeText(m_strStartCommand, m_strDefinitionCommand);
    }
    UpdateData(FALSE);
    return TRUE;
}
