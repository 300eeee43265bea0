// The lock pane's checks of its search, the report's title and the pane's bookmark.
#include "ObjectLockSearch.h"

#include <gtest/gtest.h>

namespace
{
ObjectLockFilter Normalised(const char* object, const char* library, const char* type, const char* member,
                            const char* sqlFilter = "")
{
    ObjectLockFilter filter{object, library, type, member, "", sqlFilter};
    NormaliseObjectLockFilter(filter);
    return filter;
}
} // namespace

TEST(ObjectLockSearch, TheSearchIsNormalisedThenCheckedFieldByField)
{
    const struct
    {
        const char* object;
        const char* library;
        const char* member;
        const char* sqlFilter;
        int focus; // 0: accepted
    } cases[] = {
        {" qazkmcols ", "qusrsys", "", "", 0},
        {"QAZKM*", "QUSR*", "MBR*", "", 0},
        {"*ALL", "QUSRSYS", "", "", 0},
        {"QGPL", "", "", "", 0},                        // a blank library is every library
        {"", "", "", "", IDC_LOCKPANE_OBJECT},          // both every: all the host's locks
        {"*ALL", "*ALL*", "", "", IDC_LOCKPANE_OBJECT}, // "*ALL*" is tested as "*ALL"
        {"", "", "", "jobuser = 'QSYS'", 0},            // a condition makes it narrow enough
        {"QAZKMCOLS", "1LIB", "", "", IDC_LOCKPANE_LIBRARY},
        {"QAZKMCOLS", "*LIBL", "", "", IDC_LOCKPANE_LIBRARY},      // only *ALL of the special values
        {"QA*KM", "QUSRSYS", "", "", IDC_LOCKPANE_OBJECT},         // "*" only at the end
        {"QAZKMCOLS", "QUSRSYS", "*ALL", "", IDC_LOCKPANE_MEMBER}, // *ALL is no member here
        {"QAZKMCOLS", "QUSRSYS", "M-1", "", IDC_LOCKPANE_MEMBER},
    };
    for (const auto& c : cases)
    {
        const ObjectLockFilter filter = Normalised(c.object, c.library, "*FILE", c.member, c.sqlFilter);
        int focus = -1;
        const CString error = CheckObjectLockFilter(filter, focus);
        EXPECT_EQ(focus, c.focus) << c.object << " " << c.library << " " << c.member << ": " << error.GetString();
        EXPECT_EQ(error.IsEmpty(), c.focus == 0) << error.GetString();
    }
    int focus = 0;
    EXPECT_EQ(CheckObjectLockFilter(Normalised("", "", "", ""), focus),
              "*ALL cannot be used for both object name and library name (if SQL filter is left blank).  Change the "
              "filtering used and try again.");
    EXPECT_EQ(CheckObjectLockFilter(Normalised("X", "1LIB", "", ""), focus),
              "The library name is not valid.  It must be *ALL, a specific library name or a generic library name");
}

TEST(ObjectLockSearch, TheTypeBoxsTextGivesItsTypeWordAndBlanksTheirSpecialValues)
{
    const ObjectLockFilter filter = Normalised(" qazkmcols", "  ", "*file  File", " mbr1 ");
    EXPECT_EQ(filter.object, "QAZKMCOLS");
    EXPECT_EQ(filter.library, "*ALL");
    EXPECT_EQ(filter.type, "*FILE");
    EXPECT_EQ(filter.member, "MBR1");
    EXPECT_EQ(filter.aspGroup, "*");
    EXPECT_EQ(Normalised("A", "B", "*ALL ", "").type, "*ALL") << "the list's first entry ends in a blank";
    EXPECT_EQ(Normalised("A", "B", "", "").type, "*ALL");
}

TEST(ObjectLockSearch, TheReportTitleNamesTheMemberAndAspGroupOnlyWhenGiven)
{
    ObjectLockFilter filter{"QAZKMCOLS", "QUSRSYS", "*FILE", "", "*", ""};
    EXPECT_EQ(ObjectLockReportDescription(filter), "Object lock info report QAZKMCOLS QUSRSYS *FILE");
    filter.member = "*NONE";
    EXPECT_EQ(ObjectLockReportDescription(filter), "Object lock info report QAZKMCOLS QUSRSYS *FILE");
    filter.member = "MBR1";
    filter.aspGroup = "IASP1";
    EXPECT_EQ(ObjectLockReportDescription(filter), "Object lock info report QAZKMCOLS QUSRSYS *FILE MBR1 IASP1");
}

TEST(ObjectLockSearch, TheBookmarkCarriesEveryFieldAndItsDescriptionLeavesOutAll)
{
    CString description;
    const CString text = ObjectLockBookmark(
        {"Zyvanth", "QUSRSYS", "*ALL", "*FILE", "", "*", "QPADEV0001", "QSECOFR", "000007"}, description);
    EXPECT_EQ(text, "type=CVantrelWRKOBJLCKPane,sys=Zyvanth,lib=QUSRSYS,obj=*ALL,objtype=*FILE,mbr=,asp=*,"
                    "job=QPADEV0001,jobuser=QSECOFR,jobnbr=000007");
    EXPECT_EQ(description, "Object lock info Pane - Zyvanth, lib=QUSRSYS, type=*FILE, mbr=, asp=*, job=QPADEV0001, "
                           "jobuser=QSECOFR, jobnbr=000007");
}
