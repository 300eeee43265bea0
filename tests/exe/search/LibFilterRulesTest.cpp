// The library filter pane's rules without a window: the checks before a search, the
// history file, the pane's own bookmark and a picked bookmark's placeholders.
#include "LibFilterRules.h"

#include <gtest/gtest.h>

using namespace LibFilterRules;

namespace
{
CLibFilterState Values(const CString& lib, const CString& coln = "", const CString& owner = "",
                       const CString& lpar = "")
{
    CLibFilterState state;
    state.m_strLib = lib;
    state.m_strColn = coln;
    state.m_strOwner = owner;
    state.m_strLPAR = lpar;
    return state;
}
} // namespace

TEST(LibFilterRules, TheChecksRefuseTheFirstBadValueAndNameItsControl)
{
    const CString libraries2500 = CString(std::string(2500, 'A'));
    const CString libraries2501 = CString(std::string(2501, 'A'));
    const struct
    {
        CLibFilterState values;
        const char* code;
        const char* refusal;
        int control;
    } cases[] = {
        {Values(""), "VK", "", 0},
        {Values("qpfrdata, vk*"), "VK", "", 0},
        {Values("*VKDATA"), "VK", "", 0},
        {Values(libraries2500), "VK", "", 0},
        {Values(libraries2501), "VK", "Libraries value cannot exceed 2500 characters.", 1207},
        {Values("*"), "VK", "Libraries value contains an invalid name.", 1207},
        {Values("QPFR,1BAD"), "VK", "Libraries value contains an invalid name.", 1207},
        {Values("QPFR", "9X"), "VK", "Collection name is invalid.", 4022},
        {Values("QPFR", "Q*", "BAD-OWNER"), "CS", "Owner is invalid.", 4229},
        {Values("QPFR", "", "", "1X"), "GV", "The partition collected on value 1X is not valid.", 4230},
        // Components without libraries take any filter text.
        {Values("my reports"), "RS", "", 0},
        // Hidden fields are checked as well: a Halvos Explorer search with a bad owner.
        {Values("", "", "1X"), "BA", "Owner is invalid.", 4229},
    };
    for (const auto& one : cases)
    {
        CLibFilterState state = one.values;
        const Refusal refusal = CheckValues(state, one.code);
        if (CString(one.refusal).IsEmpty())
            EXPECT_TRUE(refusal.strText.IsEmpty()) << refusal.strText.GetString();
        else
            EXPECT_EQ(refusal.strText.Find(one.refusal), 0)
                << one.values.m_strLib.Left(20).GetString() << ": " << refusal.strText.GetString();
        EXPECT_EQ(refusal.nControl, one.control) << one.values.m_strLib.Left(20).GetString();
    }
}

TEST(LibFilterRules, TheChecksTrimUpperCaseAndFillEmptyValuesWithAll)
{
    CLibFilterState state = Values("  qpfr* ", " m00* ", "", " qsys ");
    state.m_strDesc = " Mixed ";
    ASSERT_TRUE(CheckValues(state, "VK").strText.IsEmpty());
    EXPECT_EQ(state.m_strLib, "QPFR*");
    EXPECT_EQ(state.m_strColn, "M00*");
    EXPECT_EQ(state.m_strOwner, "*ALL");
    EXPECT_EQ(state.m_strLPAR, "QSYS");
    EXPECT_EQ(state.m_strDesc, " Mixed ") << "the description stays as typed";

    CLibFilterState documents = Values("  How To ");
    ASSERT_TRUE(CheckValues(documents, "KB").strText.IsEmpty());
    EXPECT_EQ(documents.m_strLib, "How To") << "document filters are trimmed, not upper-cased";
}

TEST(LibFilterRules, TheHistoryKeepsTheCurrentFilterFirstAndAtMost22OthersInBoxOrder)
{
    std::vector<CString> box = {"*ALL", "QPFRDATA"};
    EXPECT_EQ(HistoryText("VKDATA1", box), "1VKDATA1\n0*ALL\n0QPFRDATA\n");
    EXPECT_EQ(HistoryText("QPFRDATA", box), "1QPFRDATA\n0*ALL\n") << "the current filter is not written twice";
    for (int i = 0; i < 30; ++i)
        box.push_back(CString::Formatted("LIB%d", i));
    const CString text = HistoryText("NEW", box);
    EXPECT_EQ(text.Left(5), "1NEW\n");
    EXPECT_GE(text.Find("0LIB19\n"), 0);
    EXPECT_LT(text.Find("0LIB20\n"), 0) << "box entries 22 and later are dropped";

    bool selectFirst = true;
    EXPECT_TRUE(HistoryEntries("", "VK", selectFirst).empty());
    EXPECT_FALSE(selectFirst) << "a missing file reads as *ALL";
    const std::vector<CString> entries = HistoryEntries("1qpfrdata\n0*ALL\n0 vkdata1 \n", "VK", selectFirst);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], "QPFRDATA");
    EXPECT_EQ(entries[1], "VKDATA1");
    EXPECT_TRUE(selectFirst);
    HistoryEntries("1*ALL\n0QPFRDATA\n", "VK", selectFirst);
    EXPECT_FALSE(selectFirst);
}

