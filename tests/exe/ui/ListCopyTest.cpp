// Copy and export of list rows: the lines of a six-row fixture in every format against
// golden files, from the list's own rows and from a data manager's cache, single cells,
// statement lines, RTF widths, blocks and the export's refusals and errors.
#include "CListCtrl.h"
#include "ClipboardFormats.h"
#include "CopyOptions.h"
#include "ListHostWindow.h"
#include "ResourceIds.h"
#include "VantrelPreferences.h"
#include "VirtualDataManager.h"
#include "VirtualListCtrl.h"
#include "WindowRouting.h"

#include "CWnd.h"
#include "VantrelWindow.h"
#include "SourcePath.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
using CopyHost = ListHostWindow;

// A check-box list: row 5 is checked.
class CheckedList : public CVirtualListCtrl
{
public:
    BOOL IsRowChecked(int row) const override { return row == 5; }
};

// The fixture's cells: separators, quotes, a tab, a line break and markup characters.
const std::vector<std::vector<const char*>> kCopyRows = {
    {"plain", "a,b", "1,000", "h0"},  {"it's", "say \"hi\"", "2", "h1"}, {"tab\there", "x", "3", "h2"},
    {"two\r\nlines", "y", "4", "h3"}, {"<&>", "z", "5", "h4"},           {"", "checked", "6", "h5"},
};

struct ListCopyTest : ::testing::Test
{
    void SetUp() override
    {
        CVantrelPreferences::SetInt("CopyHeadings", 1, FALSE);
        CVantrelPreferences::SetInt("CopyQuotes", 0, FALSE);
        CVantrelPreferences::SetInt("CopyVisible", 0, FALSE);
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 580, 380), &host, 2348));
        ASSERT_EQ(list.Init(&host), 1);
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 80);
        list.InsertColumn(1, "Note", LVCFMT_LEFT, 120);
        list.InsertColumn(2, "Size", LVCFMT_RIGHT, 60);
        list.InsertColumn(3, "Hidden", LVCFMT_LEFT, 0);
        for (size_t row = 0; row < kCopyRows.size(); ++row)
        {
            list.InsertItem(static_cast<int>(row), kCopyRows[row][0]);
            for (int column = 1; column < 4; ++column)
                list.SetItemText(static_cast<int>(row), column, kCopyRows[row][static_cast<size_t>(column)]);
        }
    }
    void TearDown() override
    {
        if (host.GetSafeHwnd())
            host.DestroyWindow();
    }
    void UseFormat(UINT id)
    {
        CString name;
        name.LoadString(id);
        ASSERT_TRUE(CVantrelPreferences::GetOutputFormat(list.m_copyOptions, name));
    }
    static CString Golden(const char* file)
    {
        QFile golden(QString::fromStdString(SourcePath(VANTREL_UI_GOLDEN_DIR "/")) + file);
        EXPECT_TRUE(golden.open(QIODevice::ReadOnly)) << file;
        return CString(QString::fromLatin1(golden.readAll()));
    }

    CopyHost host;
    CheckedList list;
};

struct GoldenCase
{
    UINT format;
    const char* file;
};
const GoldenCase kGoldenCases[] = {
    {IDS_FORMAT_CSV, "list_copy.csv"},
    {IDS_FORMAT_TSV, "list_copy.tsv"},
    {IDS_FORMAT_HTML, "list_copy.html"},
    {IDS_FORMAT_RTF, "list_copy.rtf"},
};

TEST_F(ListCopyTest, OwnRowsInEveryFormatMatchTheGoldenFiles)
{
    for (const GoldenCase& c : kGoldenCases)
    {
        SCOPED_TRACE(c.file);
        UseFormat(c.format);
        CString text;
        list.GetAllRowsText(text, nullptr, TRUE);
        EXPECT_EQ(text.ToStdString(), Golden(c.file).ToStdString());
    }
    // Quoted text columns; the right-aligned one stays bare.
    CVantrelPreferences::SetInt("CopyQuotes", 1, FALSE);
    UseFormat(IDS_FORMAT_CSV);
    EXPECT_EQ(list.GetRowLine(1, 0, 2, FALSE), "'it's','say \"hi\"',2,\r\n");
}

// A data manager whose cache holds the fixture's rows, shown by the list.
class CachedRowsManager : public CVirtualDataManager
{
public:
    CachedRowsManager() : CVirtualDataManager(nullptr, 0)
    {
        m_iColumnCount = 4;
        m_vecColumnNames = {"NAME", "NOTE", "SIZE", "HIDDEN"};
        for (size_t row = 0; row < kCopyRows.size(); ++row)
        {
            std::vector<CString> cells;
            for (const char* cell : kCopyRows[row])
                cells.emplace_back(cell);
            m_mapRowCache.emplace(static_cast<long>(row), CCachedRow(cells));
        }
    }
};

