// The wait-object reports' statements as the menus' commands build them, and the options
// dialog's checks.
#include "VKWaitObjectOptionsDlg.h"
#include "WaitObjectStatement.h"

#include <gtest/gtest.h>

namespace
{
const CString kTable = "QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>>";
const CString kJoin = " A LEFT OUTER JOIN QZKMGUI/QAZKMOT B ON A.WOOBJTYP = B.HEXSOBJYP ";

struct StatementCase
{
    const char* what;
    int id;
    const char* name;
    const char* type;
    const char* handle;
    int release;
    CString sql;
    CString title;
};

TEST(WaitObjectStatementTest, CommandsBuildTheirStatements)
{
    const CString jobs = "SELECT INTERVAL, TASKCOUNT, TDEJOBNAME, THREADID, THRDSTATUS, CURRUP, WOOBJLIB, WOOBJNAM, "
                         "OBJDESC, WOOBJTYP, LICWOHNDL, BLOCKBCKT, BLOCKENUM, LICWO, CURRWTDUR FROM " +
                         kTable + kJoin;
    const StatementCase cases[] = {
        {"29002: the type alone, two blanks before WHERE", 29002, "ORDERS", "0D50", "80000000A3F10003", 750,
         "SELECT COUNT(*) AS total, OBJDESC, WOOBJTYP FROM " + kTable + kJoin +
             " WHERE INTERVAL >= 3 AND INTERVAL <= 3 AND WOOBJTYP = '0D50' GROUP BY OBJDESC, WOOBJTYP",
         "Total occurrences having INTERVAL >= 3 AND INTERVAL <= 3 AND WOOBJTYP = '0D50'"},
        {"29401 at 710: no object library", 29401, "ORDERS", "0D50", "", 710,
         "SELECT INTERVAL, COUNT(*) AS total, WOOBJNAM FROM " + kTable +
             "  WHERE WOOBJNAM = 'ORDERS' GROUP BY INTERVAL, WOOBJNAM ORDER BY INTERVAL",
         "Occurrences by interval having WOOBJNAM = 'ORDERS'"},
        {"29401 at 720: the library before the name", 29401, "ORDERS", "", "", 720,
         "SELECT INTERVAL, COUNT(*) AS total, WOOBJLIB, WOOBJNAM FROM " + kTable +
             "  WHERE WOOBJNAM = 'ORDERS' GROUP BY INTERVAL, WOOBJLIB, WOOBJNAM ORDER BY INTERVAL",
         "Occurrences by interval having WOOBJNAM = 'ORDERS'"},
        {"29451: this job's task count", 29451, "ORDERS", "", "", 720,
         "SELECT INTERVAL, COUNT(*) AS total, WOOBJLIB, WOOBJNAM FROM " + kTable +
             "  WHERE TASKCOUNT = 12 AND WOOBJNAM = 'ORDERS' GROUP BY INTERVAL, WOOBJLIB, WOOBJNAM ORDER BY INTERVAL",
         "Occurrences by interval having TASKCOUNT = 12 AND WOOBJNAM = 'ORDERS'"},
        {"29253: jobs by handle", 29253, "ORDERS", "0D50", "80000000A3F10003", 720,
         jobs + " WHERE LICWOHNDL = x'80000000A3F10003' ORDER BY INTERVAL, TASKCOUNT",
         "Jobs having LICWOHNDL = x'80000000A3F10003'"},
        {"29053: a handle groups by every object column", 29053, "", "", "80000000A3F10003", 710,
         "SELECT COUNT(*) AS total, LICWOHNDL, WOOBJNAM, OBJDESC, WOOBJTYP FROM " + kTable + kJoin +
             " WHERE LICWOHNDL = x'80000000A3F10003' GROUP BY LICWOHNDL, WOOBJNAM, OBJDESC, WOOBJTYP",
         "Total occurrences having LICWOHNDL = x'80000000A3F10003'"},
        {"29201: a name's apostrophes are doubled", 29201, "O'HARA", "", "", 720,
         jobs + " WHERE INTERVAL >= 3 AND INTERVAL <= 3 AND WOOBJNAM = 'O''HARA' ORDER BY INTERVAL, TASKCOUNT",
         "Jobs having INTERVAL >= 3 AND INTERVAL <= 3 AND WOOBJNAM = 'O''HARA'"},
    };
    for (const StatementCase& c : cases)
    {
        CWaitObjectQuery query;
        query.strName = c.name;
        query.strType = c.type;
        query.strHandle = c.handle;
        int subChoice = 0;
        ASSERT_TRUE(DecodeWaitObjectCommand(c.id, "3", query, subChoice)) << c.what;
        CString sql, title, refused;
        ASSERT_TRUE(BuildWaitObjectStatement(query, kTable, c.release, "12", sql, title, refused))
            << c.what << ": " << refused.ToStdString();
        EXPECT_EQ(sql, c.sql) << c.what;
        EXPECT_EQ(title, c.title) << c.what;
    }
}

TEST(WaitObjectStatementTest, TheAnalystsCriteriaFilterAndGroup)
{
    CWaitObjectQuery query;
    query.iKind = kTotalOccurrences;
    query.strName = "ORDERS";
    query.strType = "0D50";
    query.strEnum = "55";
    query.strBucket = "05";
    CString sql, title, refused;
    ASSERT_TRUE(BuildWaitObjectStatement(query, kTable, 750, "12", sql, title, refused));
    EXPECT_EQ(sql, "SELECT COUNT(*) AS total, OBJDESC, WOOBJTYP FROM " + kTable + kJoin +
                       " WHERE WOOBJNAM = 'ORDERS' AND WOOBJTYP = '0D50' AND BLOCKENUM = 55 AND BLOCKBCKT = 05 "
                       "GROUP BY OBJDESC, WOOBJTYP")
        << "a type groups by the type columns only; the name still filters";

    // Numbers and handles enter the statement only as digits.
    const struct
    {
        const char* what;
        CWaitObjectQuery query;
    } refusals[] = {
        {"a handle with a quote", {kTotalOccurrences, false, "", "", "", "", "80' OR '1", "", ""}},
        {"an interval that is not a number", {kJobsWithOccurrence, false, "1 OR 1=1", "3", "ORDERS", "", "", "", ""}},
        {"an open end", {kJobsWithOccurrence, false, "1", "", "ORDERS", "", "", "", ""}},
        {"this job without a task count", {kOccurrencesByInterval, true, "", "", "ORDERS", "", "", "", ""}},
        {"an enum of text", {kTotalOccurrences, false, "", "", "", "", "", "5 OR 1=1", ""}},
    };
    for (const auto& r : refusals)
    {
        CString refusedText;
        EXPECT_FALSE(BuildWaitObjectStatement(r.query, kTable, 750, "", sql, title, refusedText)) << r.what;
        EXPECT_FALSE(refusedText.IsEmpty()) << r.what;
    }

    int subChoice = 0;
    for (const int outside : {28999, 29000, 29005, 29100, 29300, 29455, 29500})
        EXPECT_FALSE(DecodeWaitObjectCommand(outside, "3", query, subChoice)) << outside;
}

TEST(WaitObjectOptionsChecksTest, FirstFailingCheckInOrder)
{
    const CString none;
    const CString atLeastOne = "Select at least one type of filter (object name, type, address, enum, bucket) for "
                               "this query and try again.";
    const CString address = "The object address does not contain valid characters";
    const CString type = "The object type does not contain valid characters or is of incorrect length.  Object "
                         "type must be specified as a 4 byte hexadecimal number.";
    const CString waitEnum = "The current wait enum specified is invalid.";
    const CString bucket = "The current wait bucket specified is invalid.";
    const struct
    {
        const char* name;
        const char* type;
        const char* address;
        const char* waitEnum;
        const char* bucket;
        CString message;
        const char* cutBucket;
    } cases[] = {
        {"", "", "", "", "", atLeastOne, ""},
        {"  ", " ", "", "", "", atLeastOne, ""},
        {"", "", "", "", "05 - Disk page faults", none, "05"},
        {"", "", "", "", "33", bucket, "33"},
        {"", "", "", "", "0", bucket, "0"},
        {"", "", "", "", "5 ", bucket, "5 "},
        {"", "", "", "1000", "", waitEnum, ""},
        {"", "", "", "12a", "", waitEnum, ""},
        {"", "", "", "1,2", "", waitEnum, ""},
        {"", "", "", "999 - Last", "", none, ""},
        {"", "0d5a", "", "", "", none, ""},
        {"", "0D5", "", "", "", type, ""},
        {"", "*ABC", "", "", "", none, ""},
        {"", "", "80 00", "", "", address, ""},
        {"", "", "****", "", "", none, ""},
        {"", "0D5", "80 00", "", "", address, ""},
        {"orders", "", "", "", "99", bucket, "99"},
    };
    for (const auto& c : cases)
    {
        CString name = c.name, objectType = c.type, objectAddress = c.address, enumText = c.waitEnum,
                bucketText = c.bucket;
        EXPECT_EQ(CVKWaitObjectOptionsDlg::CheckFilters(name, objectType, objectAddress, enumText, bucketText),
                  c.message)
            << c.name << "|" << c.type << "|" << c.address << "|" << c.waitEnum << "|" << c.bucket;
        if (c.message.IsEmpty() || c.message == bucket)
        {
            EXPECT_EQ(bucketText, c.cutBucket);
        }
    }
    CString name = " orders ", objectType = "0d50", objectAddress = "", enumText = "55 - Database record lock",
            bucketText = "";
    EXPECT_EQ(CVKWaitObjectOptionsDlg::CheckFilters(name, objectType, objectAddress, enumText, bucketText), none);
    EXPECT_EQ(name, "ORDERS");
    EXPECT_EQ(objectType, "0D50");
    EXPECT_EQ(enumText, "55");
}

} // namespace
