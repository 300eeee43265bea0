// The definition properties sheet offscreen: its titles, and the general page showing a
// definition's summary or a filter's description from its first line, read-only.
#include "PexDfnSheet.h"
#include "FontConversion.h"
#include "PexDfnData.h"
#include "PexDfnFixtures.h"
#include "PexFtrData.h"
#include "SheetTestSupport.h"
#include "TraceResourceIds.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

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
    // The main window loads the program's fonts at start; the fixture has no main window.
    CVantrelFont* fixedFont = CVantrelPreferences::GetFixedFont();
    if (!fixedFont->GetSafeHandle())
        fixedFont->Load("FixedFont", FALSE, 96);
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
    // The summary's columns line up in the fixed-pitch font; the heading keeps the program font.
    const QFont fixed = QFontFromHandle(static_cast<HFONT>(*fixedFont));
    EXPECT_TRUE(page.m_editInfo.GetWidget()->font() == fixed)
        << page.m_editInfo.GetWidget()->font().toString().toStdString() << " / " << fixed.toString().toStdString();
    EXPECT_FALSE(page.GetDlgItem(IDC_PEX_DFN_HEADING)->GetWidget()->font() == fixed);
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
