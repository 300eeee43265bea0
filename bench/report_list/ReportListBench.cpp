// report_list: the report generator dialog (offscreen) over a collection whose menu holds
// 5,000 reports and graphs in 80 submenus; 30 keystrokes typed into its search box, each
// refilling the Available list, against a plain loop that applies the same search to the
// same menu texts and builds the same rows (description, folder, type), 30 times. Prints
// "ratio <x>" (dialog / plain loop); each side takes its best of three runs.
#include "CMenu.h"
#include "FolderCollection.h"
#include "FolderReportIds.h"
#include "MessageCore.h"
#include "ReportGeneratorIds.h"
#include "ReportListText.h"
#include "ResourceLibrary.h"
#include "VantrelReportGeneratorDlg.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
constexpr int kFolders = 80;
constexpr int kEntries = 5000;
constexpr int kRuns = 3;
const char* const kTyped = "Disk response time by unit and";
volatile size_t g_sink = 0;

struct MenuEntry
{
    CString folder;
    CString text;
    int id;
};

std::vector<MenuEntry> MenuEntries()
{
    std::vector<MenuEntry> entries;
    for (int i = 0; i < kEntries; ++i)
    {
        // Graphs below 49000, tables above.
        const int id = i % 3 == 0 ? 40000 + i : 49000 + i;
        const char* form =
            i % 4 == 0 ? "CPU utilization by interval for job %04d" : "Disk response time by unit and &interval %04d";
        entries.push_back({CString::Formatted("Folder %02d", i % kFolders), CString::Formatted(form, i), id});
    }
    return entries;
}

// A collection whose report menu is the generated one.
class BenchCollection : public CFolderCollection
{
public:
    explicit BenchCollection(const std::vector<MenuEntry>& entries)
        : CFolderCollection(nullptr, "BENCHLIB", "Q001000001"), m_entries(entries)
    {
    }
    UINT GetMenuId() override { return IDR_USER_REPORT_MENU; }
    BOOL BuildList() override { return TRUE; }
    int LoadSummaryGraphMenu(CMenu* menu, CFolder*, BOOL, CatalogEntryList*, CatalogEntryList*, BOOL, BOOL) override
    {
        std::vector<CMenu> folders(kFolders);
        for (CMenu& folder : folders)
            folder.CreatePopupMenu();
        for (const MenuEntry& entry : m_entries)
            folders[static_cast<size_t>(TextToFolder(entry.folder))].AppendMenu(MF_STRING, entry.id,
                                                                                entry.text.GetString());
        for (int f = 0; f < kFolders; ++f)
            menu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&folders[static_cast<size_t>(f)]),
                             CString::Formatted("Folder %02d", f).GetString());
        return 0;
    }

private:
    static int TextToFolder(const CString& folder) { return std::atoi(folder.Mid(7).GetString()); }
    const std::vector<MenuEntry>& m_entries;
};

struct Row
{
    CString description;
    CString folder;
    CString type;
    int id;
};

// The search as a plain loop: the entries whose text holds the typed text, as rows.
size_t PlainFilter(const std::vector<MenuEntry>& entries, const CString& search, std::vector<Row>& rows)
{
    rows.clear();
    for (const MenuEntry& entry : entries)
    {
        if (!search.IsEmpty() && entry.text.Find(search) < 0)
            continue;
        CString description = entry.text;
        description.Remove('&');
        rows.push_back({description, entry.folder, ReportListText::TypeText(entry.id), entry.id});
    }
    return rows.size();
}

template <typename Work> double BestOf(Work work)
{
    double best = 1e100;
    for (int run = 0; run < kRuns; ++run)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}
} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir home;
    ::setenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit().constData(), 1);
    ::setenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit().constData(), 1);
    QApplication application(argc, argv);
    platform::InitializeMessageCore();
    QString error;
    if (!resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
    {
        std::printf("no resources: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    const std::vector<MenuEntry> entries = MenuEntries();

    std::vector<Row> rows;
    size_t plainRows = 0;
    const double plain = BestOf(
        [&]
        {
            const CString typed = kTyped;
            for (int length = 1; length <= typed.GetLength(); ++length)
                plainRows = PlainFilter(entries, typed.Left(length), rows);
            g_sink = g_sink + plainRows;
        });

    BenchCollection collection(entries);
    CVantrelReportGeneratorDlg dialog(5, "V7R5M0", nullptr, {&collection}, CString(), false);
    double typing = 0;
    int listed = 0;
    int before = 0;
    QTimer poll;
    QObject::connect(
        &poll, &QTimer::timeout,
        [&]
        {
            if (!dialog.GetSafeHwnd() || !dialog.m_bInitDone || dialog.IsBusy() ||
                dialog.m_wndAvailable.GetItemCount() == 0)
                return;
            poll.stop();
            before = dialog.m_wndAvailable.GetItemCount();
            QWidget* search = dialog.GetDlgItem(ReportGeneratorIds::kSearchText)->GetWidget();
            search->setFocus();
            typing = 1e100;
            for (int run = 0; run < kRuns; ++run)
            {
                // Emptied untimed: that refill is the whole list again.
                QTest::keySequence(search, QKeySequence::SelectAll);
                QTest::keyClick(search, Qt::Key_Delete);
                const auto start = std::chrono::steady_clock::now();
                QTest::keyClicks(search, kTyped);
                typing =
                    std::min(typing, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                listed = dialog.m_wndAvailable.GetItemCount();
            }
            dialog.EndDialog(IDCANCEL);
        });
    poll.start(20);
    dialog.DoModal();
    if (listed != static_cast<int>(plainRows) || before != kEntries)
    {
        std::printf("rows differ: dialog %d of %d, plain loop %zu\n", listed, before, plainRows);
        return 1;
    }
    std::printf("entries %d in %d submenus, %d keystrokes, rows %d\n", kEntries, kFolders,
                static_cast<int>(CString(kTyped).GetLength()), listed);
    std::printf("dialog %.4f s, plain loop %.4f s\n", typing, plain);
    std::printf("ratio %.2f\n", typing / plain);
    return 0;
}
