#include "CDC.h"
#include "SRGDecimalScale.h"
#include "SRGraph.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"
#include "VantrelSRGraphDisplay.h"
#include "VantrelSRGraphScales.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <ctime>

namespace
{
constexpr double kSecondDays = 1.0 / 86400;

// The scale laid out along a horizontal axis with room for `places` text lines.
std::vector<CString> LayOut(CVantrelSRDateScale& scale, const CString& first, const CString& last, int places,
                            std::vector<int>* xs = nullptr)
{
    QImage image(4000, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    CDC dc(&painter);
    scale.SetFontSize(10);
    scale.SetDateRange(first, last);
    // Measure the line height on this device, then set the axis length.
    scale.Layout(&dc, nullptr);
    scale.DrawingUsing(&dc, nullptr);
    const int height = scale.LineHeight();
    scale.SetStartPos(CPoint(10, 50));
    scale.SetEndPos(CPoint(10 + places * height, 50));
    scale.Layout(&dc, nullptr);
    std::vector<CString> texts;
    for (int i = 0; i < scale.GetLabelCount(); ++i)
    {
        texts.push_back(scale.GetLabel(i)->GetAnnotation());
        if (xs)
            xs->push_back(scale.GetLabel(i)->GetTextPosition().x);
    }
    return texts;
}
} // namespace

TEST(GraphDateScale, StepAndFormatFitTheAxis)
{
    struct Case
    {
        double span;
        int places;
        double step;
        const char* format;
    };
    const Case cases[] = {
        {600 * kSecondDays, 25, 0.0003472222222221, "  %b %d %I:%M:%S %p -  "},
        // 30 s a slot lies just above the stored 30-second entry: one minute.
        {30 * 20 * kSecondDays, 20, 0.0006944444444444, "  %b %d %I:%M:%S %p -  "},
        {2.0 / 24 * 10, 10, 0.125, "  %b %d %I:%M %p -  "},
        {300, 12, 30, "  %x -     "},
        {3000, 2, 1825, "  %m - %Y -     "},
        {1e6, 1, 3650, "  %m - %Y -     "},
        {1e-13, 100, 1.157407407407e-14, "  %b %d %I:%M:%S %p -  "},
    };
    CVantrelSRDateScale scale;
    for (const Case& c : cases)
    {
        const double step = CVantrelSRDateScale::ChooseStep(c.span, c.places, 0);
        EXPECT_DOUBLE_EQ(step, c.step) << c.span << " over " << c.places;
        EXPECT_EQ(scale.ChooseFormat(step), c.format) << c.span;
    }
    EXPECT_DOUBLE_EQ(CVantrelSRDateScale::ChooseStep(1, 10, 0.5), 0.5);
    CVantrelPreferences::SetInt("XAxisDates", 0, TRUE);
    CVantrelSRDateScale timesOnly;
    EXPECT_EQ(timesOnly.ChooseFormat(0.0003472222222221), "  %I:%M:%S %p -  ");
    CVantrelPreferences::SetInt("XAxisDates", 1, TRUE);
}

TEST(GraphDateScale, FractionsOfTheSecondGoBeforeTheMeridiem)
{
    SRGDateFields fields;
    fields.year = 2026;
    fields.month = 1;
    fields.day = 5;
    fields.hour = 10;
    fields.minute = 15;
    fields.second = 30;
    fields.fraction = 0.25;
    const double date = SRGDateScale::DateFromFields(fields);
    EXPECT_EQ(CVantrelSRDateScale::TimeText(date, "  %I:%M:%S %p -  ", 0.1 * kSecondDays), "  10:15:30.250 AM -  ");
    EXPECT_EQ(CVantrelSRDateScale::TimeText(date, "  %I:%M:%S %p -  ", 1e-8), "  10:15:30.250000 AM -  ");
    EXPECT_EQ(CVantrelSRDateScale::TimeText(date, "  %I:%M:%S %p -  ", kSecondDays), "  10:15:30 AM -  ");
}

TEST(GraphDateScale, TimeLabelsRunFromTheStartAndEndAtTheRangeEnd)
{
    CVantrelSRDateScale scale;
    std::vector<int> xs;
    const auto texts = LayOut(scale, "2026-01-05-10.00.00.000000", "2026-01-05-10.10.00.000000", 25, &xs);
    ASSERT_EQ(texts.size(), 21u);
    EXPECT_EQ(texts.front(), "  Jan 05 10:00:00 AM");
    EXPECT_EQ(texts[1], "  Jan 05 10:00:30 AM");
    EXPECT_EQ(texts.back(), "  Jan 05 10:10:00 AM");
    EXPECT_EQ(xs.front(), 10);
    EXPECT_GT(xs.back(), xs[xs.size() - 2]);
    // Every label is this scale's own kind; a shorter range drops the surplus.
    EXPECT_NE(dynamic_cast<CVantrelSRGraphLabel*>(scale.GetLabel(20)), nullptr);
    SRGraphLabel* kept = scale.GetLabel(0);
    LayOut(scale, "2026-01-05-10.00.00.000000", "2026-01-05-10.01.00.000000", 25);
    EXPECT_LT(scale.GetLabelCount(), 21);
    EXPECT_EQ(scale.GetLabel(0), kept);
}

TEST(GraphDateScale, CalendarStepsLabelMonthStarts)
{
    CVantrelSRDateScale scale;
    const auto texts = LayOut(scale, "2026-01-10-00.00.00.000000", "2026-11-06-00.00.00.000000", 12);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts.front(), "  01/10/26");
    EXPECT_EQ(texts[1], "  02/01/26");
    EXPECT_EQ(texts.back(), "  11/06/26");
}

