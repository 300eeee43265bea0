// The texts and figures behind the tree's helpers: the statements that end a monitor,
// the capture's zoom, the tip's length limit and the age text of an old library.
#include "TreeHelperTexts.h"

#include <gtest/gtest.h>

using namespace TreeHelperTexts;

TEST(TreeHelperTexts, EndingAMonitorCallsTheCollectorsRoutineOrForCSTheCommandNamingIt)
{
    struct Case
    {
        const char* code;
        const char* name;
        bool immediate;
        bool cl;
        const char* text;
        const char* expected;
    } const cases[] = {
        {"VK", "WAITMON", true, false, "CALL QZKMGUI/QZKMVKENDM ('WAITMON', '*IMMED', '*NO') ",
         "Monitor ended successfully"},
        {"GV", "GVMON", false, false, "CALL QZKMGUI/QZKMGVENDM ('GVMON', '*DELAYED', '*NO') ",
         "Monitor ended successfully"},
        {"QX", "O'X", false, false, "CALL QZKMGUI/QZKMQXENDM ('O''X', '*DELAYED', '*NO') ",
         "Monitor ended successfully"},
        {"CS", "CSMON", true, true, "ROVADEZ/ENDCSMON MONITOR(CSMON)", "Ended successfully"},
        // A name that is not one CL word stays one quoted value.
        {"CS", "A) X(B", false, true, "ROVADEZ/ENDCSMON MONITOR('A) X(B')", "Ended successfully"},
    };
    for (const Case& c : cases)
    {
        const MonitorEndRequest request = MonitorEnd(c.code, c.name, c.immediate);
        EXPECT_EQ(request.clCommand, c.cl) << c.name;
        EXPECT_EQ(request.text, c.text);
        EXPECT_EQ(request.expectedResult, c.expected);
    }
}

TEST(TreeHelperTexts, ZoomTipLengthAndAgeFollowTheirRules)
{
    EXPECT_EQ(CaptureZoom(2600), 34);
    EXPECT_EQ(CaptureZoom(1920), 34);
    EXPECT_EQ(CaptureZoom(1300), 50);

    const CString long3000(QString(3000, QChar('x')));
    const CString tip = TipText(long3000, 2500);
    EXPECT_EQ(tip.GetLength(), 2490 + 10);
    EXPECT_EQ(tip.Right(10), "<truncated");
    EXPECT_EQ(tip.Left(2490), long3000.Left(2490));
    EXPECT_EQ(TipMaxLength(0), 1000);
    EXPECT_EQ(TipMaxLength(9000), 5000);
    EXPECT_EQ(TipText(long3000, 9000), long3000) << "up to 5000 characters stay whole";
    EXPECT_EQ(TipText("short", 0), "short");

    EXPECT_EQ(LibraryAgeText(30), "Data is 2 years, 6 months old");
    EXPECT_EQ(LibraryAgeText(24), "Data is 2 years old");
    EXPECT_EQ(LibraryAgeText(12), "Data is at least 1 year old");
    EXPECT_EQ(LibraryAgeText(13), "Data is 1 years, 1 months old");

    EXPECT_EQ(TreeTextIndent(35, false), "   ");
    EXPECT_EQ(TreeTextIndent(20, true), "&nbsp;&nbsp;");
    EXPECT_EQ(TreeTextIndent(9, false), "");
}
