// The definition properties sheet offscreen: its titles, and the general page showing a
// definition's summary or a filter's description from its first line, read-only.
#include "PexDfnData.h"
#include "PexDfnFixtures.h"
#include "PexDfnSheet.h"
#include "PexFtrData.h"
#include "SheetTestSupport.h"
#include "TraceResourceIds.h"
#include "VantrelPreferences.h"

#include <QtTest/QTest>

using PexDfnSheetTest = SheetFixture;

namespace
{
CString ControlText(CWnd& page, int id)
{
    CString text;
    page.GetDlgItemText(id, text);
    return text;
}
} // namespace

TEST_F(PexDfnSheetTest, TheTitleNamesTheSystemUnlessExcluded)
{
    auto record = PexDfnFixtures::Record("740", "MYDFN");
    record->m_strSystem = "SYS1";
    CVantrelPreferences::SetInt("ExcludeSystemNames", 0, FALSE);
    {
        CPexDfnSheet sheet(record.get(), &m_sheetFrame);
        EXPECT_EQ(sheet.GetCaptionText(), "SYS1: PEX Definition MYDFN Properties");
    }
    CVantrelPreferences::SetInt("ExcludeSystemNames", 1, FALSE);
    {
        CPexDfnSheet sheet(record.get(), &m_sheetFrame);
        EXPECT_EQ(sheet.GetCaptionText(), "PEX Definition MYDFN Properties");
        CPexFtrData filter;
        filter.m_strFilterName = "PGMFLT";
        filter.m_strSystemName = "SYS1";
        CPexDfnSheet filterSheet(&filter, &m_sheetFrame);
        EXPECT_EQ(filterSheet.GetCaptionText(), "PEX Filter PGMFLT Properties");
    }
    CVantrelPreferences::SetInt("ExcludeSystemNames", 0, FALSE);
}

TEST_F(PexDfnSheetTest, TheGeneralPageShowsTheSummaryFromItsFirstLine)
{
    auto record = PexDfnFixtures::Trace("740");
    for (int i = 0; i < 60; ++i)
        record->m_arrTasks.push_back(CTaskData{CString::Formatted("TASK%02d", i), CString()});
    auto* sheet = new CPexDfnSheet(record.get(), &m_sheetFrame);
    SheetMap map;
    ASSERT_TRUE(sheet->OpenPropertySheet(&m_sheetFrame, &map));
    CPexDfnPageGen& page = sheet->m_pageGeneral;
    ASSERT_TRUE(WaitFor([&] { return page.m_bInitDone; }));
    EXPECT_EQ(ControlText(page, IDC_PEX_DFN_HEADING), "PEX definition information:");
    const CString summary = record->GetSummary();
    EXPECT_EQ(ControlText(page, IDC_PEX_DFN_INFO), summary);
    int start = -1;
    int end = -1;
    page.m_editInfo.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(page.m_editInfo.GetFirstVisibleLine(), 0);
    // The text is the user's to read, not to change.
    QTest::keyClicks(page.m_editInfo.GetWidget(), "xyz");
    EXPECT_EQ(ControlText(page, IDC_PEX_DFN_INFO), summary);
    QTest::keyClick(page.m_editInfo.GetWidget(), Qt::Key_PageDown);
    EXPECT_TRUE(WaitFor([&] { return page.m_editInfo.GetFirstVisibleLine() > 0; })) << "a long summary scrolls";
    CAppPropertySheet::CleanupMap(&map);
}

TEST_F(PexDfnSheetTest, TheGeneralPageShowsAFiltersDescription)
{
    CPexFtrData filter;
    filter.m_strFilterName = "MIXFLT";
    filter.m_arrCriteria = {CFilterData{"Memory pool", "Equal", "2"}};
    auto* sheet = new CPexDfnSheet(&filter, &m_sheetFrame);
    SheetMap map;
    ASSERT_TRUE(sheet->OpenPropertySheet(&m_sheetFrame, &map));
    CPexDfnPageGen& page = sheet->m_pageGeneral;
    ASSERT_TRUE(WaitFor([&] { return page.m_bInitDone; }));
    EXPECT_EQ(ControlText(page, IDC_PEX_DFN_HEADING), "PEX filter information:");
    EXPECT_EQ(ControlText(page, IDC_PEX_DFN_INFO), filter.GetDescription());
    CAppPropertySheet::CleanupMap(&map);
}
