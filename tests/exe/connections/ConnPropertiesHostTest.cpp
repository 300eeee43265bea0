// The connection properties dialog over a live session of a simulated host.
#include "HostTestSupport.h"

#include "ConnectionDlgIds.h"
#include "ResourceLibrary.h"
#include "VantrelConnPropertiesDlg.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include "CButton.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QTest>

namespace
{
class ConnPropertiesHostTest : public HostResourceSuite
{
protected:
    // The dialog's job and last-command fields once it has initialised; Cancel closes it.
    static std::pair<CString, CString> Shown(CVantrelConnPropertiesDlg& dialog)
    {
        std::pair<CString, CString> shown;
        QTimer::singleShot(0,
                           [&dialog, &shown]
                           {
                               QElapsedTimer timer;
                               timer.start();
                               while (!dialog.m_bInitDone && timer.elapsed() < 30000)
                                   QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                               dialog.GetDlgItemText(static_cast<int>(IDC_CONNPROP_JOB), shown.first);
                               dialog.GetDlgItemText(static_cast<int>(IDC_CONNPROP_LAST_COMMAND), shown.second);
                               QWidget* cancel = dialog.GetDlgItem(IDCANCEL)->GetWidget();
                               QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
                           });
        dialog.DoModal();
        return shown;
    }
};
} // namespace

TEST_F(ConnPropertiesHostTest, AnEndedSessionIsReplacedAndItsJobShown)
{
    CVantrelRPC* first = Session(3);
    ASSERT_NE(first, nullptr);
    const CString firstJob = first->m_strJob;
    ASSERT_EQ(firstJob.GetLength(), 26);
    CVantrelConnPropertiesDlg live("RC", kSystem, 3, nullptr);
    EXPECT_EQ(Shown(live).first, firstJob);

    CVantrelRPCMgr::Disconnect(kSystem, 3, TRUE);
    CVantrelConnPropertiesDlg replaced("RC", kSystem, 3, nullptr);
    const CString job = Shown(replaced).first;
    EXPECT_EQ(job.GetLength(), 26) << job;
    EXPECT_NE(job, firstJob) << "a new host job for the new session";
    CVantrelRPC* now = CVantrelRPCMgr::FindConnection(kSystem, 3, FALSE);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->m_strJob, job);
}
