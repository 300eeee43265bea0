// The collector configuration dialog from the system collections root of the real main
// window on the demo host, by real events: it opens with the host's settings, refuses
// out-of-range values and a declined library creation without a host change, and OK
// leaves on the host what the analyst chose. Its change buffers are checked on the host's
// state as well.
#include "HostActionsUserPath.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CSConfigIds.h"
#include "CSConfigSysMonIds.h"
#include "CollectionAttributes.h"
#include "HostReceivers.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "VantrelCSConfigDlg.h"
#include "VantrelCSConfigSysMonDlg.h"
#include "VantrelRPCMgr.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace
{
constexpr UINT kConfigureCS = 33535;

class CSConfigUserPathTest : public HostActionsUserPath
{
protected:
    CVantrelRPC* Session()
    {
        CString error;
        return CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
    }
    CColSrvAttributes Attributes()
    {
        CColSrvAttributes attributes;
        EXPECT_TRUE(GetCollectionServicesAttributes(Session(), attributes));
        return attributes;
    }
    // The host's integer of the settings group at the offset, -1 as it stands.
    int HostInt(const CString& format, int offset)
    {
        BYTE* raw = nullptr;
        EXPECT_TRUE(RetrieveColSrvAttributes_QZRUCLSP(Session(), format, nullptr, &raw));
        return raw ? ReadBinary4Signed(raw, offset) : -99;
    }
    // The demo host's own settings back, through the dialog's buffers.
    void Restore()
    {
        CVantrelCSConfigDlg settings(kSystem, nullptr);
        settings.m_strNextLibrary = "QPFRDATA";
        settings.m_iProfile = 2;
        settings.m_strCycleEvery = "24";
        settings.m_strObjectHours = "24";
        settings.m_strFileDays = "10";
        settings.m_bSummaryFiles = TRUE;
        std::vector<BYTE> collection = settings.CollectionBuffer(Session(), 750);
        // The dialog never writes midnight as 0; the demo host has it so.
        WriteBinary4(collection.data() + 16, 0);
        const std::vector<BYTE> files = settings.FileBuffer();
        EXPECT_TRUE(ChangeColSrvAttributes_QZRUCLSP(Session(), "SCAI0100", collection.data(),
                                                    static_cast<int>(collection.size())));
        EXPECT_TRUE(
            ChangeColSrvAttributes_QZRUCLSP(Session(), "SCAI0200", files.data(), static_cast<int>(files.size())));
        const std::vector<BYTE> monitor = CVantrelCSConfigSysMonDlg::ChangeBuffer(Session(), 7, kStandardMonitor);
        EXPECT_TRUE(ChangeColSrvAttributes_QZRUCLSP(Session(), "SCAI0400", monitor.data(),
                                                    static_cast<int>(monitor.size())));
    }
    inline static const std::vector<CVantrelCSConfigSysMonDlg::Category> kStandardMonitor = {
        {"*SYSLVL", 60}, {"*POOL", 60}, {"*DISK", 60}, {"*JOBMI", 60}, {"*JOBOS", 60}, {"*CMNBASE", 60}, {"QHTTP", 60}};
    void TearDown() override
    {
        Restore();
        HostActionsUserPath::TearDown();
    }
    static bool Enabled(CVantrelCSConfigDlg& dialog, UINT id)
    {
        return dialog.GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE;
    }
    static int Selected(CVantrelCSConfigDlg& dialog, UINT id)
    {
        return dynamic_cast<CComboBox*>(dialog.GetDlgItem(static_cast<int>(id)))->GetCurSel();
    }
    static bool Checked(CVantrelCSConfigDlg& dialog, UINT id)
    {
        return dynamic_cast<CButton*>(dialog.GetDlgItem(static_cast<int>(id)))->GetCheck() == BST_CHECKED;
    }
    void OpenFromRoot(const std::function<void(CVantrelCSConfigDlg&)>& step)
    {
        LaunchComponentWindow();
        ASSERT_FALSE(HasFatalFailure());
        Open({"Zyvanth"});
        const auto ran = OnNextDialog<CVantrelCSConfigDlg>(step);
        PopupItemStates states;
        ChooseFromPopupWhenShown(kConfigureCS, &states);
        RightClickTreeItem({"Zyvanth"});
        ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << "the dialog opened";
        ASSERT_TRUE(
            PumpUntil([&] { return QApplication::activeModalWidget() == nullptr && !m_tree->IsBusy(); }, 30000));
        EXPECT_TRUE(states.enabled[kConfigureCS]);
    }
};
} // namespace