TEST_F(ListCopyTest, DataManagerBlocksBuildTheSameMarkupFromItsCache)
{
    CachedRowsManager manager;
    manager.SetListWnd(&list);
    for (const GoldenCase& c : kGoldenCases)
    {
        SCOPED_TRACE(c.file);
        UseFormat(c.format);
        manager.SetCopyOptions(&list.m_copyOptions);
        CString text = manager.GetCopyText(0, 0, -1, 5);
        // The manager's rows are its cache's: the checked row's empty cell stays empty.
        CString expected = Golden(c.file);
        const CString checkMark = "[x]";
        expected.Replace(checkMark, "");
        EXPECT_EQ(text.ToStdString(), expected.ToStdString());
    }
    UseFormat(IDS_FORMAT_HTML);
    manager.SetCopyOptions(&list.m_copyOptions);
    EXPECT_EQ(manager.GetCopyText(0, 4, 0, 4), "<&>") << "one cell copies bare";
    // Rows the cache no longer holds come from the list.
    manager.m_mapRowCache.erase(2);
    EXPECT_EQ(manager.BuildRowText(2, 0, 2, false), "<TR><TD>tab\there</TD><TD>x</TD><TD>3</TD></TR>");
    CVirtualDataManager orphan(nullptr, 0);
    EXPECT_EQ(orphan.BuildRowText(0, 0, 2, false), "") << "no list window, no text";
}

TEST_F(ListCopyTest, SingleCellsStatementsAndRtfWidth)
{
    UseFormat(IDS_FORMAT_CSV);
    EXPECT_EQ(list.GetRowLine(0, 1, 1, TRUE), "a,b") << "a single cell keeps its comma";
    EXPECT_EQ(list.GetRowLine(0, 0, 1, FALSE), "plain,a b,\r\n");

    // Statement lists copy each line ending in a semicolon, without a heading.
    list.DeleteAllItems();
    while (list.CListCtrl::GetColumnCount() > 0)
        list.DeleteColumn(0);
    list.InsertColumn(0, "SQL Statement", LVCFMT_LEFT, 200);
    list.InsertItem(0, "SELECT 1 FROM T");
    list.InsertItem(1, "SELECT 2 FROM T");
    list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    CString text;
    list.GetSelectedRowsText(text, nullptr, TRUE, 0);
    EXPECT_EQ(text, "SELECT 1 FROM T;\r\nSELECT 2 FROM T;\r\n");

    // Wide columns: the RTF line stops after the column whose edge passes 28500 twips.
    while (list.CListCtrl::GetColumnCount() > 0)
        list.DeleteColumn(0);
    for (int column = 0; column < 8; ++column)
        list.InsertColumn(column, CString::Formatted("C%d", column).GetString(), LVCFMT_LEFT, 500);
    UseFormat(IDS_FORMAT_RTF);
    const CString heading = list.GetHeadingLine(-1, -1);
    // 500 px at 96 per inch are 7500 twips: the fourth column's edge is 30000.
    EXPECT_NE(heading.Find("\\cellx30000 "), -1);
    EXPECT_EQ(heading.Find("\\cellx37500"), -1);
    EXPECT_NE(heading.Find("C3"), -1);
    EXPECT_EQ(heading.Find("C4"), -1);
}

TEST_F(ListCopyTest, BlocksOutsideTheRowsAreRefused)
{
    list.SetBlockSelection(0, 2, 1, 9);
    EXPECT_EQ(list.GetClipboardText(CF_TEXT, TRUE), "");
    ASSERT_FALSE(host.m_vecTexts.empty());
    EXPECT_EQ(host.m_vecTexts.back(), "Copy (TXT)failed!- Unexpected block selection");
    list.SetBlockSelection(1, 2, 2, 3);
    EXPECT_EQ(list.GetClipboardText(CF_TEXT, TRUE), "Note\tSize\t\r\nx\t3\t\r\ny\t4\t\r\n");
}

TEST_F(ListCopyTest, ExportsReplaceTheFileOnlyWhenComplete)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("rows.csv");
    {
        QFile before(target);
        ASSERT_TRUE(before.open(QIODevice::WriteOnly));
        before.write("old contents\r\n");
    }
    const auto contents = [](const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    EXPECT_FALSE(list.ExportToFile(CString(folder.filePath("rows.htm")), FALSE));
    EXPECT_EQ(host.m_vecTexts.back(), "Invalid file type specified.");
    EXPECT_FALSE(QFile::exists(folder.filePath("rows.htm")));

    // A folder that cannot be made: the error shows and no file is left.
    const QString blocked = folder.filePath("rows.csv/inside.csv");
    EXPECT_FALSE(list.ExportToFile(CString(blocked), FALSE));
    EXPECT_FALSE(host.m_vecTexts.back().IsEmpty());
    EXPECT_NE(host.m_vecTexts.back(), "Invalid file type specified.");
    EXPECT_EQ(contents(target), "old contents\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);

    ASSERT_TRUE(list.ExportToFile(CString(target), FALSE));
    const QByteArray written = contents(target);
    EXPECT_TRUE(written.startsWith("Name,Note,Size,\r\nplain,a b,1 000,\r\n")) << written.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";
}
} // namespace
