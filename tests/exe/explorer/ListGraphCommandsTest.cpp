// Graph catalogue commands of the explorer list on its real window: graph ids renumbered once
// per graph with every row showing its new id, and the tables pane asked for a graph's table.
#include "ListCommandsFixture.h"

#include "ConnectionListHost.h"
#include "FolderKinds.h"
#include "InputDialogAnswer.h"

namespace
{
// A graph catalogue row: the id in column 9, the tables it reads in column 5.
class TestGraphRow : public CFolder, public IGraphSearchFolder
{
public:
    TestGraphRow(CFolder* parent, const CString& id, const CString& tables, std::vector<int>& updates, bool fails = false)
        : CFolder(parent, parent->GetSystem()), m_updates(updates), m_bFails(fails)
    {
        SetValue(0, "Graph " + id);
        SetValue(5, tables);
        SetValue(9, id);
    }
    BOOL BuildList() override { return TRUE; }
    BOOL AdjustGraphID(int adjustment) override
    {
        if (m_bFails)
            return FALSE;
        m_updates.push_back(std::atoi(GetValue(9).GetString()) + adjustment);
        return TRUE;
    }
    std::vector<int>& m_updates;
    bool m_bFails;
};

class TablesRequests : public IConnectionListHost
{
public:
    BOOL OpenSystemPane(const SystemPaneRequest& request) override
    {
        if (request.m_kind == SystemPaneKind::Tables)
            m_filters.push_back(request.m_strFilter + "|" + request.m_strLibrary + "|" + request.m_strSystem);
        return TRUE;
    }
    std::vector<CString> m_filters;
};

class ListGraphCommandsTest : public ListCommandsHostTest
{
protected:
    std::vector<CString> Ids()
    {
        std::vector<CString> ids;
        for (int row = 0; row < m_list->GetListCtrl().GetItemCount(); ++row)
            ids.push_back(m_list->GetCellDisplayText(row, 9));
        return ids;
    }
    void Adjust(const CString& typed)
    {
        CString title;
        AnswerNextInputDialog(typed, &title);
        Command(37238);
        EXPECT_EQ(title, "Adjust graph IDs");
    }
    std::vector<int> m_updates;
};
} // namespace

TEST_F(ListGraphCommandsTest, RenumberingUpdatesEachGraphOnceAndShowsEveryRowsNewId)
{
    ShowRows([this](TestRowsFolder& parent)
             {
                 for (const char* id : {"10", "10", "12"})
                     parent.AddChild(new TestGraphRow(&parent, id, "QAPMJOBMI", m_updates), -1);
             });
    Select({0, 1, 2});
    Adjust("+5");
    EXPECT_EQ(m_updates, (std::vector<int>{15, 17}));
    EXPECT_EQ(Ids(), (std::vector<CString>{"15", "15", "17"}));

    // Text that is no number adjusts by nothing.
    m_updates.clear();
    Adjust("five");
    EXPECT_EQ(m_updates, (std::vector<int>{15, 17}));
    EXPECT_EQ(Ids(), (std::vector<CString>{"15", "15", "17"}));
}

TEST_F(ListGraphCommandsTest, AFailedUpdateStopsTheRenumberingAtItsRow)
{
    ShowRows([this](TestRowsFolder& parent)
             {
                 parent.AddChild(new TestGraphRow(&parent, "10", "", m_updates), -1);
                 parent.AddChild(new TestGraphRow(&parent, "11", "", m_updates, true), -1);
                 parent.AddChild(new TestGraphRow(&parent, "12", "", m_updates), -1);
             });
    Select({0, 1, 2});
    Adjust("-2");
    EXPECT_EQ(m_updates, std::vector<int>{8});
    EXPECT_EQ(Ids(), (std::vector<CString>{"8", "11", "12"}));
}

TEST_F(ListGraphCommandsTest, FindTableFiltersTheTablesPaneByTheGraphsFirstTable)
{
    TablesRequests panes;
    SetConnectionListHost(&panes);
    ShowRows([this](TestRowsFolder& parent)
             { parent.AddChild(new TestGraphRow(&parent, "10", "QAPMJOBMI_<COL>, QAPMSYSTEM", m_updates), -1); });
    Select({0});
    Command(37627);
    SetConnectionListHost(m_window.get());
    EXPECT_EQ(panes.m_filters, std::vector<CString>{"QAPMJOBMI*||"});
}
