#include "VKWizAdvOptionsSheet.h"

IMPLEMENT_DYNAMIC(CVKWizAdvOptionsSheet, CAppPropertySheet)

CVKWizAdvOptionsSheet::CVKWizAdvOptionsSheet(CWnd* parent, CVKWizV6Data* data)
    : CAppPropertySheet("Advanced Options", parent, nullptr, 0, nullptr, CString(), nullptr), m_callStackPage(data),
      m_sqlPage(data), m_javaPage(data), m_actGrpPage(data), m_socketsPage(data), m_conditionsPage(data), m_pData(data)
{
    AddPages();
}

CVKWizAdvOptionsSheet::~CVKWizAdvOptionsSheet()
{
    DestroyWithMemberPages();
}

void CVKWizAdvOptionsSheet::AddPages()
{
    m_bPagesAdded = TRUE;
    AddPropertyPage(&m_callStackPage, 0, "Call stack");
    AddPropertyPage(&m_sqlPage, 0, "SQL");
    AddPropertyPage(&m_javaPage, 0, "Java");
    AddPropertyPage(&m_actGrpPage, 0, "Activation groups");
    AddPropertyPage(&m_socketsPage, 0, "Communications");
    AddPropertyPage(&m_conditionsPage, 0, "Conditions file");
}

void CVKWizAdvOptionsSheet::ApplyAndClose()
{
    if (SaveAllPages())
        CloseHostedOrModal(IDOK);
}
