#pragma once
// The common base of the query definition sheet's pages: the sheet's edited copy of the
// report definition, which the pages change.
#include "AppPropertyPage.h"

class CVantrelQueryDefinition;

class CQueryDefPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CQueryDefPage)
public:
    CQueryDefPage(CVantrelQueryDefinition* pDefinition, UINT nTemplateID);

    CVantrelQueryDefinition* m_pDefinition = nullptr;
    CString m_strText;
};