TEST_F(CSConfigUserPathTest, TheRootsConfigureShowsTheHostsSettingsRefusesBadValuesAndOKChangesTheHost)
{
    struct Shown
    {
        CString current, next, profileText, status, cycleEvery, objectHours, fileDays;
        int profile = -1, interval = -1;
        bool createFiles = false, graphHistory = false, summary = false, moreOften = true, sysMonVisible = true;
    } shown;
    std::vector<CString> refusals;
    bool filesDaysDisabled = false;
    bool stillUp = false;
    bool closedByOK = false;
    OpenFromRoot(
        [&](CVantrelCSConfigDlg& dialog)
        {
            shown.current = Text(dialog, IDC_CSCFG_CURRENT_LIBRARY);
            shown.next = Text(dialog, IDC_CSCFG_NEXT_LIBRARY);
            shown.profileText = Text(dialog, IDC_CSCFG_PROFILE_TEXT);
            shown.status = Text(dialog, IDC_CSCFG_STATUS);
            shown.cycleEvery = Text(dialog, IDC_CSCFG_CYCLE_EVERY);
            shown.objectHours = Text(dialog, IDC_CSCFG_OBJECT_HOURS);
            shown.fileDays = Text(dialog, IDC_CSCFG_FILE_DAYS);
            shown.profile = Selected(dialog, IDC_CSCFG_PROFILE);
            shown.interval = Selected(dialog, IDC_CSCFG_INTERVAL);
            shown.createFiles = Checked(dialog, IDC_CSCFG_CREATE_FILES);
            shown.graphHistory = Checked(dialog, IDC_CSCFG_GRAPH_HISTORY);
            shown.summary = Checked(dialog, IDC_CSCFG_SUMMARY_FILES);
            shown.moreOften = Checked(dialog, IDC_CSCFG_MORE_OFTEN);
            shown.sysMonVisible = dialog.GetDlgItem(IDC_CSCFG_SYSTEM_MONITOR)->IsWindowVisible() != FALSE;

            // Out of range, then a library the analyst declines to create: each refused in
            // the message line with the dialog up.
            const struct
            {
                UINT field;
                const char* value;
            } bad[] = {{IDC_CSCFG_CYCLE_EVERY, "25"},    {IDC_CSCFG_CYCLE_EVERY, "0"},
                       {IDC_CSCFG_OBJECT_HOURS, "23"},   {IDC_CSCFG_FILE_DAYS, "721"},
                       {IDC_CSCFG_NEXT_LIBRARY, "9BAD"}, {IDC_CSCFG_NEXT_LIBRARY, "CSCFGNEW"}};
            for (const auto& value : bad)
            {
                Type(dialog, IDC_CSCFG_CYCLE_EVERY, "24");
                Type(dialog, IDC_CSCFG_OBJECT_HOURS, "24");
                Type(dialog, IDC_CSCFG_FILE_DAYS, "10");
                Type(dialog, IDC_CSCFG_NEXT_LIBRARY, "QPFRDATA");
                Type(dialog, value.field, value.value);
                OkAnswering(dialog, IDNO);
                refusals.push_back(IsUp(dialog) ? MessageLine(dialog) : CString("<closed>"));
            }
            Type(dialog, IDC_CSCFG_NEXT_LIBRARY, "QPFRDATA");
            Type(dialog, IDC_CSCFG_CYCLE_EVERY, "12");
            // Five minutes is the entry above fifteen; database files kept for ever.
            QWidget* interval = dialog.GetDlgItem(IDC_CSCFG_INTERVAL)->GetWidget();
            interval->setFocus();
            QTest::keyClick(interval, Qt::Key_Up);
            Type(dialog, IDC_CSCFG_FILE_DAYS, "0");
            ClickDialogControl(dialog, IDC_CSCFG_KEEP_FILES);
            filesDaysDisabled = !Enabled(dialog, IDC_CSCFG_FILE_DAYS);
            ClickDialogControl(dialog, IDOK);
            stillUp = IsUp(dialog);
            closedByOK = !stillUp;
        });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(shown.current, "QPFRDATA");
    EXPECT_EQ(shown.next, "QPFRDATA");
    EXPECT_EQ(shown.profile, 2) << "*STANDARDP";
    EXPECT_EQ(shown.profileText, "All categories that are typically used for performance reporting.");
    EXPECT_EQ(shown.interval, 4) << "900 seconds";
    EXPECT_TRUE(shown.status.Find("Status: Collection Services started at ") == 0) << shown.status.ToStdString();
    EXPECT_EQ(shown.cycleEvery, "24");
    EXPECT_EQ(shown.objectHours, "24");
    EXPECT_EQ(shown.fileDays, "10");
    EXPECT_TRUE(shown.createFiles);
    EXPECT_TRUE(shown.graphHistory);
    EXPECT_TRUE(shown.summary);
    EXPECT_FALSE(shown.moreOften);
    EXPECT_FALSE(shown.sysMonVisible) << "the system-monitor button only with collect more often";
    const std::vector<CString> expected = {"The cycle every value must be between 1 and 24 hours.",
                                           "The cycle every value must be between 1 and 24 hours.",
                                           "The collection objects save for value must be between 24 and 720 hours.",
                                           "The database files save for value must be between 1 and 720 days.",
                                           "The default library name is invalid.",
                                           "The default library does not exist."};
    EXPECT_EQ(refusals, expected);
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'CSCFGNEW'", "N"), "0");
    EXPECT_TRUE(filesDaysDisabled);
    EXPECT_TRUE(closedByOK) << "OK with valid values closes";

    const CColSrvAttributes after = Attributes();
    EXPECT_EQ(after.m_iDefaultInterval, 300);
    EXPECT_EQ(after.m_iField10, 12) << "hours between cycles";
    EXPECT_EQ(HostInt("SCAI0200", 8), -1) << "database files kept for ever, the days field not validated";
    EXPECT_EQ(after.m_iField14, 24) << "collection objects";
    EXPECT_EQ(after.m_iField9, 0) << "an untouched cycle time keeps the host's";
    EXPECT_EQ(after.m_iField13, 1) << "graph history";
    EXPECT_EQ(after.m_iField12, 1) << "summary files";
    EXPECT_EQ(after.m_strNextLibrary, "QPFRDATA");
    EXPECT_EQ(after.m_strDefaultProfile, "*STANDARDP");
}

