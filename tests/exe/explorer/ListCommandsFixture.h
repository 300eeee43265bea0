#pragma once
// The explorer list of a real main window on a demo host showing rows the test makes (host
// objects as their folders would list them), its commands sent as the menu sends them, the
// queues read before their workers run and the host read back after.
#include "CodeLookups.h"
#include "ExplorerHostSuite.h"
#include "RemoteCommandQueue.h"
#include "QueueRuns.h"
#include "RemoteDBCommand.h"

#include <functional>
#include <ostream>

// The parent whose children the list shows: made by the test's maker on the list's Populate.
class TestRowsFolder : public CFolder
{
public:
    using Maker = std::function<void(TestRowsFolder& parent)>;
    TestRowsFolder(const CString& system, Maker maker) : CFolder(nullptr, system), m_maker(std::move(maker))
    {
        SetValue(0, "Rows");
    }
    BOOL BuildList() override
    {
        m_maker(*this);
        return TRUE;
    }
    bool IsExplorable() override { return true; }

private:
    Maker m_maker;
};

// What a handler queued: the command and its completion text.
struct ListQueued
{
    CString command;
    CString completion;
    bool operator==(const ListQueued&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const ListQueued& queued)
{
    return out << queued.command.GetString() << " -> " << queued.completion.GetString();
}

class ListCommandsHostTest : public ExplorerHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        options.allServerLibraries = true;
        StartHost(options);
    }
    void SetUp() override
    {
        ExplorerHostSuite::SetUp();
        CRemoteCommandQueue::Install().Clear();
        CRemoteDBCommand::Clear();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning && !CRemoteDBCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        CRemoteDBCommand::Clear();
        if (m_frame && IsWindow(m_frame->GetSafeHwnd()))
            m_list->ShowFolder(m_tree->GetRootFolder(), TRUE);
        m_rows.reset();
        ExplorerHostSuite::TearDown();
    }

    // The list shows the maker's folders as its rows, folders of that system.
    void ShowRows(TestRowsFolder::Maker maker, const CString& system = kSystem)
    {
        if (m_rows)
            m_list->ShowFolder(m_tree->GetRootFolder(), TRUE);
        m_rows = std::make_unique<TestRowsFolder>(system, std::move(maker));
        // The rows are no folder of the tree: the tree selects none, as it would select
        // their folder, so that a refresh of its selection (when a queue has run) leaves them.
        m_tree->GetTreeCtrl().SelectItem(nullptr);
        m_list->ShowFolder(m_rows.get(), TRUE);
        ASSERT_TRUE(PumpUntil([&] { return !m_list->IsFilling(); }));
        ASSERT_EQ(m_list->GetFolderArray().size(), static_cast<size_t>(m_rows->GetChildCount()));
    }
    void Select(std::initializer_list<int> rows)
    {
        CListCtrl& list = m_list->GetListCtrl();
        for (int row = 0; row < list.GetItemCount(); ++row)
            list.SetItemState(row, 0, LVIS_SELECTED);
        for (const int row : rows)
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    // The command as the menu sends it, its Yes/No question answered.
    void Command(UINT id, int answer = ID_MESSAGE_BAR_NO)
    {
        m_window->m_iAnswer = answer;
        m_window->m_questions.clear();
        m_list->SendMessage(WM_COMMAND, id, 0);
    }
    static std::vector<ListQueued> RemoteQueue()
    {
        std::vector<ListQueued> queued;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            queued.push_back({CRemoteCommand::GetCommandInfoAt(i).m_strCommand,
                              CRemoteCommand::GetCommandInfoAt(i).m_strExpectedResult});
        return queued;
    }
    // Every queued record has run; the status of each, "Done" or "Failed".
    static std::vector<bool> DrainedRemoteQueue()
    {
        PumpUntil(
            &AllQueuedRan<CRemoteCommand>,
            60000);
        std::vector<bool> succeeded;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            succeeded.push_back(CRemoteCommand::GetCommandInfoAt(i).m_bSucceeded == 1);
        return succeeded;
    }
    // The SQL queue's records have all run.
    static void DrainSql()
    {
        PumpUntil(
            []
            {
                if (CRemoteDBCommand::m_bRunning || CRemoteDBCommand::GetCommandCount() == 0)
                    return false;
                for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
                    if (CRemoteDBCommand::GetCommandInfoAt(i).m_strCompleted.IsEmpty())
                        return false;
                return true;
            },
            60000);
    }
    static std::vector<CString> Rows(const CString& sql, const char* column, const CString& system = kSystem)
    {
        LookupRows rows;
        std::vector<CString> values;
        if (!RunLookupQueryOnDataManager(system, sql, {}, 1000, nullptr, rows))
            return {"<failed>"};
        for (size_t row = 0; row < rows.rows.size(); ++row)
            values.push_back(rows.Value(row, column).Trim());
        return values;
    }
    bool ShownSince(size_t before, const CString& text)
    {
        const std::vector<CString> shown = m_window->GetMessageBarTexts();
        return std::find(shown.begin() + static_cast<std::ptrdiff_t>(std::min(before, shown.size())), shown.end(),
                         text) != shown.end();
    }

    std::unique_ptr<TestRowsFolder> m_rows;
};
