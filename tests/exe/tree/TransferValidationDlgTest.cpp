// The transfer validation dialog: its error lines in red, read back from the control, and
// its end by OK or Cancel, on the offscreen platform.
#include "ModalDialogRun.h"
#include "ResourceLibraryEnvironment.h"
#include "VantrelTransferValidationDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Ranges = std::vector<std::pair<int, int>>;

// The red stretches of the details, in the control's positions (a line break counts two),
// line breaks themselves left out.
Ranges RedRanges(CVantrelTransferValidationDlg& dialog)
{
    CVantrelRichEditCtrl& details = dialog.GetRichEditCtrl();
    CString text;
    details.GetWindowText(text);
    Ranges ranges;
    for (int at = 0; at < text.GetLength(); ++at)
    {
        if (text[at] == '\r' || text[at] == '\n')
            continue;
        details.SetSel(at, at + 1);
        CHARFORMAT format;
        details.GetSelectionCharFormat(format);
        const bool red = (format.dwMask & CFM_COLOR) && !(format.dwEffects & CFE_AUTOCOLOR) &&
                         format.crTextColor == RGB(255, 0, 0);
        if (!red)
            continue;
        if (!ranges.empty() && ranges.back().second == at)
            ranges.back().second = at + 1;
        else
            ranges.emplace_back(at, at + 1);
    }
    return ranges;
}

struct ColourCase
{
    const char* name;
    const char* details;
    Ranges red;
};

const char* const kHeading = "Please READ the following confirmations and warnings (if present) before continuing "
                             "this transfer.";
} // namespace

TEST(TransferValidationDlg, EachErrorIsRedToTheEndOfItsLineAndNothingElseIs)
{
    const std::string failed = "ERROR: FTP validation to the target system has failed with the following messages "
                               "returned:\r\n";
    const int failedLength = static_cast<int>(failed.size()) - 2;
    const std::vector<ColourCase> cases{
        {"no error at all", "WARNING: On system B the disk space used on ASP 1 is 91.000%.  \r\n\r\n", {}},
        {"the validation failure, host messages below stay",
         "QZKMGUI/FTPFILE PWD(<password>)\r\nERROR: FTP validation to the target system has failed with the "
         "following messages returned:\r\nCPF9897 Host refused the file.\r\n",
         {{33, 33 + failedLength}}},
        {"lower case inside a word, the line's start kept", "226 transfer_error happened\r\nnext\r\n", {{13, 27}}},
        {"two on one line: red from the first, on at the line break", "Error one ERROR two\r\nplain\r\nxerror\r\n",
         {{0, 19}, {29, 34}}},
        {"no line break behind the last match: red to the end", "ok\r\nfinal Error here", {{10, 20}}},
    };
    for (const ColourCase& c : cases)
    {
        CVantrelTransferValidationDlg dialog(kHeading, c.details, nullptr);
        Ranges red;
        CString heading;
        CString details;
        RunModalWithStep<CVantrelTransferValidationDlg>(dialog,
                                                        [&](CVantrelTransferValidationDlg& shown)
                                                        {
                                                            red = RedRanges(shown);
                                                            shown.GetDlgItem(3635)->GetWindowText(heading);
                                                            shown.GetRichEditCtrl().GetWindowText(details);
                                                        });
        EXPECT_EQ(red, c.red) << c.name;
        EXPECT_EQ(heading, kHeading) << c.name;
        EXPECT_EQ(details, c.details) << c.name << ": the colouring changes no text";
    }
}

TEST(TransferValidationDlg, OnlyOKLetsTheTransferGoOn)
{
    for (const UINT button : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)})
    {
        CVantrelTransferValidationDlg dialog(kHeading, "ERROR: x\r\n", nullptr);
        CString title;
        const INT_PTR result = RunModalWithStep<CVantrelTransferValidationDlg>(
            dialog,
            [&](CVantrelTransferValidationDlg& shown)
            {
                shown.GetWindowText(title);
                ClickDialogControl(shown, button);
            });
        EXPECT_EQ(result, static_cast<INT_PTR>(button));
        EXPECT_EQ(title, "Transfer Warnings") << "no system name is added to the title";
    }
}
