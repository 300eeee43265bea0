#include "GraphViews.h"
#include "GraphViewsTestSupport.h"
#include "NumberReleaseText.h"
#include "VantrelPreferences.h"
#include "VantrelSRGraphScales.h"

#include <gtest/gtest.h>

#include <memory>

TEST(GraphViewsFactory, MakesTheFiveKindsAfterStart)
{
    SetGraphDisplayFactory(nullptr);
    InstallGraphViews();
    IGraphDisplayFactory* factory = GetGraphDisplayFactory();
    ASSERT_NE(factory, nullptr);
    CVantrelGraphDefinition definition;
    std::unique_ptr<CGraphCompoundDisplayBase> compound(factory->CreateCompoundDisplay());
    std::unique_ptr<CGraphDisplayBase> display(factory->CreateDisplay(&definition, nullptr, nullptr));
    std::unique_ptr<CGraphDateScaleBase> date(factory->CreateDateScale(nullptr));
    std::unique_ptr<SRGIndexScale> index(factory->CreateIndexScale(nullptr));
    std::unique_ptr<SRGraphLabel> label(factory->CreateLabel(nullptr));
    EXPECT_NE(dynamic_cast<CVantrelSRGraphCompoundDisplay*>(compound.get()), nullptr);
    EXPECT_NE(dynamic_cast<CVantrelSRGraphDisplay*>(display.get()), nullptr);
    EXPECT_NE(dynamic_cast<CVantrelSRDateScale*>(date.get()), nullptr);
    EXPECT_NE(dynamic_cast<CVantrelSRIndexScale*>(index.get()), nullptr);
    EXPECT_NE(dynamic_cast<CVantrelSRGraphLabel*>(label.get()), nullptr);
    SetGraphDisplayFactory(nullptr);
}

TEST(GraphDisplayFeeding, IntervalsFillGapsAndCheckTheirOrder)
{
    CVantrelGraphDefinition definition;
    CVantrelSRGraphDisplay display(&definition, nullptr);
    // A first empty text stays empty.
    display.AddInterval("", 60000000);
    display.AddInterval("2026-01-05-10.00.00.000000", 60000000);
    display.AddInterval("", 90000000);
    ASSERT_EQ(display.GetIntervalTexts().size(), 3u);
    EXPECT_EQ(display.GetIntervalTexts()[0], "");
    EXPECT_EQ(display.GetIntervalTexts()[2], "2026-01-05-10.01.30.000000");
    EXPECT_TRUE(display.IntervalsAscending());
    display.AddInterval("2026-01-05-09.59.00.000000", 60000000);
    EXPECT_FALSE(display.IntervalsAscending());
    display.ClearIntervals();
    EXPECT_TRUE(display.GetIntervalTexts().empty());
    EXPECT_TRUE(display.IntervalsAscending());
    // The hour repeated when daylight saving ends.
    for (const char* text : {"2026-10-25-02.30.00.000000", "2026-10-25-02.45.00.000000", "2026-10-25-02.00.00.000000",
                             "2026-10-25-02.15.00.000000"})
        display.AddInterval(text, 900000000);
    EXPECT_FALSE(display.IntervalsAscending());
}

TEST(GraphDisplayFeeding, SituationsCountOnlyWithTheirFlagOrAnXCode)
{
    CVantrelGraphDefinition definition;
    TestDisplayData data;
    data.m_bSituations = TRUE;
    CVantrelSRGraphDisplay display(&definition, &data, nullptr);
    struct Case
    {
        const char* code;
        const char* flag;
        bool found;
    };
    const Case cases[] = {{"CS1", "flag", true}, {"CSX", "", true}, {"CS1", "", false}, {"CS", "", true}};
    int n = 0;
    for (const Case& c : cases)
    {
        CSituationRecord record;
        record.m_strID = c.code;
        record.m_strName = c.flag;
        CString key;
        key.Format("key%d", n++);
        display.AddSituation(key, record);
        CSituationRecord out;
        EXPECT_EQ(display.FindSituation(key, out), c.found) << c.code << "/" << c.flag;
    }
    CSituationRecord out;
    EXPECT_FALSE(display.FindSituation("absent", out));
    // Without situations on the page nothing is found.
    CVantrelSRGraphDisplay csv(&definition, nullptr);
    csv.AddSituation("key0", CSituationRecord());
    EXPECT_FALSE(csv.FindSituation("key0", out));
}

TEST(GraphDisplayFeeding, PreferencesAndTablePositionAtConstruction)
{
    struct Case
    {
        const char* text;
        int size;
    };
    for (const Case c : {Case{"Auto", 11}, Case{"14", 14}, Case{"abc", 11}, Case{"0", 11}, Case{"-3", 11}})
        EXPECT_EQ(CVantrelSRGraphDisplay::FontSizeFromText(c.text), c.size) << c.text;

    CVantrelGraphDefinition definition;
    TestDisplayData data;
    TestLabelHost view;
    view.m_iFirst = 4;
    view.m_iLast = 9;
    {
        CVantrelSRGraphDisplay hidden(&definition, &data, &view);
        EXPECT_EQ(hidden.GetTablePosFirst(), -1.0);
    }
    view.m_bShown = TRUE;
    CVantrelSRGraphDisplay shown(&definition, &data, &view);
    EXPECT_EQ(shown.GetTablePosFirst(), 4.0);
    EXPECT_EQ(shown.GetTablePosLast(), 9.0);

    // A report generation reads the RG keys.
    CVantrelPreferences::SetInt("UseHatchings", 0, TRUE, HKEY_CURRENT_USER, CString());
    CVantrelPreferences::SetInt("RGUseHatchings", 1, TRUE, HKEY_CURRENT_USER, CString());
    g_bGeneratingReports = true;
    CVantrelSRGraphDisplay reporting(&definition, nullptr);
    g_bGeneratingReports = false;
    CVantrelSRGraphDisplay interactive(&definition, nullptr);
    EXPECT_TRUE(reporting.GetUseHatchings());
    EXPECT_FALSE(interactive.GetUseHatchings());
}

TEST(GraphDisplayScale, RangeValuesFixOrBoundTheDataScale)
{
    // Data from 0 to 80 against the range [10, 50].
    struct Case
    {
        DWORD flags;
        double minimum;
        double maximum;
    };
    for (const Case c : {Case{SRG_DS_FIXED_RANGE, 10, 50}, Case{SRG_DS_EXTEND_RANGE, 10, 50},
                         Case{SRG_DS_FIXED_RANGE | SRG_DS_EXTEND_RANGE, 0, 80}})
    {
        SCOPED_TRACE(c.flags);
        CVantrelGraphDefinition definition;
        auto* display = new CVantrelSRGraphDisplay(&definition, nullptr);
        DisplayChart chart(display);
        chart.Fill({{0, 20, 80, 40}});
        display->SetGraphStyle(3);
        display->SetMinRangeY(10);
        display->SetMaxRangeY(50);
        display->ModifyDisplayStyle(SRG_DS_FIXED_RANGE | SRG_DS_EXTEND_RANGE, c.flags);
        chart.Draw();
        EXPECT_EQ(display->ValueScale(), CScale(c.minimum, c.maximum));
    }
}
