// The delete confirmation on the program's template: what it lists, when it offers the
// refresh of the host's collections database, and the choice kept for the next run.
#include "DeleteObjectDlg.h"
#include "ChildProcess.h"
#include "DialogTestSupport.h"
#include "Registry.h"
#include "ModalDialogRun.h"
#include "UiIds.h"
#include "UiResourceIds.h"
#include "VantrelCStatic.h"
#include "VantrelPreferences.h"

#include "CButton.h"
#include "CImageList.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

namespace
{
// A folder of the explorer as the dialog reads it.
class DeleteTestFolder : public IFolderListItem
{
public:
    DeleteTestFolder(std::vector<CString> values, CString component = CString(), DeleteTestFolder* parent = nullptr,
                     int image = 0)
        : m_vecValues(std::move(values)), m_strComponent(std::move(component)), m_pParent(parent), m_nImage(image)
    {
    }
    DWORD GetSignature() const override { return m_dwSignature; }
    IFolderListItem* GetParentFolder() const override { return m_pParent; }
    void SetupListColumns(CListCtrl* pList) override
    {
        for (size_t i = 0; i < m_vecChildColumns.size(); ++i)
            pList->InsertColumn(static_cast<int>(i), m_vecChildColumns[i].GetString());
    }
    int GetValueCount() const override { return static_cast<int>(m_vecValues.size()); }
    CString GetValue(int nIndex) const override { return m_vecValues[static_cast<size_t>(nIndex)]; }
    int GetListImage() const override { return m_nImage; }
    CString GetCollectionComponent() const override { return m_strComponent; }

    std::vector<CString> m_vecValues;
    std::vector<CString> m_vecChildColumns;
    CString m_strComponent;
    DeleteTestFolder* m_pParent;
    int m_nImage;
    DWORD m_dwSignature = kFolderSignature;
};

struct DeleteObjectDlgTest : DialogFixture
{
    void SetUp() override
    {
        platform::SetRegistryFile("");
        m_library.m_vecChildColumns = {"Name", "Type", "Description"};
    }
    void TearDown() override
    {
        CVantrelPreferences::SetInt("ExcludeSystemNames", 0, TRUE);
        CVantrelPreferences::SetInt("RefreshCCA", 0, TRUE);
    }
    static std::unique_ptr<CImageList> Images()
    {
        auto images = std::make_unique<CImageList>();
        images->Create(16, 16, ILC_COLOR32, 0, 4);
        return images;
    }
    // Runs the dialog modal with the step applied once it has initialised; its result.
    static INT_PTR Run(CDeleteObjectDlg& dialog, const std::function<void(CDeleteObjectDlg&)>& step)
    {
        return RunModalWithStep(dialog, step);
    }
    static void Click(CDeleteObjectDlg& dialog, UINT id) { ClickDialogControl(dialog, id); }
    static CString Message(CDeleteObjectDlg& dialog)
    {
        auto* bar = dynamic_cast<CVantrelCStatic*>(dialog.GetDlgItem(ID_MESSAGE_BAR));
        return bar && bar->IsWindowVisible() ? bar->GetText() : CString();
    }
    static bool RefreshShown(CDeleteObjectDlg& dialog)
    {
        return dialog.GetDlgItem(static_cast<int>(IDC_REFRESH_CCA))->IsWindowVisible() != FALSE;
    }

    DeleteTestFolder m_library{{"QPFRDATA", "Library"}};
};
} // namespace

TEST_F(DeleteObjectDlgTest, ListsTheItemsWithTheParentsColumnsAndIcons)
{
    DeleteTestFolder first({"Q123000002", "*FILE", "Tuesday"}, "CS", &m_library, 3);
    DeleteTestFolder second({"Q124000001"}, "CS", &m_library, 1);
    std::vector<IFolderListItem*> items{&first, &second};
    std::unique_ptr<CImageList> images = Images();
    CImageList* given = images.get();
    CDeleteObjectDlg dialog(&items, images.release(), nullptr, "SYS1");
    CString title;
    Run(dialog,
        [&](CDeleteObjectDlg& shown)
        {
            shown.GetWindowText(title);
            CListCtrl& list = shown.m_listCtrl;
            ASSERT_EQ(list.GetColumnCount(), 3);
            EXPECT_EQ(list.GetColumnHeading(1), "Type");
            ASSERT_EQ(list.GetItemCount(), 2);
            EXPECT_EQ(list.GetItemText(0, 0), "Q123000002");
            EXPECT_EQ(list.GetItemText(0, 2), "Tuesday");
            EXPECT_EQ(list.GetItemText(1, 0), "Q124000001");
            EXPECT_EQ(list.GetItemText(1, 1), "") << "only the values the item has";
            EXPECT_EQ(list.GetItemImage(0), 3);
            EXPECT_EQ(list.GetItemImage(1), 1);
            EXPECT_EQ(list.GetImageList(LVSIL_SMALL), given) << "the list owns the image list now";
            EXPECT_EQ(Message(shown), "");
        });
    EXPECT_EQ(title, "Confirm Delete on SYS1");

    // A folder without a parent: the name and description columns.
    DeleteTestFolder root({"Collections", "All collections"});
    std::vector<IFolderListItem*> roots{&root};
    CVantrelPreferences::SetInt("ExcludeSystemNames", 1, TRUE);
    CDeleteObjectDlg plain(&roots, nullptr, nullptr, "SYS1");
    Run(plain,
        [&](CDeleteObjectDlg& shown)
        {
            shown.GetWindowText(title);
            CListCtrl& list = shown.m_listCtrl;
            ASSERT_EQ(list.GetColumnCount(), 2);
            // The header wraps a heading into lines to fit its column.
            CString name = list.GetColumnHeading(0);
            name.Replace("\n", " ");
            EXPECT_EQ(name, "Folder Name");
            EXPECT_EQ(list.GetColumnHeading(1), "Description");
            EXPECT_EQ(list.GetItemText(0, 1), "All collections");
        });
    EXPECT_EQ(title, "Confirm Delete ");
}

