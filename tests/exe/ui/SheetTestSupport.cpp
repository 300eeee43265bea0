#include "SheetTestSupport.h"

#include "SheetViewHost.h"

#include "AppLog.h"
#include "AppPropertyPage.h"
#include "Globals.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <cstdlib>

CWnd* SheetTestFrame::CreatePropSheetView(CAppPropertySheet* sheet)
{
    CWnd* host = HostSheetInClientArea(*this, sheet);
    if (host)
        m_pHost = host;
    return host;
}

int SheetTestFrame::CountShown(const std::string& text) const
{
    int count = 0;
    for (const auto& [shown, kind] : m_vecShown)
        count += shown == text ? 1 : 0;
    return count;
}

void SheetFixture::SetUp()
{
    ASSERT_TRUE(m_sheetFrame.CreateEx(0, nullptr, "Sheets", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 760, 560),
                                      nullptr, 0));
    m_sheetFrame.GetWidget()->activateWindow();
    // Error lines reach the sink once they are written to a log file.
    CVantrelLog::Close();
    g_strLogFilePath = CString(std::string(std::getenv("VANTREL_TEST_ROOT")) + "/sheets.log");
    CVantrelLog::SetMessageBarSink([this](HWND, const CString& text, int)
                                   { m_vecErrors.push_back(text.ToStdString()); });
}

void SheetFixture::TearDown()
{
    CVantrelLog::SetMessageBarSink(nullptr);
    if (m_sheetFrame.GetSafeHwnd())
        m_sheetFrame.DestroyWindow();
}

bool SheetFixture::OpenModeless(TestSheet& sheet, SheetMap& map)
{
    sheet.AddPages();
    if (!sheet.OpenPropertySheet(&m_sheetFrame, &map))
        return false;
    return WaitFor(
        [&sheet]
        {
            auto* page = sheet.GetCurrentPage();
            return page && page->m_bInitDone;
        });
}

INT_PTR SheetFixture::RunModal(CPropertySheet& sheet, const std::function<bool()>& ready,
                               const std::function<void()>& action)
{
    QTimer timer;
    QElapsedTimer elapsed;
    elapsed.start();
    bool done = false;
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         if (done)
                             return;
                         if (!ready())
                         {
                             if (elapsed.elapsed() > 10000)
                             {
                                 done = true;
                                 ADD_FAILURE() << "the modal sheet never became ready";
                                 sheet.EndDialog(IDCANCEL);
                             }
                             return;
                         }
                         done = true;
                         timer.stop();
                         action();
                     });
    timer.start(20);
    return sheet.DoModal();
}

CString SheetFixture::PageBarText(CAppPropertyPage& page)
{
    CString text;
    if (CWnd* bar = page.GetMessageBarWnd())
        bar->GetWindowText(text);
    return text;
}
