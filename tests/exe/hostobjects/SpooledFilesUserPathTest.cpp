// An output queue of a library on the real main window and the demo host, by real events: a
// double click lists the queue's spooled files as the host holds them, and a file's Open in
// a data viewer shows that file's own text, also when its job holds another file of its name.
#include "HostObjectsUserPath.h"

#include "CodeLookups.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "SpoolFileEditView.h"
#include "TextHelpers.h"
#include "VantrelDataViewerFrm.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT kOpenInDataViewer = 33836;

class SpooledFilesUserPathTest : public HostObjectsUserPath
{
protected:
    // The same of the list's spooled-file rows, once it shows as many.
    QStringList ListedEntries(qsizetype expected)
    {
        QStringList entries;
        PumpUntil(
            [&]
            {
                entries.clear();
                if (m_list->IsListBusy())
                    return false;
                for (CFolder* row : m_list->GetFolderArray())
                    if (auto* file = dynamic_cast<CFolderBaseSpoolFile*>(row))
                    {
                        const CString& job = file->m_strQualifiedJob;
                        CString name = job.Left(10), user = job.Mid(10, 10), number = job.Mid(20, 6);
                        entries << file->m_strSpoolFile.Q() + " " + number.Trim().Q() + "/" + user.Trim().Q() + "/" +
                                       name.Trim().Q() + " " + file->m_strSpoolNumber.Q();
                    }
                return entries.size() == expected;
            },
            30000);
        entries.sort();
        return entries;
    }
    static CSpoolFileEditView* ShownSpoolFileView()
    {
        for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            for (CMDIChildWnd* child : viewer->m_wndClientArea.GetChildrenInTabOrder())
                if (auto* view = dynamic_cast<CSpoolFileEditView*>(child->GetActiveView()))
                    return view;
        return nullptr;
    }
};

TEST_F(SpooledFilesUserPathTest, AQueuesFilesAreTheHostsAndEachOpensItsOwnTextInADataViewer)
{
    // Two files of one name in the session's job: status first, then the job's definition.
    ASSERT_EQ(Run("DSPJOB OPTION(*STSA) OUTPUT(*PRINT)"), 0);
    ASSERT_EQ(Run("DSPJOB OPTION(*DFNA) OUTPUT(*PRINT)"), 0);
    const QStringList host = HostQueueEntries("QGPL", "QPRINT");
    ASSERT_GE(host.size(), 5) << host.join(", ").toStdString();

    OpenObject("Qgpl", "Qprint");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ListedEntries(host.size()), host);

    // The first QPDSPJOB of the two opened from its menu: its own status text, not the last file's.
    int row = -1;
    int lowest = 0;
    for (size_t i = 0; i < m_list->GetFolderArray().size(); ++i)
        if (auto* file = dynamic_cast<CFolderBaseSpoolFile*>(m_list->GetFolderArray()[i]);
            file && file->m_strSpoolFile == "QPDSPJOB")
        {
            const int number = TextToInt(file->m_strSpoolNumber);
            if (row < 0 || number < lowest)
            {
                row = static_cast<int>(i);
                lowest = number;
            }
        }
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromRowMenu(row, kOpenInDataViewer);
    ASSERT_FALSE(HasFatalFailure());
    CSpoolFileEditView* view = nullptr;
    CString text;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            view = ShownSpoolFileView();
            if (view)
                view->GetEditCtrl().GetWindowText(text);
            return !text.IsEmpty();
        },
        60000))
        << m_window->GetErrorText().GetString() << "\n"
        << Logged().right(3000).toStdString();
    EXPECT_NE(text.Find("Status of job"), -1) << text.ToStdString();
    EXPECT_EQ(text.Find("Job type"), -1) << "the job's later QPDSPJOB: " << text.ToStdString();
}
} // namespace
