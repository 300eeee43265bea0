#pragma once
// The new Fenzor memory collection of a system: its name, library, intervals, pages and
// description; OK checks them, makes sure the library exists, asks before a collection of
// that name is overwritten and submits the server library's WCHMEM in batch.
#include "DialogRefusal.h"
#include "VantrelDlg.h"

class CFZCreateCollectionDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CFZCreateCollectionDlg)
public:
    static constexpr UINT kTemplate = 3291;
    static constexpr UINT kIcon = 4597;
    enum : int
    {
        IDC_FZ_INTRO = 1770,
        IDC_FZ_NAME = 2486,
        IDC_FZ_LIBRARY = 4182,
        IDC_FZ_DURATION = 4082,
        IDC_FZ_INTERVALS = 4196,
        IDC_FZ_PAGES = 4231,
        IDC_FZ_DESCRIPTION = 4075,
    };

    CFZCreateCollectionDlg(const CString& system, const CString& library, CWnd* parent);

    // What the analyst typed, cleaned as OK reads it.
    struct Request
    {
        CString name, library, duration, intervals, pages, description;
        // Name and library trimmed and upper-cased; the description without trailing blanks
        // and apostrophes.
        void Clean();
    };
    using Refusal = DialogRefusal;
    // The checks before the host is asked: description, name, library.
    static Refusal CheckNames(const Request& request);
    // The numbers' ranges, each read with its thousands commas removed.
    static Refusal CheckNumbers(const Request& request);
    // The SBMJOB of WCHMEM, the numbers as read.
    static CString SubmitCommand(const Request& request);
    static int ReadNumber(const CString& text);

    CString m_strName;
    CString m_strLibrary;
    CString m_strDuration = "30";
    CString m_strIntervals = "10";
    CString m_strPages = "10000";
    CString m_strDescription;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

class CFolder;
// The views' create-collection command: the dialog for the system, with the folder's library
// when the folder is a Fenzor library; nothing without a folder.
void CreateFenzorCollection(CFolder* folder, const CString& system, CWnd* parent);
