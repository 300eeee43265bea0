#include "QXColPageSystem.h"

#include "DiskResourceIds.h"
#include "ODBCDataManager.h"
#include "QXColPageRead.h"
#include "QuexilDataDefinition.h"
#include "VantrelQueryDefinition.h"
#include "RedrawLock.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CQXColPageSystem, CColPage)

CQXColPageSystem::CQXColPageSystem(CQuexilDataDefinition* pDefinition) : CColPage(pDefinition)
{
    m_nTemplateID = IDD_QX_PAGE_SYSTEM;
    m_pDefinition = nullptr;
}

CQXColPageSystem::~CQXColPageSystem()
{
    delete m_pDataManager;
    m_pDataManager = nullptr;
    delete m_pDefinition;
    m_pDefinition = nullptr;
}

UINT CQXColPageSystem::GetTemplateID() const
{
    return IDD_QX_PAGE_SYSTEM;
}

BOOL CQXColPageSystem::OnInitDialog()
{
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(IDC_QX_PROPERTIES_LIST, this))
    {
        m_list.Init(this);
        m_list.InsertColumn(0, "Description", LVCFMT_LEFT, 220);
        m_list.InsertColumn(1, "Value", LVCFMT_LEFT, 260);
    }
    return CColPage::OnInitDialog();
}

void CQXColPageSystem::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    PlaceInRows(IDC_QX_PROPERTIES_LIST, 0, 1, m_dCurrentRow + 1, m_grid.m_dRows, bFirstPass);
}

BOOL CQXColPageSystem::DoInit()
{
    CWaitCursorOnUIThread wait(this);
    CRedrawLock lock(&m_list);
    m_list.DeleteAllItems();
    if (ReadRunInformation(*this, kStatement))
    {
        // The rows are named by the file's field texts, in the file's order.
        if (!m_pDataManager->InitializeFieldDefinitions())
            SetError(m_pDataManager->GetLastErrorText(), 0, 0, 0, FALSE, TRUE);
        else
            for (const CFieldDefCriteria& field : m_pDefinition->GetFieldDefs())
            {
                if (m_pDataManager->FindColumn(field.m_strFieldName) < 0)
                    continue;
                CString value;
                m_pDataManager->GetFieldValue(field.m_strFieldName, value);
                AddNameValueRow(field.m_strDescription, value.Trim());
            }
    }
    m_list.EndFill(TRUE);
    UpdateData(FALSE);
    return TRUE;
}
