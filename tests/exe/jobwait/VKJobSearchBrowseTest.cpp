// The job-wait browse's statement of each browse kind: the markers the kind fills from the
// search text and options, and the ones it leaves.
#include "VKJobSearchBrowseDlg.h"

#include <gtest/gtest.h>

namespace
{
constexpr const char* kMarkers = "SELECT * FROM T WHERE TDETYPE <<TYPESEARCH>> AND <<JOBSEARCH>> AND <<SBSSEARCH>> "
                                 "AND <<USERSEARCH>> AND QRO <<QROSEARCH>> AND <<OBJSEARCH>>";

TEST(VKJobSearchBrowseTest, EachKindFillsItsOwnMarkersFromTheSearchText)
{
    struct Case
    {
        const char* name;
        int kind;
        int tasks;
        int startsWith;
        const char* text;
        const char* holds;
        const char* untouched;
    } cases[] = {
        {"job without a text, tasks included", 0, 1, 0, "", "TDETYPE  <> '' AND 1=1", "<<SBSSEARCH>>"},
        {"thread, tasks excluded, an underscore", 6, 0, 0, "AB_C",
         "TDETYPE  <> 'T' AND TDEJOBNAME LIKE '%AB\\_C%' ESCAPE '\\'", "<<USERSEARCH>>"},
        {"job, starts with", 11, 1, 1, "QZDA", "TDEJOBNAME LIKE 'QZDA%' ESCAPE '\\'", "<<QROSEARCH>>"},
        {"subsystem, contains", 1, 1, 0, "AB_C", "JOBSBS LIKE '%AB\\_C%' ESCAPE '\\'", "<<TYPESEARCH>>"},
        {"user with an apostrophe", 3, 1, 0, "O'B", "CURRUP LIKE '%O''B%' ESCAPE '\\'", "<<JOBSEARCH>>"},
        {"wait object", 7, 1, 1, "QSYS", "WOOBJNAM LIKE 'QSYS%' ESCAPE '\\'", "<<SBSSEARCH>>"},
        {"QRO hash without a text", 9, 1, 0, "", "QRO LIKE '%'", "<<OBJSEARCH>>"},
        {"QRO hash starts at LIKE", 9, 1, 1, "AB", "QRO LIKE 'AB%' ESCAPE '\\'", "<<JOBSEARCH>>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CString sql = CVKJobSearchBrowseDlg::FillBrowseStatement(kMarkers, c.kind, c.tasks, c.startsWith, c.text);
        EXPECT_NE(sql.Find(c.holds), -1) << sql.ToStdString();
        EXPECT_NE(sql.Find(c.untouched), -1) << sql.ToStdString();
    }
    // Pool identifiers have no marker: the statement runs as stored.
    EXPECT_EQ(CVKJobSearchBrowseDlg::FillBrowseStatement(kMarkers, 2, 1, 1, "X"), kMarkers);
}
} // namespace