// The change buffers as the host takes them: a "none" interval, a midnight cycle time, the
// retentions kept for ever and graph history left alone on a release before 730. Opened
// over those settings, the dialog shows them and its OK writes them back unchanged.
TEST_F(CSConfigUserPathTest, TheChangeBuffersSpecialValuesReachTheHostAsTheCollectorsSettings)
{
    CVantrelCSConfigDlg settings(kSystem, nullptr);
    settings.m_strNextLibrary = "QPFRDATA";
    settings.m_iProfile = 5;
    settings.m_iInterval = 7;
    settings.m_strCycleEvery = "6";
    settings.m_bKeepObjects = TRUE;
    settings.m_strObjectHours = "5";
    settings.m_bKeepFiles = TRUE;
    settings.m_bGraphHistory = FALSE;
    settings.m_bMoreOften = TRUE;
    settings.m_iCycleTimeRead = 90;
    std::tm midnight{};
    midnight.tm_year = 113;
    midnight.tm_mday = 1;
    midnight.tm_isdst = -1;
    settings.m_tmCycleTime = std::mktime(&midnight);

    const std::vector<BYTE> old = settings.CollectionBuffer(Session(), 720);
    ASSERT_EQ(old.size(), 100u);
    const struct
    {
        int offset;
        int value;
        const char* what;
    } fields[] = {{0, 100, "length"},     {8, 0, "interval none"}, {12, -1, "objects kept"}, {16, 1, "midnight"},
                  {20, 6, "cycle hours"}, {24, 1, "create files"}, {48, 1, "more often"},    {52, -2, "release 720"}};
    for (const auto& field : fields)
        EXPECT_EQ(ReadBinary4Signed(old.data(), field.offset), field.value) << field.what;
    EXPECT_EQ(ReadBinary4(settings.CollectionBuffer(Session(), 730).data(), 52), 0) << "graph history off from 730";
    settings.m_iCycleTimeRead = 0;
    EXPECT_EQ(ReadBinary4Signed(settings.CollectionBuffer(Session(), 750).data(), 16), -2) << "unchanged";
    const std::vector<BYTE> files = settings.FileBuffer();
    ASSERT_EQ(files.size(), 16u);
    EXPECT_EQ(ReadBinary4Signed(files.data(), 8), -1);
    EXPECT_EQ(ReadBinary4(files.data(), 12), 0);

    ASSERT_TRUE(ChangeColSrvAttributes_QZRUCLSP(Session(), "SCAI0100", old.data(), static_cast<int>(old.size())));
    ASSERT_TRUE(ChangeColSrvAttributes_QZRUCLSP(Session(), "SCAI0200", files.data(), static_cast<int>(files.size())));
    const CColSrvAttributes after = Attributes();
    EXPECT_EQ(after.m_iDefaultInterval, 0);
    EXPECT_EQ(after.m_strDefaultProfile, "*NONE");
    EXPECT_EQ(HostInt("SCAI0100", 12), -1) << "collection objects kept for ever";
    EXPECT_EQ(after.m_iField9, 1);
    EXPECT_EQ(after.m_iField10, 6);
    EXPECT_EQ(after.m_iField16, 1);
    EXPECT_EQ(after.m_iField13, 1) << "-2 leaves the host's graph history on";
    EXPECT_EQ(HostInt("SCAI0200", 8), -1) << "database files kept for ever";
    EXPECT_EQ(after.m_iField12, 0);

    int interval = -1;
    bool keepObjects = false, keepFiles = false, hoursEnabled = true, daysEnabled = true, closed = false;
    CString hours, days;
    OpenFromRoot(
        [&](CVantrelCSConfigDlg& dialog)
        {
            interval = Selected(dialog, IDC_CSCFG_INTERVAL);
            keepObjects = Checked(dialog, IDC_CSCFG_KEEP_OBJECTS);
            keepFiles = Checked(dialog, IDC_CSCFG_KEEP_FILES);
            hoursEnabled = Enabled(dialog, IDC_CSCFG_OBJECT_HOURS);
            daysEnabled = Enabled(dialog, IDC_CSCFG_FILE_DAYS);
            hours = Text(dialog, IDC_CSCFG_OBJECT_HOURS);
            days = Text(dialog, IDC_CSCFG_FILE_DAYS);
            ClickDialogControl(dialog, IDOK);
            closed = !IsUp(dialog);
        });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(interval, 7) << "an interval of 0 seconds";
    EXPECT_TRUE(keepObjects);
    EXPECT_TRUE(keepFiles);
    EXPECT_FALSE(hoursEnabled);
    EXPECT_FALSE(daysEnabled);
    EXPECT_EQ(hours, "24");
    EXPECT_EQ(days, "7");
    EXPECT_TRUE(closed);
    EXPECT_EQ(Attributes().m_iDefaultInterval, 0) << "written back as it was";
    EXPECT_EQ(HostInt("SCAI0100", 12), -1);
    EXPECT_EQ(HostInt("SCAI0200", 8), -1);
}

