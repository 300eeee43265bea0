// The temporary-storage start dialog's checks and the collector's parameter text; the
// report definition of temporary-storage collections.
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

#include "CMenu.h"
#include "ReportWindowClasses.h"
#include "TmpStgDataDefinition.h"
#include "Minor.h"

#include <memory>

namespace
{
// The catalogue's report entries stand in for the report services' own.
class DefinitionWithEntries : public CTmpStgDataDefinition
{
public:
    explicit DefinitionWithEntries(int entries) : m_entries(entries) {}
    void BuildReportMenu(HMENU menu, CVirtualDataManager*, int& position) override
    {
        for (int i = 0; i < m_entries; ++i)
            CMenu::FromHandle(menu)->InsertMenu(static_cast<UINT>(position++), MF_BYPOSITION | MF_STRING,
                                                static_cast<UINT_PTR>(56900 + i), "Report");
    }

private:
    int m_entries;
};

// The row menu sets the catalogue's entries apart by a separator after them, and only when
// there were any; a merged window's copy of a temporary-storage definition keeps its class.
TEST(TmpStgDefinitionTest, TheReportEntriesAreSetApartAndACopyKeepsTheClass)
{
    InstallMinor();
    for (const int entries : {0, 2})
    {
        SCOPED_TRACE(entries);
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        menu.AppendMenu(MF_STRING, 100, "Copy");
        DefinitionWithEntries definition(entries);
        definition.AddComponentMenus(menu.GetSafeHmenu(), nullptr);
        ASSERT_EQ(menu.GetMenuItemCount(), entries == 0 ? 1 : entries + 2);
        if (entries > 0)
        {
            EXPECT_EQ(menu.GetMenuItemID(entries), 0u) << "the separator after the entries";
            EXPECT_EQ(menu.GetMenuItemID(entries + 1), 100u);
        }
    }

    CVantrelQueryDefinition source("SYS", "TMPSTGDATA", "QAZKMSYSTMPSTG_TS0101", "TS0101");
    source.m_iComponentType = CTmpStgDataDefinition::kComponentType;
    source.SetSQL("SELECT * FROM TMPSTGDATA/QAZKMSYSTMPSTG_TS0101");
    std::unique_ptr<CVantrelQueryDefinition> copy(CopyReportDefinition(&source, true));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(dynamic_cast<CTmpStgDataDefinition*>(copy.get()), nullptr);
    EXPECT_EQ(copy->m_iComponentType, 16);
}
} // namespace