TEST(LibFilterRules, ThePanesBookmarkNamesEveryFilterAndDescribesOnlyTheSetOnes)
{
    CLibFilterState state = Values("QPFRDATA", "*ALL", "*ALL", "*ALL");
    state.m_strSystemName = "SIMHOST";
    state.m_strComponent = "Vorsker (VK)";
    state.m_strDesc = "*ALL";
    CString description;
    EXPECT_EQ(Bookmark(state, {}, description), "type=CVantrelLibFilterPane,sys=SIMHOST,comp=VK,lib=QPFRDATA,col=*ALL,"
                                                "desc=*ALL,owner=*ALL,lpar=*ALL,olddata=1");
    EXPECT_EQ(description, "Filter Pane - VK, SIMHOST, lib=QPFRDATA");

    state.m_strComponent = "Bookmarks Manager (BM)";
    state.m_strLib = "*ALL";
    state.m_strOwner = "QSYS";
    state.m_iOldData = 0;
    EXPECT_EQ(Bookmark(state, {}, description),
              "type=CVantrelLibFilterPane,comp=BM,lib=*ALL,col=*ALL,desc=*ALL,owner=QSYS,lpar=*ALL,olddata=0");
    EXPECT_EQ(description, "Filter Pane - BM, owner=QSYS") << "a local component's bookmark names no system";

    state.m_strComponent = "Knowledge Base (KB)";
    state.m_strView = "1";
    const std::vector<CString> statuses = {"All Documents", "How-to"};
    EXPECT_GE(Bookmark(state, statuses, description).Find(",view=1"), 0);
    EXPECT_EQ(description.Right(8), ", How-to");
    state.m_strView = "2";
    EXPECT_LT(Bookmark(state, statuses, description).Find(",view="), 0) << "an index outside the list adds nothing";
}

TEST(LibFilterRules, APickedBookmarkTakesThePanesSystemAndOnlySpecificLibraryAndCollection)
{
    const CString link = "vantrel:///viewinfo1[type=CFolderCollection,sys=@,comp=VK,lib=@,col=@]";
    const struct
    {
        const char* library;
        const char* collection;
        const char* expected;
    } cases[] = {
        {"VKDATA1", "M007", "vantrel:///viewinfo1[type=CFolderCollection,sys=SIM,comp=VK,lib=VKDATA1,col=M007]"},
        {"*ALL", "*ALL", "vantrel:///viewinfo1[type=CFolderCollection,sys=SIM,comp=VK,lib=@,col=@]"},
        {"VK*", "M007", "vantrel:///viewinfo1[type=CFolderCollection,sys=SIM,comp=VK,lib=@,col=@]"},
        {"VKDATA1", "", "vantrel:///viewinfo1[type=CFolderCollection,sys=SIM,comp=VK,lib=@,col=@]"},
    };
    for (const auto& one : cases)
        EXPECT_EQ(FillPlaceholders(link, "SIM", one.library, one.collection), one.expected) << one.library;
}

TEST(LibFilterRules, TheComponentBoxListsTheRequestsEntryOnlyForTheRequestsHost)
{
    const std::vector<CString> entries = ComponentEntries(false);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front(), "Vorsker (VK)");
    EXPECT_EQ(entries.back(), "Knowledge Base (KB)");
    for (const CString& entry : entries)
        EXPECT_LT(entry.Find("(RQ)"), 0);
    const std::vector<CString> withRequests = ComponentEntries(true);
    EXPECT_EQ(withRequests.size(), entries.size() + 1);
    EXPECT_EQ(CodeOf("Knowledge Base"), "KB");
    EXPECT_EQ(EntryOf("Knowledge Base"), "Knowledge Base (KB)");
    EXPECT_EQ(EntryOf("Nmon (ZR)"), "Nmon (ZR)");
    // Names the box adds are named by their own code.
    EXPECT_EQ(EntryOf("Hoskel"), "Hoskel (CM)");
    EXPECT_EQ(EntryOf("Session History"), "Session History (SH)");
    EXPECT_EQ(CodeOf("Tirvane"), "VK");
}