// The system monitor's categories and retention, through the configuration dialog's button:
// what the host holds, the refusals, and three rows with 720 days kept by the host.
TEST_F(CSConfigUserPathTest, TheSystemMonitorButtonEditsTheCategoriesAndRetentionTheHostKeeps)
{
    struct Seen
    {
        CString retention;
        std::vector<CString> rows;
        std::vector<CString> choices;
        CString duplicate;
        CString badInterval;
        std::vector<CString> refusals;
        CString emptyList;
        bool closedByOK = false;
    } seen;
    bool opened = false;
    OpenFromRoot(
        [&](CVantrelCSConfigDlg& config)
        {
            ClickDialogControl(config, IDC_CSCFG_MORE_OFTEN);
            const auto ran = OnNextDialog<CVantrelCSConfigSysMonDlg>(
                [&](CVantrelCSConfigSysMonDlg& d)
                {
                    const auto rows = [&d]
                    {
                        std::vector<CString> texts;
                        for (int r = 0; r < d.m_listCtrl.GetItemCount(); ++r)
                            texts.push_back(d.m_listCtrl.GetItemText(r, 0) + "/" + d.m_listCtrl.GetItemText(r, 1));
                        return texts;
                    };
                    seen.retention = Text(d, IDC_SYSMON_RETENTION);
                    seen.rows = rows();
                    for (int i = 0; i < d.m_cbCategory.GetCount(); ++i)
                    {
                        CString choice;
                        d.m_cbCategory.GetLBText(i, choice);
                        seen.choices.push_back(choice);
                    }
                    // The first choice, *APPN, at a minute; then once more, and with a bad interval.
                    Type(d, IDC_SYSMON_INTERVAL, "60");
                    ClickDialogControl(d, IDC_SYSMON_ADD);
                    ClickDialogControl(d, IDC_SYSMON_ADD);
                    seen.duplicate = MessageLine(d);
                    Type(d, IDC_SYSMON_INTERVAL, "1m");
                    ClickDialogControl(d, IDC_SYSMON_ADD);
                    seen.badInterval = MessageLine(d);
                    for (const char* retention : {"0", "721", "abc"})
                    {
                        Type(d, IDC_SYSMON_RETENTION, retention);
                        ClickDialogControl(d, IDOK);
                        seen.refusals.push_back(IsUp(d) ? MessageLine(d) : CString("<closed>"));
                    }
                    // Every row selected and deleted: OK refuses the empty list.
                    ListRowMouse::ClickRow(d.m_listCtrl, 0);
                    for (int r = 1; r < d.m_listCtrl.GetItemCount(); ++r)
                        ListRowMouse::ClickRow(d.m_listCtrl, r, Qt::ControlModifier);
                    ClickDialogControl(d, IDC_SYSMON_DELETE);
                    Type(d, IDC_SYSMON_RETENTION, "720");
                    ClickDialogControl(d, IDOK);
                    seen.emptyList = IsUp(d) ? MessageLine(d) : CString("<closed>");
                    // Three rows: the first three choices at fifteen seconds.
                    QWidget* category = d.GetDlgItem(IDC_SYSMON_CATEGORY)->GetWidget();
                    category->setFocus();
                    QTest::keyClick(category, Qt::Key_Home);
                    for (int i = 0; i < 3; ++i)
                    {
                        Type(d, IDC_SYSMON_INTERVAL, "15");
                        ClickDialogControl(d, IDC_SYSMON_ADD);
                        category->setFocus();
                        QTest::keyClick(category, Qt::Key_Down);
                    }
                    seen.rows.push_back("--");
                    for (const CString& row : rows())
                        seen.rows.push_back(row);
                    ClickDialogControl(d, IDOK);
                    seen.closedByOK = !IsUp(d);
                });
            ClickDialogControl(config, IDC_CSCFG_SYSTEM_MONITOR);
            opened = *ran;
            ClickDialogControl(config, IDCANCEL);
        });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(opened) << "the system monitor button opened its dialog";
    EXPECT_EQ(seen.retention, "7");
    const std::vector<CString> expectedRows = {"*SYSLVL/60", "*POOL/60", "*DISK/60", "*JOBMI/60", "*JOBOS/60",
                                               "*CMNBASE/60", "QHTTP/60", "--", "*APPN/15", "*CMNBASE/15",
                                               "*DISK/15"};
    EXPECT_EQ(seen.rows, expectedRows);
    ASSERT_FALSE(seen.choices.empty());
    EXPECT_EQ(seen.choices.front(), "*APPN             APPN");
    EXPECT_EQ(seen.choices, CVantrelCSConfigSysMonDlg::CategoryChoices(750)) << "the demo host is 7.5";
    EXPECT_EQ(seen.duplicate, "The category *APPN already exists in the list and cannot be added twice.");
    EXPECT_EQ(seen.badInterval, "The interval duration must be given in seconds, as digits only.");
    EXPECT_EQ(seen.refusals, std::vector<CString>(3, "The retention value must be between 1 and 720 days."));
    EXPECT_EQ(seen.emptyList, "The number of data categories provided in the list must be between 1 and 10.");
    EXPECT_TRUE(seen.closedByOK);

    EXPECT_EQ(HostInt("SCAI0400", 8), 720);
    const CColSrvAttributes after = Attributes();
    EXPECT_EQ(after.m_vecCategories, (std::vector<CString>{"*APPN", "*CMNBASE", "*DISK"}));
    EXPECT_EQ(after.m_vecCategoryIntervals, (std::vector<int>{15, 15, 15}));
    // The host's section as the request laid it out: three entries of 14 bytes from 32 on.
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveColSrvAttributes_QZRUCLSP(Session(), "SCAI0400", &text, &raw));
    EXPECT_EQ(ReadBinary4Signed(raw, 12), 32);
    EXPECT_EQ(ReadBinary4Signed(raw, 16), 3);
    EXPECT_EQ(ReadBinary4Signed(raw, 20), 14);
    EXPECT_EQ(ReadFixedText(text, 32, 10) + ReadFixedText(text, 46, 10) + ReadFixedText(text, 60, 10),
              "*APPN*CMNBASE*DISK");
    EXPECT_EQ(ReadBinary4Signed(raw, 42) + ReadBinary4Signed(raw, 56) + ReadBinary4Signed(raw, 70), 45);
}