TEST_F(DeleteObjectDlgTest, OnlyCollectionsOfTheFourKindsOfferTheRefresh)
{
    struct Case
    {
        const char* component;
        int stored;
        bool shown;
    };
    for (const Case& c :
         {Case{"", 1, false}, Case{"VK", 1, true}, Case{"VK", 0, true}, Case{"GV", 1, true}, Case{"JW", 1, false}})
    {
        CVantrelPreferences::SetInt("RefreshCCA", c.stored, TRUE);
        DeleteTestFolder folder({"Q123000002"}, c.component, &m_library);
        std::vector<IFolderListItem*> items{&folder};
        CDeleteObjectDlg dialog(&items, nullptr, nullptr, CString());
        bool shown = false;
        int checked = -1;
        Run(dialog,
            [&](CDeleteObjectDlg& open)
            {
                shown = RefreshShown(open);
                checked = dynamic_cast<CButton*>(open.GetDlgItem(static_cast<int>(IDC_REFRESH_CCA)))->GetCheck();
            });
        EXPECT_EQ(shown, c.shown) << c.component;
        EXPECT_EQ(dialog.m_bCollections, c.shown) << c.component;
        EXPECT_EQ(checked, c.stored) << c.component << ": the last choice";
    }
}

TEST_F(DeleteObjectDlgTest, OkKeepsTheRefreshChoiceForAnotherProcess)
{
    CVantrelPreferences::SetInt("RefreshCCA", 0, TRUE);
    DeleteTestFolder folder({"Q123000002"}, "VK", &m_library);
    std::vector<IFolderListItem*> items{&folder};
    CDeleteObjectDlg dialog(&items, nullptr, nullptr, "SYS1");
    const INT_PTR result = Run(dialog,
                               [](CDeleteObjectDlg& shown)
                               {
                                   Click(shown, IDC_REFRESH_CCA);
                                   Click(shown, IDOK);
                               });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_bRefreshCCA, 1);
    const ChildResult read =
        RunChild(ProgramPath(QStringLiteral("vantrel_regtool")), {"pref-get", "RefreshCCA", "none"});
    EXPECT_EQ(read.out.trimmed().toStdString(), "1");
}

TEST_F(DeleteObjectDlgTest, ASelectionThatIsNotFoldersIsRefusedButCanBeCancelled)
{
    DeleteTestFolder other({"QSYSOPR", "*MSGQ"}, CString(), &m_library);
    other.m_dwSignature = 0x4F424A20;
    std::vector<IFolderListItem*> empty;
    std::vector<IFolderListItem*> notFolders{&other, &m_library};
    std::vector<IFolderListItem*> none{nullptr};
    for (std::vector<IFolderListItem*>* items : {&empty, &notFolders, &none})
    {
        CDeleteObjectDlg dialog(items, Images().release(), nullptr, "SYS1");
        CString message;
        bool shown = true;
        int rows = -1;
        const INT_PTR result = Run(dialog,
                                   [&](CDeleteObjectDlg& open)
                                   {
                                       message = Message(open);
                                       shown = RefreshShown(open);
                                       rows = static_cast<CListCtrl&>(open.m_listCtrl).GetItemCount();
                                   });
        EXPECT_EQ(message, "Selected folder(s) is invalid and cannot be deleted") << items->size();
        EXPECT_FALSE(shown);
        EXPECT_EQ(rows, 0);
        EXPECT_EQ(result, IDCANCEL);
    }
}
