// The trace wizards on a host older than the demo's, signed on beside it, by real clicks and
// keys: a 7.1 host limits the sampling intervals of the definition wizard's trace and
// profile options and of the collection wizard's options page to 200 ms and offers the
// statistics counters 5 to 8; a 6.1 host offers only the template's four counters.
#include "CComboBox.h"
#include "PexDfnWizEventSelection.h"
#include "PexWizCollectionEvents.h"
#include "PexWizCollectionSteps.h"
#include "SecondHost.h"
#include "VantrelRPCMgr.h"

namespace
{
template <int Release> class PexWizOldHostSuite : public WithOldHost<PexWizCollectionTest, Release>
{
protected:
    using Base = WithOldHost<PexWizCollectionTest, Release>;
    static constexpr const char* kOld = Base::kOldSystem;
    void SetUp() override
    {
        Base::SetUp();
        if (this->HasFatalFailure())
            return;
        // The administrator's grant the authority check of a new definition asks for.
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kOld, this->m_window->GetSafeHwnd(), error, 0);
        ASSERT_NE(session, nullptr) << error.GetString();
        ASSERT_EQ(session->RunCommand(kOld, "QSYS/GRTOBJAUT OBJ(QUSRSYS/QAPEXDFN) OBJTYPE(*FILE) USER(TESTUSER) "
                                            "AUT(*ALL)"),
                  0);
    }
    // Next on the page; the page's message line afterwards.
    CString NextSays(CPexDfnWizSheet& sheet, CWnd& page)
    {
        this->Click(sheet.GetButton(ID_WIZNEXT));
        return this->MessageLine(page);
    }
    // The type chosen on the type page of the definition wizard and Next; the page it leads to.
    template <typename Page> Page* ToOptions(CPexDfnWizSheet& sheet, int typeButton)
    {
        auto* type = this->template Showing<CPexDfnWizType>(sheet);
        EXPECT_NE(type, nullptr);
        if (!type)
            return nullptr;
        this->Click(type->GetDlgItem(typeButton));
        this->Click(sheet.GetButton(ID_WIZNEXT));
        return this->template Showing<Page>(sheet);
    }
    // The definition wizard on the old host: the trace and profile intervals' limit is 200 ms,
    // and the statistics event page offers that many counters.
    void CheckDefinitionWizard(size_t counters)
    {
        CPexDfnWizSheet* sheet = CPexDfnWizSheet::Open(nullptr, nullptr, kOld, CString());
        ASSERT_NE(sheet, nullptr);
        ASSERT_NE(this->template Showing<CPexDfnWizWelcome>(*sheet), nullptr);
        CPexDfnData* data = sheet->GetDefinitionData();
        EXPECT_EQ(data->m_strHostVRM, CString::Formatted("%d", Release)) << "the host's own release";
        this->Click(sheet->GetButton(ID_WIZNEXT));

        auto* trace = ToOptions<CPexDfnWizTraceOptions>(*sheet, PexDfnWizIds::kTypeTrace);
        ASSERT_NE(trace, nullptr);
        this->Type(trace->GetDlgItem(PexDfnWizIds::kName), "OLDTRC");
        auto* callReturn = dynamic_cast<CButton*>(trace->GetDlgItem(PexDfnWizIds::kTrcCallRtn));
        ASSERT_NE(callReturn, nullptr);
        if (callReturn->GetCheck() != BST_CHECKED)
            this->Click(callReturn);
        this->Type(trace->GetDlgItem(PexDfnWizIds::kTraceInterval), "200.01");
        EXPECT_EQ(NextSays(*sheet, *trace),
                  "Provide a valid CPU interval sample.  .1 - 200 ms.  <= 200 ms is highly recommended.");
        this->Type(trace->GetDlgItem(PexDfnWizIds::kTraceInterval), "200");
        this->Click(sheet->GetButton(ID_WIZNEXT));
        ASSERT_NE(this->template Showing<CPexDfnWizJobTaskOptions>(*sheet), nullptr)
            << this->MessageLine(*trace).GetString();
        this->Click(sheet->GetButton(ID_WIZBACK));
        this->Click(sheet->GetButton(ID_WIZBACK));

        auto* profile = ToOptions<CPexDfnWizProfileOptions>(*sheet, PexDfnWizIds::kTypeProfile);
        ASSERT_NE(profile, nullptr);
        CString range;
        profile->GetDlgItemText(PexDfnWizIds::kProfileRange, range);
        EXPECT_EQ(range, "0.1 - 200.0 ms");
        this->Type(profile->GetDlgItem(PexDfnWizIds::kName), "OLDPRF");
        this->Type(profile->GetDlgItem(PexDfnWizIds::kProfileInterval), "200.5");
        EXPECT_EQ(NextSays(*sheet, *profile),
                  "Provide a valid CPU interval sample.  This must be at .1 - 200 milliseconds.");
        this->Click(sheet->GetButton(ID_WIZBACK));

        auto* stats = ToOptions<CPexDfnWizStatsOptions>(*sheet, PexDfnWizIds::kTypeStats);
        ASSERT_NE(stats, nullptr);
        this->Type(stats->GetDlgItem(PexDfnWizIds::kName), "OLDSTS");
        this->Click(stats->GetDlgItem(PexDfnWizIds::kStatsSpecificEvents));
        this->Click(sheet->GetButton(ID_WIZNEXT));
        auto* events = this->template Showing<CPexDfnWizEventSelection>(*sheet);
        ASSERT_NE(events, nullptr) << this->MessageLine(*stats).GetString();
        auto* box = dynamic_cast<CComboBox*>(events->GetDlgItem(1192));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(static_cast<size_t>(box->GetCount()), counters);
    }
};

