// The trace report sheet's parts that need no host: which event a report row names, the
// title, the host command of the stack retrieval and the reading of the stack's entries.
#include "PexReportPageCallStack.h"
#include "PexReportPropSheet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// One 384-byte entry of the user space, as text, with its raw addresses.
struct Entry
{
    std::string text = std::string(CPexReportPageCallStack::kEntrySize, ' ');
    std::string raw = std::string(CPexReportPageCallStack::kEntrySize, '\0');
    Entry& Put(size_t at, const std::string& value)
    {
        text.replace(at, value.size(), value);
        return *this;
    }
    CPexReportPageCallStack::StackRow Read() const
    {
        return CPexReportPageCallStack::ReadEntry(reinterpret_cast<const BYTE*>(text.data()),
                                                  reinterpret_cast<const BYTE*>(raw.data()));
    }
};
} // namespace

TEST(PexReportSheet, TheRowsEventIsItsIadRecordElseItsRecord)
{
    const struct
    {
        const char* iad;
        const char* record;
        const char* event;
    } cases[] = {
        {"0", "15", ""},     // an IAD_QRECN of 0 names no event, whatever QRECN holds
        {"", "15", "15"},    // without IAD_QRECN the row's QRECN is the event
        {" 42 ", "15", "42"},
        {"", "0", ""},
        {"", "", ""},        // a report without either column
        {"-4", "", ""},
        {"abc", "15", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPexReportPropSheet::EventOfRow(c.iad, c.record), c.event) << c.iad << " / " << c.record;
}

TEST(PexReportSheet, TheTitleNamesTheSystemUnlessExcluded)
{
    EXPECT_EQ(CPexReportPropSheet::MakeTitle("SIMHOST", "PEXLAB", "TRACE1", "Events with call stacks", false),
              "SIMHOST: PEX PEXLAB/TRACE1 Events with call stacks Properties");
    EXPECT_EQ(CPexReportPropSheet::MakeTitle("SIMHOST", "PEXLAB", "TRACE1", "Events with call stacks", true),
              "PEX PEXLAB/TRACE1 Events with call stacks Properties");
}

TEST(PexReportSheet, TheRetrievalCommandPadsTheRecordToTenDigits)
{
    EXPECT_EQ(CPexReportPageCallStack::RetrieveCommand("TRACE1", "PEXLAB", "4711"),
              "QZKMGUI/RTVSTKDTA WCHMBR(TRACE1) WCHLIB(PEXLAB) MODTYPE(GV) RCOUNT(0000004711) ");
    // A typed record that is not a number, or a name that is not the host's, runs nothing.
    EXPECT_EQ(CPexReportPageCallStack::RetrieveCommand("TRACE1", "PEXLAB", "47) CMD(X"), "");
    EXPECT_EQ(CPexReportPageCallStack::RetrieveCommand("TRACE1 X", "PEXLAB", "4711"), "");
    const CString statement = CPexReportPageCallStack::EventStatement("4711");
    EXPECT_NE(statement.Find("(SELECT INTERVAL FROM X where QRECN = 4711) AS HIT_NUM FROM X ORDER BY QTITSP"), -1);
    EXPECT_NE(statement.Find("where qrecn = 4711) ORDER BY QTITSP)\r\n--ENDWITH\r\n"), -1);
    EXPECT_NE(statement.Find("QIAKEY15 CONCAT QIAKEY16)) AS STACK "), -1);
}

TEST(PexReportSheet, AnEntryReadsAsTheListShowsIt)
{
    // LIC code: no libraries, the statement number from the hexadecimal offset.
    Entry lic;
    lic.Put(0, "004").Put(6, "").Put(16, "dispatch").Put(26, "0000001A").Put(34, "LIC").Put(38, "dispatch_task");
    for (int i = 0; i < 8; ++i)
        lic.raw[294 + i] = static_cast<char>(0x10 + i);
    CPexReportPageCallStack::StackRow row = lic.Read();
    EXPECT_EQ(row.level, 4);
    EXPECT_EQ(row.cells[1], "LIC");
    EXPECT_EQ(row.cells[3], "dispatch");
    EXPECT_EQ(row.cells[5], "0000001A");
    EXPECT_EQ(row.cells[6], "26");
    EXPECT_EQ(row.cells[7], "1011121314151617");
    EXPECT_EQ(row.cells[8], "0000000000000000");

    // QSYS programs are shown bare, others with their library; other models have no statement.
    Entry qsys;
    qsys.Put(0, "001").Put(6, "QCMD").Put(16, "QCMD").Put(26, "0000001A").Put(34, "ILE").Put(38, "main");
    qsys.Put(326, "QSYS").Put(372, "APPLIB");
    row = qsys.Read();
    EXPECT_EQ(row.cells[2], "QCMD");
    EXPECT_EQ(row.cells[3], "APPLIB/QCMD");
    EXPECT_EQ(row.cells[6], "");

    // A long module name: the program is followed by the module, the module is the long name.
    Entry longModule;
    longModule.Put(0, "003").Put(6, "PRICING").Put(16, "PRCRULES").Put(34, "ILE").Put(326, "APPLIB");
    longModule.Put(336, "PRICING_RULES").Put(372, "QSYS");
    row = longModule.Read();
    EXPECT_EQ(row.cells[2], "APPLIB/PRICINGPRCRULES");
    EXPECT_EQ(row.cells[3], "PRICING_RULES");

    // A procedure name of exactly 256 characters is kept whole.
    Entry named;
    named.Put(0, "002").Put(38, std::string(256, 'p'));
    EXPECT_EQ(named.Read().procedure.GetLength(), 256);

    // A blank or unreadable level ends the list.
    EXPECT_EQ(Entry().Read().level, -1);
    EXPECT_EQ(Entry().Put(0, "0").Read().level, 0);
    EXPECT_EQ(Entry().Put(0, "x1").Read().level, -1);
}

TEST(PexReportSheet, TheHeadersCountsReadOnlyAsDigits)
{
    const struct
    {
        const char* field;
        int count;
    } counts[] = {{"  0", 0}, {"abc", 0}, {"1 2", 0}, {"-12", 0}, {"   ", 0}, {" 12", 12}, {"999", 999}};
    for (const auto& c : counts)
    {
        std::string header(CPexReportPageCallStack::kHeaderSize, ' ');
        header.replace(3, 3, c.field);
        EXPECT_EQ(CPexReportPageCallStack::HeaderCount(reinterpret_cast<const BYTE*>(header.data()), 3), c.count)
            << "'" << c.field << "'";
    }
}
