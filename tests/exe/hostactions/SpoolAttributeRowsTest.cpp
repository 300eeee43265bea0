// The spooled-file attributes page's rows of an SPLA0200 receiver, without a host.
#include "VantrelSpoolPageGen.h"

#include "BigEndianBytes.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
constexpr int kReceiver = 3776;

// A receiver whose every text field holds letters; binary fields set by the test.
struct Receiver
{
    std::vector<BYTE> text = std::vector<BYTE>(kReceiver, 'A');
    std::vector<BYTE> raw = std::vector<BYTE>(kReceiver, 0);
    void Binary(int offset, int value) { PutBigEndian4(raw, offset, value); }
    void Text(int offset, const char* value)
    {
        for (int i = 0; value[i]; ++i)
            text[static_cast<size_t>(offset + i)] = static_cast<BYTE>(value[i]);
    }
    std::vector<std::pair<CString, CString>> Rows(int returned = kReceiver) const
    {
        return CVantrelSpoolPageGen::AttributeRows(text.data(), raw.data(), returned);
    }
    // The value of the first row of the label; "<none>" without one.
    CString Value(const CString& label, int returned = kReceiver) const
    {
        for (const auto& [name, value] : Rows(returned))
            if (name == label)
                return value;
        return "<none>";
    }
};
} // namespace

// Every field present: 124 attributes, two heads and three spacers; the device requirements
// sit between the second head and the third spacer.
TEST(SpoolAttributeRowsTest, AFullReceiverGivesEveryRowInOrder)
{
    Receiver receiver;
    receiver.Text(210, "1260314");
    receiver.Text(2869, "1260315");
    const auto rows = receiver.Rows();
    ASSERT_EQ(rows.size(), 129u);
    EXPECT_EQ(rows.front().first, "Status");
    EXPECT_EQ(rows.back().first, "Point size");
    EXPECT_EQ(rows[30], std::make_pair(CString(), CString()));
    EXPECT_EQ(rows[31], std::make_pair(CString("Page range to print:"), CString()));
    EXPECT_EQ(rows[41].first, "Device requirements");
    EXPECT_EQ(rows[42].first, "  Final form text");
    EXPECT_EQ(rows[80].first, "  Lengths present");
    EXPECT_EQ(receiver.Value("Date file opened"), "03/14/26");
    EXPECT_EQ(receiver.Value("Point size"), "0");
}

// Values as the fields' kinds show them; blank texts and short dates drop their rows, binary
// fields always give one, and fields past the bytes returned give none.
TEST(SpoolAttributeRowsTest, EachKindShowsItsValue)
{
    Receiver receiver;
    receiver.Text(263, "               ");
    receiver.Text(188, " 5");
    receiver.Text(217, "143005");
    receiver.Text(210, "12603  ");
    receiver.Text(1035, "1");
    receiver.Text(1041, "N");
    receiver.Text(1040, " ");
    receiver.Binary(148, -1);
    receiver.Binary(312, 7);
    struct Case
    {
        int restart;
        int rotation;
        const char* restartText;
        const char* rotationText;
    } const cases[] = {{-1, -1, "*STRPAGE", "*AUTO"}, {-2, -2, "*ENDPAGE", "*DEVD"}, {-3, -3, "*NEXT", "*COR"},
                       {0, 90, "*NEXT", "90"}};
    for (const Case& c : cases)
    {
        receiver.Binary(168, c.restart);
        receiver.Binary(552, c.rotation);
        EXPECT_EQ(receiver.Value("Restart printing"), c.restartText) << c.restart;
        EXPECT_EQ(receiver.Value("Page rotation"), c.rotationText) << c.rotation;
    }
    EXPECT_EQ(receiver.Value("Accounting code"), "<none>");
    EXPECT_EQ(receiver.Value("Output priority"), "5");
    EXPECT_EQ(receiver.Value("Time file opened"), "14:30:05");
    EXPECT_EQ(receiver.Value("Date file opened"), "<none>");
    EXPECT_EQ(receiver.Value("  Final form text"), "*YES");
    EXPECT_EQ(receiver.Value("  Multiple fonts"), "*NO");
    EXPECT_EQ(receiver.Value("  Variable lines per inch"), "<none>");
    EXPECT_EQ(receiver.Value("Total pages"), "0") << "a stored -1";
    EXPECT_EQ(receiver.Value("Maximum records"), "7");
    EXPECT_EQ(receiver.Value("Copies left to produce"), "0");
    // A host that returned only the first 1,000 bytes.
    EXPECT_EQ(receiver.Value("ASP file resides on", 1000), "<none>");
    EXPECT_EQ(receiver.Value("User who created file", 1000), "<none>");
    EXPECT_EQ(receiver.Value("Status", 1000), "AAAAAAAAAA");
    EXPECT_EQ(receiver.Value("Status", 0), "<none>");
}

// The page range's rows for a file of 25 pages.
TEST(SpoolAttributeRowsTest, PageRangeRows)
{
    struct Case
    {
        int starting;
        int ending;
        const char* startingText;
        const char* endingText;
    } const cases[] = {
        {0, 0, "Entire file", "*END"}, {0, 2147483647, "Entire file", "*END"}, {0, 25, "25", "25"},
        {-1, 0, "1", "*END"},          {1, -1, "1", "*END"},                   {25, 25, "25", "25"},
        {26, 30, "26", "30"},
    };
    for (const Case& c : cases)
    {
        Receiver receiver;
        receiver.Binary(156, c.starting);
        receiver.Binary(160, c.ending);
        EXPECT_EQ(receiver.Value("  Starting page"), c.startingText) << c.starting << " " << c.ending;
        EXPECT_EQ(receiver.Value("  Ending page"), c.endingText) << c.starting << " " << c.ending;
    }
}

TEST(SpoolAttributeRowsTest, TheJobTextOfAQualifiedJob)
{
    EXPECT_EQ(CVantrelSpoolPageGen::JobText("PAYJOB    CLERK     004711"), "PAYJOB/CLERK/004711");
    EXPECT_EQ(CVantrelSpoolPageGen::JobText("PAYJOB CLERK 004711"), "");
}
