// A context menu whose owner window closes while the menu is open: the menu ends with it,
// is freed once, and TrackPopupMenu answers 0 without touching the owner again (the
// sanitizer stage sees a second free or a leak).
#include "CDialog.h"
#include "CMenu.h"
#include "ResourceLibrary.h"
#include "RightClick.h"
#include "SampleResourceIds.h"

#include "PumpUntil.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <gmock/gmock.h>

namespace
{
constexpr UINT_PTR kCloseTimer = 1;

struct MenuRound
{
    bool ownerDeleted = false;
    bool menuSeenOpen = false;
    BOOL tracked = -1;
    QPointer<QWidget> menu;
};

// A modeless dialog whose list's context menu is open when its timer closes the dialog.
class CClosingMenuDlg : public CDialog
{
public:
    explicit CClosingMenuDlg(MenuRound& round) : CDialog(IDD_SAMPLE), m_round(round) {}

protected:
    void OnContextMenu(CWnd*, CPoint point)
    {
        CMenu menu;
        if (!menu.LoadMenu(IDR_SAMPLE_MENU))
            return;
        SetTimer(kCloseTimer, 10, nullptr);
        MenuRound& round = m_round;
        // The owner is gone when this returns: only the local round is touched after it.
        round.tracked = menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, this);
    }
    void OnTimer(UINT_PTR id)
    {
        QWidget* popup = QApplication::activePopupWidget();
        if (id != kCloseTimer || !popup || !popup->isVisible())
            return;
        KillTimer(kCloseTimer);
        m_round.menuSeenOpen = true;
        m_round.menu = popup;
        DestroyWindow();
    }
    void PostNcDestroy() override
    {
        m_round.ownerDeleted = true;
        delete this;
    }
    DECLARE_MESSAGE_MAP()

private:
    MenuRound& m_round;
};

BEGIN_MESSAGE_MAP(CClosingMenuDlg, CDialog)
ON_WM_CONTEXTMENU()
ON_WM_TIMER()
END_MESSAGE_MAP()

struct PopupMenuOwnerTest : ::testing::Test
{
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(
            resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error))
            << error.toStdString();
    }
    static void TearDownTestSuite() { resources::UnloadResourceLibrary(); }
};
} // namespace

TEST_F(PopupMenuOwnerTest, ADialogClosedWhileItsListsContextMenuIsOpenEndsTheMenuOnce)
{
    MenuRound round;
    auto* dialog = new CClosingMenuDlg(round);
    ASSERT_TRUE(dialog->Create(IDD_SAMPLE));
    dialog->ShowWindow(SW_SHOW);
    CWnd* list = dialog->GetDlgItem(IDC_SAMPLE_LIST);
    ASSERT_NE(list, nullptr);
    RightClickThroughWindow(list->GetWidget(), QPoint(20, 10));
    ASSERT_TRUE(PumpUntil([&] { return round.ownerDeleted && round.tracked != -1; }));
    EXPECT_TRUE(round.menuSeenOpen) << "the dialog closed while its menu was up";
    EXPECT_EQ(round.tracked, 0) << "no command from a menu whose owner is gone";
    EXPECT_TRUE(round.menu.isNull()) << "the menu went with its round";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(CMenu::IsPopupMenuActive());
}
