// The temporary-storage start dialog's checks and the collector's parameter text.
#include "VantrelStartTmpStgCollectionDlg.h"

#include <gtest/gtest.h>

namespace
{
using Dialog = CVantrelStartTmpStgCollectionDlg;

Dialog::Request Cleaned(Dialog::Request request)
{
    request.Clean();
    return request;
}

TEST(TmpStgStartTest, TheValuesAreCheckedInOrderAtTheirBounds)
{
    const CString apostrophes128 = CString('\'', 10) + CString('x', 128);
    const struct
    {
        const char* name;
        const char* duration;
        const char* intervals;
        CString description;
        int control; // 0: accepted
    } cases[] = {
        {"tsnew", "1", "0", "", 0},
        {"TSNEW", "1440", "9999", CString('x', 128), 0},
        // Apostrophes go before the length is checked.
        {"TSNEW", "15", "6", apostrophes128, 0},
        {"TSNEW", "15", "6", CString('x', 129), Dialog::IDC_TS_DESCRIPTION},
        {"", "15", "6", "", Dialog::IDC_TS_NAME},
        {"1ABC", "15", "6", "", Dialog::IDC_TS_NAME},
        {"TSNEW", "0", "6", "", Dialog::IDC_TS_DURATION},
        {"TSNEW", "1441", "6", "", Dialog::IDC_TS_DURATION},
        {"TSNEW", "ten", "6", "", Dialog::IDC_TS_DURATION},
        {"TSNEW", "15", "-1", "", Dialog::IDC_TS_INTERVALS},
        {"TSNEW", "15", "10000", "", Dialog::IDC_TS_INTERVALS},
        // Text after a number is no number: nothing but the number reaches the statement.
        {"TSNEW", "15", "6)", "", Dialog::IDC_TS_INTERVALS},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + c.duration + " " + c.intervals);
        const Dialog::Request request =
            Cleaned({"QZKMDATA", c.name, "", c.duration, c.intervals, c.description});
        EXPECT_EQ(Dialog::CheckValues(request).control, c.control) << Dialog::CheckValues(request).text.Q().toStdString();
    }
    EXPECT_EQ(Dialog::CheckValues(Cleaned({"QZKMDATA", "TSNEW", "", "0", "6", ""})).text,
              "The interval duration value of 0 minute(s) is not valid.");
    EXPECT_EQ(Dialog::CheckValues(Cleaned({"QZKMDATA", "TSNEW", "", "15", "10000", ""})).text,
              "The maximum intervals value of 10000 is not valid.");
    EXPECT_EQ(Dialog::CheckLibrary(Cleaned({"my lib", "", "", "", "", ""})).text,
              "The output library name provided is not valid.");
    EXPECT_FALSE(Dialog::CheckLibrary(Cleaned({"", "", "", "", "", ""})).IsRefused()) << "an empty library passes";
}

TEST(TmpStgStartTest, TheParameterTextQuotesTheFilterAndGivesTheIntervalInSeconds)
{
    const Dialog::Request request = Cleaned({" qzkmdata ", "tsnew", "o'brien*", " 15 ", "6", "Noon's run"});
    EXPECT_EQ(Dialog::ParameterText(request), "'O''BRIEN*', 'QZKMDATA', 'TSNEW', 6, 900, 'Noons run'");
    EXPECT_EQ(Dialog::ParameterText(Cleaned({"LIB", "TS", "", "1", "0", ""})), "'', 'LIB', 'TS', 0, 60, ''");
    EXPECT_EQ(Dialog::ParameterText(Cleaned({"LIB", "TS", "''", "1", "1", ""})), "'''''', 'LIB', 'TS', 1, 60, ''");
}
} // namespace
