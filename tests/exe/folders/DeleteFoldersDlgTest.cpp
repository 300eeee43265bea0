// The delete confirmation over two library folders, on the program's template: the dialog
// lists both with the columns their parent sets up and the icons of their folder types.
#include "CImageList.h"
#include "CoreTestSupport.h"
#include "DeleteObjectDlg.h"
#include "FolderIconTable.h"
#include "FolderSubRoot.h"
#include "FolderTestSupport.h"
#include "RoutingTestSupport.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace
{

bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

class DeleteFoldersDlgTest : public CoreTest
{
protected:
    TestAppWnd m_frame;
};
} // namespace

TEST_F(DeleteFoldersDlgTest, ListsBothLibraryFoldersWithTheirParentsColumns)
{
    TestFolder root(nullptr, "SYS1", 5, "Root");
    root.SetComponentType(kSessionHistory, CString());
    CFolderSubRoot libraries(&root, CFolderSubRoot::kLibraries, TRUE, CString());
    TestFolder first(&libraries, CString(), 1, "CSHIST");
    first.SetValueByName("DESC", "System collections of last year");
    TestFolder second(&libraries, CString(), 1, "QPFRDATA");
    std::vector<IFolderListItem*> items{&first, &second};
    auto images = std::make_unique<CImageList>();
    images->Create(16, 16, ILC_COLOR32, 0, 4);
    CDeleteObjectDlg dialog(&items, images.release(), nullptr, "SYS1");
    std::vector<CString> headings;
    std::vector<CString> names;
    CString description;
    int image = -1;
    QTimer::singleShot(0,
                       [&]
                       {
                           if (!WaitFor([&] { return dialog.m_bInitDone != FALSE; }))
                               return;
                           CListCtrl& list = dialog.m_listCtrl;
                           // The list may break a heading over two lines.
                           for (int column = 0; column < list.GetColumnCount(); ++column)
                           {
                               CString heading = list.GetColumnHeading(column);
                               heading.Replace("\n", " ");
                               headings.push_back(heading);
                           }
                           for (int row = 0; row < list.GetItemCount(); ++row)
                               names.push_back(list.GetItemText(row, 0));
                           const int descColumn = first.GetColumnIndex("DESC");
                           description = list.GetItemText(0, descColumn);
                           image = list.GetItemImage(1);
                           QWidget* cancel = dialog.GetDlgItem(IDCANCEL)->GetWidget();
                           QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
                       });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(names, (std::vector<CString>{"CSHIST", "QPFRDATA"}));
    ASSERT_FALSE(headings.empty());
    EXPECT_EQ(headings[0], "Library Name");
    EXPECT_EQ(headings[1], "Status");
    EXPECT_EQ(description, "System collections of last year");
    EXPECT_EQ(image, second.GetListImage());
}