TEST(GraphDateScale, NoRangeGivesNoLabels)
{
    CVantrelSRDateScale scale;
    EXPECT_TRUE(LayOut(scale, "All", "2026-01-05-10.10.00.000000", 25).empty());
}

TEST(GraphDateScale, DaylightSavingChangeKeepsEveryHour)
{
    const char* previous = std::getenv("TZ");
    const std::string saved = previous ? previous : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    CVantrelSRDateScale scale;
    const auto texts = LayOut(scale, "2026-03-29-00.00.00.000000", "2026-03-29-04.00.00.000000", 5);
    const std::vector<CString> hours = {"  Mar 29 12:00:00 AM", "  Mar 29 01:00:00 AM", "  Mar 29 02:00:00 AM",
                                        "  Mar 29 03:00:00 AM", "  Mar 29 04:00:00 AM"};
    EXPECT_EQ(texts, hours);
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(GraphDateScale, LabelsAreMadeAgainWhateverTheyDependOnChanged)
{
    // Laid out again with nothing changed, the labels stay; each change shows in them.
    struct Case
    {
        const char* what;
        void (*change)(CVantrelSRDateScale&);
    };
    const Case cases[] = {
        {"range", [](CVantrelSRDateScale& s) { s.SetMaxDate(s.GetMaxValue() + 60 * kSecondDays); }},
        {"axis", [](CVantrelSRDateScale& s) { s.SetStartPos(CPoint(s.GetStartPos().x + 7, 50)); }},
        {"side", [](CVantrelSRDateScale& s) { s.SetLabelSide(1); }},
        {"tick size", [](CVantrelSRDateScale& s) { s.SetTickSize(s.GetTickSize() + 5); }},
        {"format", [](CVantrelSRDateScale& s) { s.SetFormatString("%H"); }},
        {"font", [](CVantrelSRDateScale& s) { s.SetFontSize(30); }},
    };
    auto shown = [](CVantrelSRDateScale& scale)
    {
        std::vector<std::pair<CString, CPoint>> labels;
        for (int i = 0; i < scale.GetLabelCount(); ++i)
            labels.emplace_back(scale.GetLabel(i)->GetAnnotation(), scale.GetLabel(i)->GetTextPosition());
        return labels;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CVantrelSRDateScale scale;
        LayOut(scale, "2026-01-05-10.00.00.000000", "2026-01-05-10.10.00.000000", 25);
        QImage image(4000, 100, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        CDC dc(&painter);
        scale.Layout(&dc, nullptr);
        const auto before = shown(scale);
        ASSERT_FALSE(before.empty());
        scale.Layout(&dc, nullptr);
        EXPECT_EQ(shown(scale), before);
        c.change(scale);
        scale.Layout(&dc, nullptr);
        EXPECT_NE(shown(scale), before);
    }
}

// Ten million points of one a second in the program's compound display: the line goes
// through the kit's decimation in one direct run, and the time axis has no more labels
// than text lines.
TEST(GraphDateScale, TenMillionPointsDrawOneRunAndAtMostOneLabelPerTextLine)
{
    constexpr int kPoints = 10000000;
    CVantrelGraphDefinition definition;
    SRGraph graph;
    auto* compound = new CVantrelSRGraphCompoundDisplay;
    auto* display = new CVantrelSRGraphDisplay(&definition, nullptr);
    auto* dates = new CVantrelSRDateScale;
    display->SetGraphStyle(1);
    compound->SetDisplayA(display);
    compound->SetXLabelA(dates);
    compound->SetYLabelA(new SRGDecimalScale);
    graph.AddComponent(compound);
    graph.Reserve(0, kPoints);
    for (int i = 0; i < kPoints; ++i)
        graph.SetValue(i, 0, (i / 1000) % 2 ? i % 1000 : 1000 - i % 1000);
    dates->SetDateRange("2026-01-05-00.00.00.000000", "2026-04-30-17.46.39.000000");
    QImage image(1200, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFFFFF);
    int lineHeight = 0;
    {
        QPainter painter(&image);
        CDC dc(&painter);
        graph.Draw(&dc, CRect(0, 0, 1200, 600));
        lineHeight = dates->LineHeight();
    }
    EXPECT_EQ(display->GetDirectLineCount(), 1);
    const CPoint start = dates->GetStartPos();
    const CPoint end = dates->GetEndPos();
    ASSERT_GT(end.x - start.x, 500);
    ASSERT_GT(dates->GetLabelCount(), 1);
    ASSERT_GT(lineHeight, 5);
    EXPECT_LE(dates->GetLabelCount(), (end.x - start.x) / lineHeight + 1);
    const CRect plot = display->GetPlotRect();
    int ink = 0;
    for (int x = plot.left + 1; x < plot.right; ++x)
        ink += qGray(image.pixel(x, (plot.top + plot.bottom) / 2)) < 200;
    EXPECT_GT(ink, plot.Width() / 2) << "the line fills the plot's columns";
}
