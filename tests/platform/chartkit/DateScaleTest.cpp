// The date scale: day numbers from calendar fields without a time zone, C-locale texts,
// and labels a whole step apart across a daylight-saving change of the local zone.
#include "ChartTestSupport.h"
#include "SRGDateScale.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

using namespace charttest;

namespace
{
TEST(DateScale, DayNumbersComeFromCalendarFields)
{
    struct Case
    {
        SRGDateFields fields;
        double date;
    };
    const Case cases[] = {{{1899, 12, 30, 0, 0, 0, 0}, 0.0},
                          {{1900, 1, 1, 0, 0, 0, 0}, 2.0},
                          {{2000, 1, 1, 12, 0, 0, 0}, 36526.5},
                          {{2024, 3, 31, 2, 30, 0, 0}, 45382.0 + 2.5 / 24}};
    for (const Case& c : cases)
    {
        EXPECT_DOUBLE_EQ(SRGDateScale::DateFromFields(c.fields), c.date) << c.fields.year;
        const SRGDateFields back = SRGDateScale::FieldsFromDate(c.date);
        EXPECT_EQ(back.year, c.fields.year);
        EXPECT_EQ(back.month, c.fields.month);
        EXPECT_EQ(back.day, c.fields.day);
        EXPECT_EQ(back.hour, c.fields.hour);
        EXPECT_EQ(back.minute, c.fields.minute);
    }
    EXPECT_EQ(SRGDateScale::FormatDate(36526.5, "%x %b %a %I:%M %p"), CString("01/01/00 Jan Sat 12:00 PM"));
}

TEST(DateScale, LabelsAcrossADaylightSavingChangeStayAnHourApart)
{
    // In Berlin the clocks went from 02:00 to 03:00 that night; the labels do not care.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    SRGraph graph;
    SRGDateScale scale;
    scale.SetParent(&graph);
    scale.SetFormatString("%H:%M");
    scale.SetResolution(1.0 / 24);
    scale.SetMinDate(SRGDateScale::DateFromFields({2024, 3, 31, 0, 0, 0, 0}));
    scale.SetMaxDate(SRGDateScale::DateFromFields({2024, 3, 31, 6, 0, 0, 0}));
    scale.SetStartPos(CPoint(0, 100));
    scale.SetEndPos(CPoint(600, 100));
    QImage image(640, 140, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    QPainter painter(&image);
    CDC dc(&painter);
    scale.Draw(&dc, nullptr);
    unsetenv("TZ");
    tzset();
    ASSERT_EQ(scale.GetLabelCount(), 7);
    const char* expected[] = {"00:00", "01:00", "02:00", "03:00", "04:00", "05:00", "06:00"};
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(scale.GetLabel(i)->GetAnnotation(), CString(expected[i]));
        EXPECT_EQ(scale.GetLabel(i)->GetTextPosition().x, i * 100);
    }
}
} // namespace
