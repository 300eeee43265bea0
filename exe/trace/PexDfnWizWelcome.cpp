#include "PexDfnWizWelcome.h"

#include "CDataExchange.h"
#include "PexDfnData.h"
#include "PexDfnWizIds.h"
#include "PexDfnWizType.h"

IMPLEMENT_DYNAMIC(CPexDfnWizWelcome, CPexDfnWizPage)

UINT CPexDfnWizWelcome::GetTitleID() const
{
    return PexDfnWizIds::kTitleWelcome;
}

const CRuntimeClass* CPexDfnWizWelcome::GetNextPage()
{
    return m_pDfnData ? RUNTIME_CLASS(CPexDfnWizType) : nullptr;
}

BOOL CPexDfnWizWelcome::OnInitDialog()
{
    if (m_pDfnData)
    {
        const CString& name = m_pDfnData->m_strName;
        m_strWelcome = "Welcome to the PEX Definition Wizard\r\n\r\n";
        m_strWelcome += name.IsEmpty()
                            ? CString("This wizard allows you to create a new PEX definition on your system.")
                            : "This wizard allows you to change or create a new PEX definition from definition '" +
                                  name +
                                  "'.  In order to create a new definition from the current definition change the "
                                  "definition name parameter on the options page.";
        m_strWelcome += "\r\n\r\nPEX Definitions are used to define what events should be captured when running a PEX "
                        "Collection.  You can use the definition you create as input for the PEX Collection Wizard or "
                        "the STRGVCOL green screen command.\r\n\r\n"
                        "To work with PEX Definitions on your system within Vantrel, click the Definitions folder "
                        "within Gavrex.";
    }
    return CPexDfnWizPage::OnInitDialog();
}

void CPexDfnWizWelcome::DoDataExchange(CDataExchange* pDX)
{
    CPexDfnWizPage::DoDataExchange(pDX);
    DDX_Text(pDX, PexDfnWizIds::kCaptionText, m_strWelcome);
}