// What the host takes of a system monitor change and what it refuses, as it refuses it.
TEST_F(CSConfigUserPathTest, TheHostTakesOrRefusesASystemMonitorChangeAsTheCollectorDoes)
{
    using Category = CVantrelCSConfigSysMonDlg::Category;
    const std::vector<Category> eleven(11, Category{"*POOL", 60});
    const struct
    {
        const char* what;
        int retention;
        std::vector<Category> categories;
        bool taken;
    } cases[] = {
        {"a permanent retention", -1, {{"*POOL", 60}}, true},
        {"720 days", 720, {{"*POOL", 60}, {"*RDMA", 30}}, true},
        {"no day", 0, {{"*POOL", 60}}, false},
        {"721 days", 721, {{"*POOL", 60}}, false},
        {"no category", 7, {}, false},
        {"eleven categories", 7, eleven, false},
        {"an interval the collector lacks", 7, {{"*POOL", 45}}, false},
        {"a category of 7.2 only", 7, {{"*IOPBASE", 60}}, false},
        {"an unknown category", 7, {{"*NOSUCH", 60}}, false},
    };
    for (const auto& c : cases)
    {
        std::vector<BYTE> buffer = CVantrelCSConfigSysMonDlg::ChangeBuffer(Session(), c.retention, c.categories);
        if (c.categories.size() > 10)
            WriteBinary4(buffer.data() + 16, static_cast<int>(c.categories.size()));
        EXPECT_EQ(ChangeColSrvAttributes_QZRUCLSP(Session(), "SCAI0400", buffer.data(),
                                                  static_cast<int>(buffer.size())) != FALSE,
                  c.taken)
            << c.what;
        if (c.taken)
        {
            EXPECT_EQ(HostInt("SCAI0400", 8), c.retention) << c.what;
        }
    }
    EXPECT_EQ(Attributes().m_vecCategories, (std::vector<CString>{"*POOL", "*RDMA"})) << "the last change taken";
}

