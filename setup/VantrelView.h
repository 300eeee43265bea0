#pragma once
// The part every installer window that shows work embeds: the windows that belong
// together (kept with their handles and re-found before each use), the busy flag, and the
// handlers of the posted message box (32892), the progress mark (32893), the message-bar
// text (32897) and "Copy Screen" (38127) that the embedding window forwards.
#include "CString.h"
#include "Win32Types.h"

#include <list>

class CWnd;
class IInstallMainWindow;

constexpr UINT WM_INSTALLER_PROGRESS = 32893;
constexpr UINT ID_INSTALLER_COPY_SCREEN = 38127;

// The owner-data list inside a related list control, as far as the view drives it.
class IInstallerOwnerDataList
{
public:
    virtual ~IInstallerOwnerDataList() = default;
    virtual void SetWorking(BOOL working) = 0;
    virtual void RedrawList() = 0;
};

class CVantrelView
{
public:
    CVantrelView();
    virtual ~CVantrelView();
    CVantrelView(const CVantrelView&) = delete;
    CVantrelView& operator=(const CVantrelView&) = delete;

    virtual BOOL IsValid();
    virtual BOOL IsBusy();
    virtual BOOL IsBusyNow();
    virtual BOOL SetBusy(BOOL busy, BOOL unused = FALSE);
    virtual CString GetViewName();
    virtual CWnd* GetWindowUnderCursor();

    LRESULT OnPostedMsgBox(WPARAM wParam, LPARAM lParam);
    LRESULT OnProgress(WPARAM wParam, LPARAM lParam);
    LRESULT OnMessageBarText(WPARAM wParam, LPARAM lParam);
    // The window's client area to the clipboard (or a file); the owner when no window is given.
    BOOL OnCopyScreen(HWND window, BOOL toFile, const CString& path);

    // Called once the embedding window exists: the owner pair and one of the dialog and
    // sheet pairs; FALSE for a window of no known kind.
    BOOL OnCreateHelper(CWnd* window);
    static IInstallMainWindow* GetAppWnd();
    // The main window the first OnCreateHelper found, while its handle lasts.
    static HWND GetRememberedMainWindow();

    void SetDialogPointer(CWnd* dialog);
    void SetSheetPointer(CWnd* sheet);
    void SetWizardSheetPointer(CWnd* sheet);
    void SetRelatedList(CWnd* control, IInstallerOwnerDataList* list);
    // The wizard sheet while it can be re-found and is not busy.
    CWnd* GetWizardSheet(BOOL allowOtherThread);
    // The wizard sheet while it can be re-found, busy or not.
    CWnd* GetWizardSheetWindow(BOOL allowOtherThread = FALSE) const { return Refind(m_wizardSheet, allowOtherThread); }
    IInstallerOwnerDataList* GetRelatedList(BOOL allowOtherThread);
    CWnd* GetOwnerWindow(BOOL allowOtherThread = FALSE) const;
    CWnd* GetDialog(BOOL allowOtherThread = FALSE) const;
    CWnd* GetPropertySheet(BOOL allowOtherThread = FALSE) const;

    // Dialogs 17 to 20, property pages 9 to 12, wizard pages 13 to 16; not acted on here.
    int m_iViewKind = 22;

private:
    struct Pair
    {
        CWnd* window = nullptr;
        HWND handle = nullptr;
    };
    static void Remember(Pair& pair, CWnd* window);
    static CWnd* Refind(const Pair& pair, BOOL allowOtherThread);

    CString m_strName;
    BYTE m_bBusy = FALSE;
    Pair m_owner;
    Pair m_dialog;
    Pair m_sheet;
    Pair m_wizardSheet;
    Pair m_relatedList;
    IInstallerOwnerDataList* m_pRelatedOwnerData = nullptr;
    Pair m_innerList;
    // The find state and the further texts; no installer operation changes them.
    [[maybe_unused]] int m_iFindPosition = -1;
    [[maybe_unused]] int m_iFindField1 = 0;
    [[maybe_unused]] int m_iFindField2 = 0;
    [[maybe_unused]] BOOL m_bFindFlag = FALSE;
    [[maybe_unused]] int m_iFindIndex1 = -1;
    [[maybe_unused]] int m_iFindIndex2 = -1;
    [[maybe_unused]] int m_iFindIndex3 = -1;
    CString m_strLastFind;
    std::list<int> m_foundPositions;
    CString m_strText1;
    CString m_strViewName;
    CString m_strText3;
    CString m_strText4;
    CString m_strText5;
};
