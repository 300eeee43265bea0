#include "WizardTestSupport.h"

#include <QtWidgets/QWidget>

IMPLEMENT_DYNAMIC(WizPageOne, CVantrelWizPage)
IMPLEMENT_DYNAMIC(WizPageTwo, CVantrelWizPage)
IMPLEMENT_DYNAMIC(WizPageThree, CVantrelWizPage)
IMPLEMENT_DYNAMIC(WizPageFour, CVantrelWizPage)
IMPLEMENT_DYNAMIC(WizPageStray, CVantrelWizPage)

void WizardFixture::SetUp()
{
    SheetFixture::SetUp();
}

void WizardFixture::TearDown()
{
    // The hosted sheet goes with its window.
    if (m_pHost && m_pHost->GetSafeHwnd())
        m_pHost->DestroyWindow();
    m_pHost = nullptr;
    m_pSheet = nullptr;
    SheetFixture::TearDown();
}

WizTestSheet* WizardFixture::OpenHosted(const CSize& size)
{
    m_pHost = new CWnd;
    if (!m_pHost->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, size.cx, size.cy), &m_sheetFrame, 0))
        return nullptr;
    m_pHost->SetDeleteWithWindow(true);
    m_sheetFrame.m_pHost = m_pHost;
    m_pSheet = new WizTestSheet(m_pHost, false);
    m_pSheet->AddPages();
    if (!m_pSheet->Create(m_pHost, WS_CHILD | WS_VISIBLE))
        return nullptr;
    m_pSheet->MoveWindow(0, 0, size.cx, size.cy, TRUE);
    WizTestSheet* sheet = m_pSheet;
    return WaitFor([sheet] { return Initialised(sheet->Active()); }) ? m_pSheet : nullptr;
}

void WizardFixture::Click(CVantrelWizSheet& sheet, UINT id)
{
    CButton* button = sheet.GetButton(id);
    ASSERT_TRUE(button && button->IsWindowVisible()) << "button " << id;
    QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
}

CString WizardFixture::LineText(CVantrelWizPage& page)
{
    CString text;
    if (CWnd* line = page.GetMessageLine())
        line->GetWindowText(text);
    return text;
}

INT_PTR WizardFixture::RunWizModal(CVantrelWizSheet& sheet, const std::function<bool()>& ready,
                                   const std::function<void()>& action)
{
    return RunModal(sheet, ready, action);
}
