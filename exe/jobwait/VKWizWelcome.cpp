#include "VKWizWelcome.h"

#include "CDataExchange.h"
#include "VKWizBasicOptions.h"
#include "VKWizIds.h"
#include "VKWizStartOptions.h"

IMPLEMENT_DYNAMIC(CVKWizWelcome, CVKWizV6Page)

UINT CVKWizWelcome::GetTitleID() const
{
    return IsAddDefinition() ? VKWizIds::kTitleWelcomeAdd : VKWizIds::kTitleWelcomeStart;
}

const CRuntimeClass* CVKWizWelcome::GetNextPage()
{
    return IsAddDefinition() ? RUNTIME_CLASS(CVKWizBasicOptions) : RUNTIME_CLASS(CVKWizStartOptions);
}

BOOL CVKWizWelcome::OnInitDialog()
{
    const BOOL result = CVKWizV6Page::OnInitDialog();
    const char* const add[] = {
        "Welcome to the Add Vorsker Definition Wizard.",
        "This wizard will guide you through the process of creating a definition for the purpose of collecting job "
        "statistics.",
        "This definition contains the parameters that specify the jobs to collect statistics for and the types of data "
        "to collect such as call stacks and SQL statements.",
        "This wizard will add the definition to the current system so it can be used by the Start Vorsker Wizard in "
        "order to create a new collection."};
    const char* const start[] = {
        "Welcome to the Start Vorsker Collection Wizard.",
        "This wizard will guide you through the process of creating a collection of job statistics.",
        "Creating a collection requires the use of a Vorsker definition.   The definition defines the parameters that "
        "specify the jobs to collect statistics for and the types of data to include.",
        "Your request will be submitted as a batch job on the server.   This job may take a considerable amount of "
        "time to complete depending on the termination parameters specified."};
    m_strText.Empty();
    for (const char* paragraph : IsAddDefinition() ? add : start)
        m_strText += (m_strText.IsEmpty() ? CString() : CString("\r\n\r\n")) + paragraph;
    UpdateControls(FALSE);
    return result;
}

void CVKWizWelcome::DoDataExchange(CDataExchange* pDX)
{
    CVKWizV6Page::DoDataExchange(pDX);
    DDX_Text(pDX, VKWizIds::kHeading, m_strText);
}
