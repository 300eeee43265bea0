// The error sheet and the collection page base: the source line of the message, the
// job-log button's refusals, and the collection's header text.
#include "ColPage.h"
#include "SheetIds.h"
#include "SheetResourceIds.h"
#include "SheetTestSupport.h"
#include "UiResourceIds.h"
#include "VantrelErrorSheet.h"
#include "VantrelQueryDefinition.h"

#include <QtTest/QTest>

namespace
{
// A collection page on the program's two-pane template.
class TestColPage : public CColPage
{
public:
    explicit TestColPage(CVantrelQueryDefinition* definition) : CColPage(definition) {}
    UINT GetTemplateID() const override { return IDD_TWO_PANE; }
};
} // namespace

TEST(ErrorPageTextTest, MessageGetsTheLineOfItsSourceUnlessItNamesIt)
{
    const struct
    {
        const char* message;
        const char* system;
        const char* expected;
    } cases[] = {
        {"Table not found", "LOCAL_VANTREL_VK", "Table not found\r\nODBC data source: LOCAL_VANTREL_VK"},
        {"Job ended", "SYSA", "Job ended\r\nSystem: SYSA"},
        {"SYSA refused the sign-on", "SYSA", "SYSA refused the sign-on"},
        {"No system", "", "No system"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVantrelErrorPage::MessageWithSource(c.message, c.system), c.expected) << c.message;
}

using ErrorSheetTest = SheetFixture;

TEST_F(ErrorSheetTest, JobLogButtonNeedsAQualifiedJobName)
{
    // Name, user and number take 10, 10 and 6 characters.
    const CString qualified = "QZDASOINITQUSER     123456";
    for (const CString& job : {qualified.Left(25), qualified + "7"})
    {
        auto* sheet = new CVantrelErrorSheet("SQL0204 not found", "Detail", 0, &m_sheetFrame, "SYSA", job, "Error");
        SheetMap map;
        ASSERT_TRUE(sheet->OpenPropertySheet(&m_sheetFrame, &map));
        CVantrelErrorPage& page = sheet->m_page;
        ASSERT_TRUE(WaitFor([&] { return page.m_bInitDone; }));
        CString message;
        page.GetDlgItemText(IDC_MESSAGE_TEXT, message);
        EXPECT_EQ(message, "SQL0204 not found\r\nSystem: SYSA");
        CWnd* button = page.GetDlgItem(IDC_JOB_LOG);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsWindowVisible()) << job.GetString();
        QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
        EXPECT_EQ(PageBarText(page), "Unable to determine active job information") << job.GetString();
        CAppPropertySheet::CleanupMap(&map);
    }
}

TEST_F(ErrorSheetTest, JobLogButtonIsHiddenWithoutAJob)
{
    auto* sheet = new CVantrelErrorSheet("Failed", "", 0, &m_sheetFrame, "SYSA", "", "Error");
    SheetMap map;
    ASSERT_TRUE(sheet->OpenPropertySheet(&m_sheetFrame, &map));
    ASSERT_TRUE(WaitFor([&] { return sheet->m_page.m_bInitDone; }));
    EXPECT_FALSE(sheet->m_page.GetDlgItem(IDC_JOB_LOG)->IsWindowVisible());
    EXPECT_EQ(sheet->GetCaptionText(), "Vantrel Error - SYSA");
    CAppPropertySheet::CleanupMap(&map);
}

TEST_F(ErrorSheetTest, CollectionPageShowsLibrarySlashCollection)
{
    const struct
    {
        const char* member;
        const char* header;
    } cases[] = {{"Q123000002", "QPFRDATA/Q123000002"}, {"", "QPFRDATA/"}};
    for (const auto& c : cases)
    {
        CVantrelQueryDefinition definition("SYSA", "QPFRDATA", "QAPMJOBMI", c.member);
        auto* sheet = new TestSheet(&m_sheetFrame);
        TestColPage* page = sheet->Add<TestColPage>(&definition);
        SheetMap map;
        ASSERT_TRUE(OpenModeless(*sheet, map));
        CString header;
        page->GetDlgItemText(IDC_HEADER_TEXT, header);
        EXPECT_EQ(header, c.header);
        EXPECT_EQ(page->m_strComponentCode.IsEmpty(), false);
        CAppPropertySheet::CleanupMap(&map);
    }
}