TEST(CSConfigSysMonChoices, TheCategoryChoicesFollowTheHostsRelease)
{
    const auto has = [](int release, const char* code)
    {
        for (const CString& choice : CVantrelCSConfigSysMonDlg::CategoryChoices(release))
            if (choice.Left(18).Trim() == code)
                return true;
        return false;
    };
    EXPECT_TRUE(has(720, "*IOPBASE"));
    EXPECT_FALSE(has(720, "*RDMA"));
    EXPECT_FALSE(has(750, "*IOPBASE"));
    EXPECT_TRUE(has(750, "*RDMA"));
    EXPECT_FALSE(has(740, "*RDMA"));
    EXPECT_EQ(CVantrelCSConfigSysMonDlg::CategoryChoices(750).size(), 26u);
    // The request without a session: its integers where the host reads them.
    const std::vector<BYTE> buffer =
        CVantrelCSConfigSysMonDlg::ChangeBuffer(nullptr, 30, {{"*POOL", 15}, {"*DISK", 30}, {"*SQL", 60}});
    ASSERT_EQ(buffer.size(), 200u);
    const int expected[][2] = {{0, 200}, {4, 0}, {8, 30}, {12, 32}, {16, 3}, {20, 14}, {24, 0}, {28, 0},
                               {42, 15}, {56, 30}, {70, 60}};
    for (const auto& [offset, value] : expected)
        EXPECT_EQ(ReadBinary4Signed(buffer.data(), offset), value) << offset;
}

