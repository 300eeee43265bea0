#pragma once
// The program-wide store of named settings: read from the registry on first use,
// then served from a cache until the caches are cleared. Missing or unreadable values
// give the caller's default; failed writes are ignored. All members are static.
#include "CString.h"
#include "Registry.h"

#include <functional>
#include <map>
#include <vector>

class CWnd;
class CVantrelFont;
class CCopyOptions;
class CBrush;

class CVantrelPreferences
{
public:
    static CString GetString(const CString& name, const CString& defaultValue, HKEY root = nullptr,
                             CString path = CString(), BOOL forceRead = FALSE);
    static int GetInt(const CString& name, int defaultValue, HKEY root = nullptr, CString path = CString());
    static DWORD GetDWORD(const CString& name, DWORD defaultValue, HKEY root = nullptr, CString path = CString(),
                          BOOL forceRead = FALSE);
    static void SetString(const CString& name, const CString& value, BOOL write, HKEY root = nullptr,
                          CString path = CString());
    static void SetInt(const CString& name, int value, BOOL write, HKEY root = nullptr, CString path = CString());
    static void SetDWORD(const CString& name, DWORD value, BOOL write, HKEY root = nullptr, CString path = CString());
    // Changes whenever a read could answer differently: a value set, read anew with another
    // result, the caches cleared or other resources loaded. Callers that keep values they
    // read compare it to know when to read them again.
    static unsigned GetChangeCount();

    // Per-system settings: own selects the program's own connection key, otherwise the
    // client-access product's key of the system in the active environment. "FTPPort" reads
    // "0" where it is blank or "Default".
    static CString GetConnectionString(const CString& system, const CString& valueName, BOOL own);
    static DWORD GetConnectionDWORD(const CString& system, const CString& valueName, BOOL own);
    static void SetConnectionString(const CString& system, const CString& valueName, const CString& value, BOOL own);
    static void SetConnectionDWORD(const CString& system, const CString& valueName, DWORD value, BOOL own);
    static int GetConnectionFTPMethod(const CString& system, BOOL own);
    static void SetConnectionFTPMethod(const CString& system, int method, BOOL own);
    static CString GetActiveEnvironmentName();
    static CString GetConnectionKeyPath(const CString& system, BOOL own);
    // The program's own connections whose "Type" equals the type exactly, their names
    // capitalised for showing or as their keys spell them.
    static void ListConnectionsOfType(const CString& type, std::vector<CString>& names, bool capitalize = true);

    // The export file dialog with its remembered type and name; "" when cancelled.
    static CString ChooseExportFile(BOOL selection, CWnd* parent);
    // The dialog's filter ("name|*.csv|name|*.tsv|name|*.html|", remembered type first)
    // and default extension for a remembered type.
    static CString BuildExportFilter(const CString& rememberedType, CString& defaultExtension);
    static CString GetLocalReportsDB();
    static int GetTipMaxWidth();
    // The name of the default time grouping of job-wait reports ("VKTimeRangeGroupBy").
    static CString GetDefaultTimeRangeGrouping();

    // Empties both caches; when the main window closes it also drops the program
    // fonts through the hook their owner registers.
    static void Cleanup();
    // Writes the cached entries of roots other than HKCU and HKLM to HKCU.
    static void WriteBackAtExit();
    // Lower-cased "<root code>_<path>_<name>"; a null root and an empty path are
    // replaced in the arguments by HKCU and the general-settings path.
    static CString MakeCacheKey(HKEY& root, CString& path, const CString& name);
    static CString GeneralSettingsPath();
    static CString ProductKeyPath();

    // A save-file dialog: title, button text, filter, default extension, proposed name,
    // parent; returns the chosen path or "". Tests install their own.
    using SaveFileDialog =
        std::function<CString(const CString& title, const CString& button, const CString& filter,
                              const CString& defaultExtension, const CString& proposedName, CWnd* parent)>;
    static void SetSaveFileDialog(SaveFileDialog dialog);
    static void SetFontCleanup(std::function<void()> cleanup);

    // The program's fonts, colours and copy markup.
    static CVantrelFont* GetFont();
    static CVantrelFont* GetBoldFont();
    static CVantrelFont* GetFixedFont();
    static BOOL UpdateFonts(int dpi);
    // The font dialog on the program font (any face); at OK the font is saved and the
    // bold font follows it. TRUE when the user confirmed.
    static BOOL ChooseFont(CWnd* owner);
    // The font dialog on the fixed-pitch font, fixed-pitch faces only.
    static BOOL ChooseFixedFont(CWnd* parent);
    // The wheel's speed factor: 1 while its automatic setting ("MouseWheelAuto",
    // "MouseWheelAutoH") is on, else "MouseWheel" or "MouseWheelHorz".
    static int GetMouseWheelSpeed(BOOL horizontal);
    static void LoadColors();
    static void ResetColors();
    static void SaveChanges();
    // The stronger selection colour while the list window has the keyboard focus.
    static COLORREF GetHighlightColor(HWND listWindow);
    static CBrush* GetHighlightBrush(HWND listWindow);
    // FALSE for an empty display name; TRUE otherwise, also when no format matched.
    static BOOL GetOutputFormat(CCopyOptions& options, const CString& displayName);
    static BOOL GetCSVOutputFormat(CCopyOptions& options);
    static BOOL GetHTMLOutputFormat(CCopyOptions& options);
    static BOOL GetTextOutputFormat(CCopyOptions& options);
    static CString GetRTFHeader();

    static bool m_bFrozen;
};
