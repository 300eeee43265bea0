// The combine rules of the catalogue report opener over a double of the list: the question
// and its texts, the summarisation checks, rows that are no collections, and the range bases.
#include "ExplorerOpenerFixture.h"
#include "ExplorerReportOpener.h"

#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "VantrelConfirmDlg.h"

#include <gtest/gtest.h>

namespace
{
class NotACollection : public CFolder
{
public:
    NotACollection() : CFolder(nullptr, "ROW") {}
    BOOL BuildList() override { return TRUE; }
};

std::unique_ptr<OpenerTestCollection> Summarized(const char* name, int type, bool summarized)
{
    auto collection = std::make_unique<OpenerTestCollection>("LIB", name, type);
    collection->m_bSummarized = summarized;
    return collection;
}

// Answers the next combine question with the button and keeps its text.
void AnswerQuestion(CString& asked, UINT button)
{
    OnNextModal<CVantrelConfirmDlg>([](CVantrelConfirmDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                    [&asked, button](CVantrelConfirmDlg& dialog)
                                    {
                                        asked = dialog.m_strMessage;
                                        ClickDialogControl(dialog, button);
                                    });
}
} // namespace

TEST(ReportOpenerRanges, EachCommandIdHasItsBase)
{
    const std::pair<int, int> cases[] = {{25000, 25000}, {26999, 25000}, {27017, 27000}, {40001, 40000},
                                         {48999, 40000}, {49022, 49000}, {55999, 49000}, {56000, 0}, {24999, 0}};
    for (const auto& [id, base] : cases)
        EXPECT_EQ(CExplorerReportOpener::RangeBase(id), base) << id;
}

TEST_F(ExplorerOpenerTest, CombineQuestionAndSummarisationChecks)
{
    struct Case
    {
        int type;
        bool summarized[3];
        const char* question;
        const char* error; // after the Yes
    };
    const Case cases[] = {
        {1, {true, false, true}, "Combine data from 3 collections into 1 report?  All collections must be summarized",
         "ERROR: All collections selected must be summarized in order to perform this action."},
        {5, {false, true, false},
         "Combine data from 3 collections into 1 report?  All collections must either be summarized or not "
         "summarized.",
         "ERROR: All collections selected must be either summarized or not summarized in order to perform this "
         "action."},
    };
    for (const Case& c : cases)
    {
        auto a = Summarized("A", c.type, c.summarized[0]);
        auto b = Summarized("B", c.type, c.summarized[1]);
        auto d = Summarized("D", c.type, c.summarized[2]);
        m_host.m_folders = {a.get(), b.get(), d.get()};
        m_host.m_listErrors.clear();
        CExplorerReportOpener opener(m_host);
        CString asked;
        AnswerQuestion(asked, IDOK);
        EXPECT_EQ(opener.OpenMultiCollectionReport(49001, 49000, -1, false, nullptr), 0);
        EXPECT_EQ(asked, c.question);
        EXPECT_EQ(m_host.m_listErrors, std::vector<CString>{c.error});
    }

    // Combined rows must all be collections; separate reports take collections and report rows only.
    auto first = Summarized("A", 5, false);
    NotACollection other;
    m_host.m_folders = {first.get(), &other};
    m_host.m_listErrors.clear();
    CExplorerReportOpener opener(m_host);
    EXPECT_EQ(opener.OpenMultiCollectionReport(49001, 49000, -1, true, nullptr), 0);
    m_host.m_folders = {&other, first.get()};
    EXPECT_EQ(opener.OpenMultiCollectionReport(49001, 49000, -1, true, nullptr), 0);
    m_host.m_folders = {&other};
    EXPECT_EQ(opener.OpenMultiCollectionReport(49001, 49000, -1, true, nullptr), 0);
    m_host.m_folders = {};
    EXPECT_EQ(opener.OpenMultiCollectionReport(49001, 49000, -1, true, nullptr), 0);
    EXPECT_EQ(m_host.m_listErrors, (std::vector<CString>{"ERROR: Selection is NOT a collection",
                                                          "ERROR: Multiple selections and some are invalid",
                                                          "ERROR: Selection is NOT a collection or report",
                                                          "Nothing selected"}));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(ExplorerOpenerTest, NoToTheQuestionOpensEachCollectionAndOtherTypesNeverAsk)
{
    // Answered No, the collections are opened one by one: each looks up its own entry.
    auto a = Summarized("A", 5, false);
    auto b = Summarized("B", 5, false);
    m_host.m_folders = {a.get(), b.get()};
    CExplorerReportOpener opener(m_host);
    CString asked;
    AnswerQuestion(asked, IDCANCEL);
    opener.OpenMultiCollectionReport(49001, 49000, -1, false, nullptr);
    EXPECT_FALSE(asked.IsEmpty());
    EXPECT_TRUE(opener.m_strCombinedStart.IsEmpty());
    EXPECT_EQ(opener.m_vecCollections, std::vector<CString>{"LIB/B(750)"}) << "the last separate report's";

    // A component outside the combining kinds opens separately without a question.
    auto x = Summarized("X", 13, false);
    auto y = Summarized("Y", 13, false);
    m_host.m_folders = {x.get(), y.get()};
    asked.Empty();
    opener.OpenMultiCollectionReport(49001, 49000, -1, false, nullptr);
    EXPECT_TRUE(asked.IsEmpty());
    EXPECT_EQ(opener.m_vecCollections, std::vector<CString>{"LIB/Y(750)"});
}