// As shown from the root's menu, the explanation's wrapped lines fit its label, which ends
// above the status line, and every control lies inside the dialog.
TEST_F(CSConfigUserPathTest, TheDialogShowsItsWholeExplanationAndEveryControl)
{
    int needed = 0;
    int height = 0;
    int statusTop = 0;
    int explanationBottom = 0;
    std::vector<std::string> outside;
    OpenFromRoot(
        [&](CVantrelCSConfigDlg& dialog)
        {
            ASSERT_TRUE(PumpUntil([&] { return dialog.GetWidget()->isVisible(); }, 10000));
            auto* label = qobject_cast<QLabel*>(dialog.GetDlgItem(IDC_CSCFG_EXPLANATION)->GetWidget());
            ASSERT_NE(label, nullptr);
            ASSERT_TRUE(label->wordWrap());
            needed = label->heightForWidth(label->width());
            height = label->height();
            explanationBottom = label->geometry().bottom();
            statusTop = dialog.GetDlgItem(IDC_CSCFG_STATUS)->GetWidget()->geometry().top();
            const QRect inside = dialog.GetWidget()->rect();
            for (QWidget* child : dialog.GetWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child->isVisible() && !inside.contains(child->geometry()))
                    outside.push_back(child->objectName().toStdString() + " " +
                                      std::string(child->metaObject()->className()));
            ClickDialogControl(dialog, IDCANCEL);
        });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(needed, 0);
    EXPECT_GE(height, needed) << "the explanation's last line is cut off";
    EXPECT_LT(explanationBottom, statusTop) << "the explanation runs into the status line";
    EXPECT_TRUE(outside.empty()) << outside.front();
}
