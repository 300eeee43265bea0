#pragma once
// The collection wizard's test fixture: the wizard hosted in the main window, a page once
// it shows, and a wizard left open closed after each test.
#include "PexDfnWizSteps.h"
#include "PexSessionInfo.h"
#include "PexWizCollectionIds.h"
#include "PexWizCollectionOptions.h"
#include "PexWizCollectionSheet.h"
#include "PexWizCollectionWelcome.h"

#include <QtWidgets/QComboBox>

class PexWizCollectionTest : public PexDfnWizSelectionTest
{
protected:
    // The main window's component window; the start's authority check then passes on the
    // collector's function usage (the window's opening registers the product's functions
    // afresh, so the grant comes after it).
    void LaunchComponentWindow()
    {
        PexDfnWizSelectionTest::LaunchComponentWindow();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_TRACE allowed"), "ok");
        // The main window's questions of the start's checks (the product's subsystem started).
        m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    }
    CPexWizCollectionSheet* HostedCollectionWizard() { return HostedWizardOf<CPexWizCollectionSheet>(*m_window); }
    template <typename Page> Page* Shown(CPexWizCollectionSheet& sheet) { return ShowingPage<Page>(sheet); }
    // The host runs a PEX session of the name, with the definition when one is given.
    bool SessionRunning(const CString& name, const CString& definition = CString())
    {
        for (const CPexSessionInfo& session : RetrievePexInformation_QYPERPEX(kSystem, nullptr, "PEXI0200", "*ALL"))
            if (CString(session.m_strSessionId).TrimRight() == name &&
                (definition.IsEmpty() || CString(session.m_strDefinitionName).TrimRight() == definition))
                return true;
        return false;
    }
    // The wizard a user opens from the Pexlab library's menu in the Gavrex tree of the real
    // main window, on its welcome page; null after a failure.
    CPexWizCollectionSheet* OpenFromLibraryMenu()
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return nullptr;
        OpenPexlabMenu();
        if (HasFatalFailure())
            return nullptr;
        CPexWizCollectionSheet* sheet = nullptr;
        if (!PumpUntil([&] { return (sheet = HostedCollectionWizard()) != nullptr; }, 90000))
        {
            ADD_FAILURE() << "the wizard opens; " << Logged().right(3000).toStdString();
            return nullptr;
        }
        if (!Shown<CPexWizCollectionWelcome>(*sheet))
            ADD_FAILURE() << "the welcome page shows";
        return sheet;
    }
    // Start collection chosen from the Pexlab library's menu by a right click.
    void OpenPexlabMenu()
    {
        Open({"Gavrex"});
        Open({"Gavrex", "Libraries"});
        const auto shown = [&] { return Find({"Gavrex", "Libraries", "Pexlab"}) != nullptr; };
        ASSERT_TRUE(PumpUntil(shown, 30000)) << "the Pexlab library shows";
        Open({"Gavrex", "Libraries", "Pexlab"}, false);
        ChooseFromPopupWhenShown(ID_PEX_START_COLLECTION);
        RightClickTreeItem({"Gavrex", "Libraries", "Pexlab"});
    }
    // From the welcome page straight to the options, where a supplied type is picked by keys
    // and the collection named; Next pressed. False when the options page did not show.
    bool ChooseSuppliedType(CPexWizCollectionSheet& sheet, const char* type, const char* name)
    {
        auto* welcome = Shown<CPexWizCollectionWelcome>(sheet);
        if (!welcome)
            return false;
        Click(welcome->GetDlgItem(PexWizCollectionIds::kModeOptions));
        Click(sheet.GetButton(ID_WIZNEXT));
        CPexWizCollectionOptions* options = Shown<CPexWizCollectionOptions>(sheet);
        if (!options)
            return false;
        Click(options->GetDlgItem(PexWizCollectionIds::kShipped));
        auto* definitions =
            qobject_cast<QComboBox*>(options->GetDlgItem(PexWizCollectionIds::kDefinition)->GetWidget());
        if (!definitions)
            return false;
        definitions->setFocus();
        QTest::keyClick(definitions, Qt::Key_Home);
        QTest::keyClicks(definitions, type);
        EXPECT_EQ(definitions->currentText(), QString(type));
        Type(options->GetDlgItem(PexWizCollectionIds::kName), name);
        Click(sheet.GetButton(ID_WIZNEXT));
        return true;
    }
    void TearDown() override
    {
        while (CPexWizCollectionSheet* sheet = HostedCollectionWizard())
        {
            sheet->GetParentFrame()->SendMessage(WM_CLOSE);
            if (!PumpUntil([&] { return HostedCollectionWizard() != sheet; }, 60000))
                break;
        }
        PexDfnWizSelectionTest::TearDown();
        EXPECT_EQ(Control("usage TESTUSER QKVD_SERVICE_TRACE denied"), "ok");
    }
};
