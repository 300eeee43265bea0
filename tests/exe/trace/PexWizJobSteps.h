#pragma once
// The job selection pages' test steps, over either wizard's fixture: the active-job list
// double, the add-jobs dialog once it shows, its filters typed and its questions answered.
#include "ActiveJobListDouble.h"
#include "PumpUntil.h"
#include "PexWizAddJobsDlg.h"
#include "PexWizJobIds.h"
#include "VantrelPreferences.h"

#include <memory>

template <typename Fixture> class PexWizJobSteps : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        m_double = ActiveJobListDouble::Install(*Fixture::s_host);
        // The filters a fill stores start from their defaults.
        CVantrelPreferences::SetString("ActiveJobsJobName", "QZ*", TRUE);
        for (const char* name : {"ActiveJobsJobUser", "ActiveJobsJobNumber", "ActiveJobsCurrentUser"})
            CVantrelPreferences::SetString(name, "", TRUE);
    }
    void TearDown() override
    {
        Fixture::TearDown();
        ActiveJobListDouble::Remove();
    }
    // Clicks the button of the dialog's inline question once it shows; the question's text.
    static CString AnswerDialog(CPexWizAddJobsDlg& dialog, int button, const std::function<void()>& ask)
    {
        CString question;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             CWnd* answer = dialog.GetDlgItem(button);
                             if (!answer || !answer->IsWindowVisible())
                                 return;
                             timer.stop();
                             question = Fixture::DialogLine(dialog);
                             QTest::mouseClick(answer->GetWidget(), Qt::LeftButton);
                         });
        timer.start();
        ask();
        return question;
    }
    static std::vector<CString> Row(CListCtrl& list, int row, int columns = 5)
    {
        std::vector<CString> texts;
        for (int column = 0; column < columns; ++column)
            texts.push_back(list.GetItemText(row, column));
        return texts;
    }
    // The page's add-jobs dialog once it shows with its live list.
    template <typename Page> CPexWizAddJobsDlg* ShownDialog(Page& page)
    {
        CPexWizAddJobsDlg* dialog = nullptr;
        PumpUntil(
            [&]
            {
                dialog = page.GetAddJobsDlg();
                return dialog && dialog->GetSafeHwnd() && dialog->IsWindowVisible() && dialog->GetLiveList();
            },
            30000);
        return dialog;
    }
    // Types the five filters into the dialog and clicks the button.
    static void Filter(CPexWizAddJobsDlg& dialog, const std::vector<QString>& fields, int button)
    {
        const int ids[] = {PexWizJobIds::kJobName, PexWizJobIds::kJobUser, PexWizJobIds::kJobNumber,
                           PexWizJobIds::kCurrentUser, PexWizJobIds::kSubsystem};
        for (size_t i = 0; i < 5; ++i)
            Fixture::Type(dialog.GetDlgItem(ids[i]), i < fields.size() ? fields[i] : QString());
        Fixture::Click(dialog.GetDlgItem(button));
    }
    // Refreshes the live list and waits for its rows.
    int RefreshLive(CPexWizAddJobsDlg& dialog)
    {
        const int before = m_double->fills;
        Fixture::Click(dialog.GetDlgItem(PexWizJobIds::kRefresh));
        PumpUntil([&] { return m_double->fills > before && !dialog.IsBusy(); }, 30000);
        return dialog.GetLiveList()->GetItemCount();
    }

    std::shared_ptr<ActiveJobListDouble> m_double;
};
