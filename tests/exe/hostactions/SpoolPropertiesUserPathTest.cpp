// A spooled file's Properties from an output queue's rows on the real main window and the
// demo host, by real events: the sheet shows the file's attributes as the host keeps them.
#include "HostObjectsUserPath.h"

#include "FolderBaseMember.h"
#include "FoldersResourceIds.h"
#include "SpoolPropertiesIds.h"
#include "TextHelpers.h"
#include "VantrelSpoolPropertiesSheet.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
class SpoolPropertiesUserPathTest : public HostObjectsUserPath
{
protected:
    static CVantrelSpoolPropertiesSheet* OpenSheet()
    {
        CVantrelSpoolPropertiesSheet* sheet = nullptr;
        PumpUntil(
            [&]
            {
                for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                    if (auto* spool = dynamic_cast<CVantrelSpoolPropertiesSheet*>(open); spool && spool->GetSafeHwnd())
                        sheet = spool;
                return sheet != nullptr && sheet->m_pageGeneral.m_list.GetSafeHwnd() &&
                       sheet->m_pageGeneral.m_list.GetItemCount() > 0;
            },
            30000);
        return sheet;
    }
};
} // namespace

// The session's DSPJOB output in QGPL/QPRINT: its row's Properties shows its name, number and
// job above the host's attributes of it.
TEST_F(SpoolPropertiesUserPathTest, ASpooledFileRowsPropertiesShowTheHostsAttributesOfIt)
{
    ASSERT_EQ(Run("DSPJOB OPTION(*STSA) OUTPUT(*PRINT)"), 0);
    OpenObject("Qgpl", "Qprint");
    ASSERT_FALSE(HasFatalFailure());
    CFolderBaseSpoolFile* file = nullptr;
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            const auto& rows = m_list->GetFolderArray();
            for (size_t i = 0; i < rows.size(); ++i)
                if (auto* spool = dynamic_cast<CFolderBaseSpoolFile*>(rows[i]); spool && spool->m_strSpoolFile == "QPDSPJOB")
                {
                    file = spool;
                    row = static_cast<int>(i);
                }
            return file != nullptr;
        },
        30000));
    const CString job = file->m_strQualifiedJob;
    const CString number = file->m_strSpoolNumber;
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromRowMenu(row, ID_FOLDER_PROPERTIES);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelSpoolPropertiesSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    CVantrelSpoolPageGen& page = sheet->m_pageGeneral;
    std::map<CString, CString> shown;
    std::vector<CString> labels;
    for (int i = 0; i < page.m_list.GetItemCount(); ++i)
    {
        labels.push_back(GetListCellText(&page.m_list, i, 0));
        shown.emplace(labels.back(), GetListCellText(&page.m_list, i, 1));
    }
    CString title;
    sheet->GetWindowText(title);
    EXPECT_GE(title.Find("Spool File Properties"), 0) << title.GetString();
    EXPECT_EQ(Text(page, IDC_SPOOL_NAME), "Qpdspjob");
    EXPECT_EQ(Text(page, IDC_SPOOL_NUMBER), number);
    EXPECT_EQ(Text(page, IDC_SPOOL_JOB), CapitalizeFirst(CVantrelSpoolPageGen::JobText(job)));

    // As the host keeps the file: ready in QGPL/QPRINT, one page of *SCS data from the
    // printer file of its name, 66 lines by 132, printed from page 1 to the end, made by the
    // session's user.
    const std::map<CString, CString> expected = {
        {"Status", "*READY"},          {"Output queue", "QPRINT"},    {"ASP file resides on", "1"},
        {"Printer device type", "*SCS"}, {"Device file", "QPDSPJOB"},  {"  Starting page", "1"},
        {"  Ending page", "*END"},     {"Restart printing", "*NEXT"}, {"Page length", "66"},
        {"Page width", "132"},         {"  SCS data", "*YES"},        {"  Final form text", "*NO"},
        {"Total copies", "1"},         {"Output priority", "5"},      {"Point size", "0"},
        {"User who created file", "TESTUSER"}, {"Maximum records", "100,000"},
    };
    for (const auto& [label, value] : expected)
        EXPECT_EQ(shown.count(label) ? shown[label] : CString("<none>"), value) << label.GetString();
    EXPECT_EQ(shown.count("Accounting code"), 0u) << "a blank attribute has no row";
    EXPECT_EQ(std::count(labels.begin(), labels.end(), CString("Device requirements")), 1);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), CString()), 3) << "three spacers";
    sheet->PostMessage(WM_CLOSE);
    PumpUntil([&] { return CAppPropertySheet::GetModelessSheets().empty(); }, 10000);
}
