// member_save: a source member of many lines (MEMBER_SAVE_LINES, 5,000 unless set) saved
// through the member sheet's Edit page: its row count, the DELETE of the member's lines and one
// INSERT a line over the page's alias. The baseline is a plain loop of the same DELETE and
// INSERT statements on one driver connection over an alias of its own. Page and plain runs
// alternate, three each after an untimed run of each; the best of each counts. Prints
// "ratio <x>" (page / plain).
#include "AppHostSuite.h"
#include "BenchSizes.h"
#include "ModalDialogRun.h"
#include "ODBCDataManager.h"
#include "NumberText.h"
#include "PumpUntil.h"
#include "VantrelMbrPropertiesSheet.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QElapsedTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace
{
int Lines()
{
    return BenchSize("MEMBER_SAVE_LINES", 5000);
}

class MemberSaveBench : public AppHostSuite
{
};
} // namespace

TEST_F(MemberSaveBench, AManyLineMemberSavedByTheEditPage)
{
    ASSERT_EQ(Run("QSYS/CRTSRCPF FILE(QGPL/QBENCHSRC) RCDLEN(92)"), 0);
    ASSERT_EQ(Run("QSYS/ADDPFM FILE(QGPL/QBENCHSRC) MBR(PAGE) SRCTYPE(TXT)"), 0);
    ASSERT_EQ(Run("QSYS/ADDPFM FILE(QGPL/QBENCHSRC) MBR(PLAIN) SRCTYPE(TXT)"), 0);
    std::vector<CVantrelMbrPageEdit::SourceLine> lines;
    for (int i = 1; i <= Lines(); ++i)
        lines.push_back({static_cast<double>(i), 270103, "             CHGVAR     VAR(&N) VALUE(" + IntToString(i) + ")", 1});

    // The plain loop: one connection, its alias, the DELETE and one INSERT a line.
    CVantrelQueryDefinition definition(kSystem, CString(), CString(), CString());
    CODBCDataManager plain(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    ASSERT_TRUE(plain.CreateConnectionHandles(TRUE));
    ASSERT_TRUE(plain.ExecuteSQLStatement("CREATE OR REPLACE ALIAS QTEMP/PLAINMBR for QGPL/QBENCHSRC(PLAIN)", TRUE));
    const auto plainRun = [&]
    {
        QElapsedTimer timer;
        timer.start();
        if (!plain.ExecuteSQLStatement("DELETE FROM QTEMP/PLAINMBR", TRUE))
            return -1.0;
        for (const auto& line : lines)
            if (!plain.ExecuteSQLStatement(CVantrelMbrPageEdit::InsertStatement("PLAINMBR", line), TRUE))
                return -1.0;
        return timer.nsecsElapsed() / 1e9;
    };
    // The page's member starts with the same lines.
    ASSERT_TRUE(plain.ExecuteSQLStatement("CREATE OR REPLACE ALIAS QTEMP/PAGEMBR for QGPL/QBENCHSRC(PAGE)", TRUE));
    for (const auto& line : lines)
        ASSERT_TRUE(plain.ExecuteSQLStatement(CVantrelMbrPageEdit::InsertStatement("PAGEMBR", line), TRUE));

    double pageSeconds = 1e9;
    double plainSeconds = 1e9;
    bool ran = false;
    CVantrelMbrPropertiesSheet sheet(kSystem, "QGPL", "QBENCHSRC", "PAGE", "TXT", 0, m_window.get(), nullptr);
    RunModalWithStep<CVantrelMbrPropertiesSheet>(
        sheet,
        [&](CVantrelMbrPropertiesSheet& shown)
        {
            CVantrelMbrPageEdit& page = shown.m_pageEdit;
            const auto pageRun = [&]
            {
                page.SetChanged(TRUE);
                QElapsedTimer timer;
                timer.start();
                if (!page.SaveChanges())
                    return -1.0;
                return timer.nsecsElapsed() / 1e9;
            };
            if (pageRun() < 0 || plainRun() < 0)
                return;
            for (int run = 0; run < 3; ++run)
            {
                const double paged = pageRun();
                const double plainly = plainRun();
                if (paged < 0 || plainly < 0)
                    return;
                pageSeconds = std::min(pageSeconds, paged);
                plainSeconds = std::min(plainSeconds, plainly);
            }
            ran = page.WrittenLines().size() == lines.size();
            shown.EndDialog(IDCANCEL);
        },
        [](CVantrelMbrPropertiesSheet& shown)
        { return shown.m_bInitDone && shown.m_pageEdit.m_bInitDone && !shown.m_pageEdit.IsBusy(); });
    ASSERT_TRUE(ran) << "every run wrote the member's lines";

    std::printf("member_save: %d lines, page %.3f s, plain loop %.3f s\n", Lines(), pageSeconds, plainSeconds);
    std::printf("ratio %.3f\n", pageSeconds / plainSeconds);
}
