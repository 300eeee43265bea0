#include "QXStrWizWelcome.h"

#include "CDataExchange.h"
#include "QXStrWizIds.h"

IMPLEMENT_DYNAMIC(CQXStrWizWelcome, CQXStrWizPage)

CString CQXStrWizWelcome::WelcomeText(BOOL definitionMode)
{
    const char* const definition[] = {
        "Welcome to the Add Quexil Definition Wizard.",
        "This interface will help you create a definition needed for collecting disk performance data.",
        "The collection created from a statistical definition contains counts and times of I/O operations to disk "
        "units.",
        "Trace definitions provide detailed information including the objects being read or written to disk, and "
        "which jobs, threads, or system tasks are causing the operations."};
    const char* const start[] = {
        "Welcome to the Start Quexil Wizard.  This interface will help you create a collection of disk performance "
        "data.",
        "Data includes counts and durations of I/O operations.",
        "In addition, it provides useful runtime data regarding which objects are being read from disk or written to "
        "disk, and which jobs, threads, or system tasks are causing the operations."};
    CString text;
    const auto join = [&text](const auto& paragraphs)
    {
        for (const char* paragraph : paragraphs)
            text += (text.IsEmpty() ? CString() : CString("\r\n\r\n")) + paragraph;
    };
    if (definitionMode)
        join(definition);
    else
        join(start);
    return text;
}

BOOL CQXStrWizWelcome::OnInitDialog()
{
    const BOOL result = CQXStrWizPage::OnInitDialog();
    m_strText = WelcomeText(IsDefinitionMode());
    UpdateControls(FALSE);
    return result;
}

void CQXStrWizWelcome::DoDataExchange(CDataExchange* pDX)
{
    CQXStrWizPage::DoDataExchange(pDX);
    if (GetDlgItem(QXStrWizIds::kHeader))
        DDX_Text(pDX, QXStrWizIds::kHeader, m_strText);
}
