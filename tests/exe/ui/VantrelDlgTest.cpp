// The dialog base: busy refusals of OK and Cancel, and positions kept by template id.
#include "VantrelDlg.h"
#include "ResizerTestSupport.h"

#include <QtCore/QTimer>

namespace
{
struct VantrelDlgTest : ResizerFixture
{
};
} // namespace

TEST_F(VantrelDlgTest, BusyDialogRefusesOkAndCancel)
{
    CVantrelDlg dialog(IDD_SAMPLE);
    bool refused = false;
    QTimer::singleShot(10,
                       [&]
                       {
                           dialog.SetBusy(TRUE, FALSE);
                           dialog.SendMessage(WM_COMMAND, IDOK);
                           EXPECT_EQ(dialog.m_strLastError, "Interface already in use.CVantrelDlg::OnOK");
                           dialog.SendMessage(WM_COMMAND, IDCANCEL);
                           EXPECT_EQ(dialog.m_strLastError, "Interface already in use.CVantrelDlg::OnCancel");
                           refused = dialog.GetSafeHwnd() != nullptr && IsWindow(dialog.GetSafeHwnd());
                           dialog.SetBusy(FALSE, FALSE);
                           dialog.SendMessage(WM_COMMAND, IDOK);
                       });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(refused);
}

TEST_F(VantrelDlgTest, PositionsAreKeptPerTemplate)
{
    CVantrelDlg first(IDD_SAMPLE);
    ASSERT_TRUE(first.Create(IDD_SAMPLE));
    EXPECT_TRUE(first.IsInitialised());
    const CString section = first.GetPositionSection();
    CString expected;
    expected.Format("\\%u2", IDD_SAMPLE);
    EXPECT_EQ(section.Right(expected.GetLength()), expected) << section;
    first.DestroyWindow();
}