using PexWiz71HostTest = PexWizOldHostSuite<710>;
using PexWiz61HostTest = PexWizOldHostSuite<610>;
} // namespace

TEST_F(PexWiz71HostTest, TheDefinitionWizardLimitsItsIntervalsAndOffersEightCounters)
{
    CheckDefinitionWizard(8);
}

TEST_F(PexWiz61HostTest, TheDefinitionWizardLimitsItsIntervalsAndOffersTheTemplatesFourCounters)
{
    CheckDefinitionWizard(4);
}

// The options page on the 7.1 host: the range text and the check of Next take its limit of
// 200 ms for every definition; 200 passes on to the events page.
TEST_F(PexWiz71HostTest, TheCollectionOptionsLimitTheIntervalTo200Milliseconds)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(CPexWizCollectionSheet::Open(nullptr, kOld, "PEXLAB", CString()));
    CPexWizCollectionSheet* sheet = HostedCollectionWizard();
    ASSERT_NE(sheet, nullptr);
    auto* welcome = Shown<CPexWizCollectionWelcome>(*sheet);
    ASSERT_NE(welcome, nullptr);
    Click(welcome->GetDlgItem(PexWizCollectionIds::kModeOptions));
    Click(sheet->GetButton(ID_WIZNEXT));
    CPexWizCollectionOptions* options = Shown<CPexWizCollectionOptions>(*sheet);
    ASSERT_NE(options, nullptr);
    Click(options->GetDlgItem(PexWizCollectionIds::kShipped));
    CString range;
    options->GetDlgItemText(PexWizCollectionIds::kIntervalRange, range);
    EXPECT_EQ(range, "0.1 - 200.0 ms");
    Type(options->GetDlgItem(PexWizCollectionIds::kName), "OLDCOL");
    for (const char* interval : {"300", "200.01"})
    {
        SCOPED_TRACE(interval);
        Type(options->GetDlgItem(PexWizCollectionIds::kInterval), interval);
        Click(sheet->GetButton(ID_WIZNEXT));
        EXPECT_EQ(sheet->GetActivePage(), options);
        EXPECT_EQ(MessageLine(*options), "The CPU interval sample must be between .1 and 200 milliseconds.  Note: <= "
                                         "200 ms is highly recommended.");
    }
    Type(options->GetDlgItem(PexWizCollectionIds::kInterval), "200");
    Click(sheet->GetButton(ID_WIZNEXT));
    EXPECT_NE(Shown<CPexWizCollectionEvents>(*sheet), nullptr) << MessageLine(*options).GetString();
}
