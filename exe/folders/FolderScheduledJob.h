#pragma once
// One job schedule entry of the product: its job name, entry number and the command it
// runs (for a wrapper entry the stored command behind it).
#include "Folder.h"

class CMenu;

class CFolderScheduledJob : public CFolder
{
    DECLARE_DYNAMIC(CFolderScheduledJob)
public:
    static constexpr int kFolderType = 23;

    CFolderScheduledJob(CFolder* parent, CString job, CString entryNumber, CString command);
    ~CFolderScheduledJob() override;

    // The list's "Scheduled date/time" of an entry: a date and time, "Monthly on day ...",
    // a day name or "Daily" with the time, or the date as the host gave it.
    static CString ScheduleText(const CString& date, const CString& days, const CString& time,
                                const CString& frequency);
    // The date of the next submission, or the text as given when it is no CYYMMDD date.
    static CString NextSubmitText(const CString& next, const CString& time);
    // "Vorsker monitor" and the like, by the entry's job name.
    static CString KindOfEntry(const CString& job);
    static CString StatusText(const CString& status);

    void BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand) override;
    // The loaded, enabled context menu for that many selected entries; the first
    // selected entry's status decides "Release". Its first submenu, or null.
    CMenu* PrepareEntryMenu(CMenu& menu, IVantrelWindow* asker, UINT defaultCommand, int selected,
                            const CString& firstStatus);
    int Delete() override;
    bool CanDelete() override { return true; }
    UINT GetMenuId() override;
    BOOL BuildList() override { return TRUE; }

    CString m_strJob;
    CString m_strEntryNumber;
    CString m_strCommand;
};
