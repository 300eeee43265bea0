#include "QXColPageRead.h"

#include "ColPage.h"
#include "ODBCDataManager.h"
#include "PageDataRead.h"
#include "QuexilDataDefinition.h"

BOOL ReadRunInformation(CColPage& page, const CString& statement)
{
    delete page.m_pDataManager;
    page.m_pDataManager = nullptr;
    delete page.m_pDefinition;
    auto* definition =
        new CQuexilDataDefinition(&page, page.m_strSystemName, page.m_strLibrary, "QAPYQXRUNI", page.m_strCollection);
    definition->m_strCollectionLib = page.m_strLibrary;
    definition->m_strCollectionName = page.m_strCollection;
    page.m_pDefinition = definition;
    if (!page.SetReportSQL(statement))
        definition->SetSQL(statement);
    definition->CVantrelQueryDefinition::PrepareDefinition();
    page.m_pDataManager =
        new CODBCDataManager(definition, &page, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    CString error;
    if (!ReadPageRows(*page.m_pDataManager, 1, true, error))
    {
        page.SetError(error, 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    page.SetError(CString(), 0, 0, 0, FALSE, FALSE);
    return TRUE;
}
