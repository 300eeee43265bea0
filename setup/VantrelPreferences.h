#pragma once
// The installer's preference store: named values under the workbench's registry keys,
// cached in memory under one process-wide lock that every operation takes with a timed
// try; a busy lock makes the operation give up with a log line. All members are static.
#include "CString.h"
#include "Registry.h"
#include "Win32Types.h"

#include <mutex>

class CBrush;
class CVantrelFont;
class CWnd;
struct CCopyOptions;

class CVantrelPreferences
{
public:
    static CString GetString(const CString& name, const CString& defaultValue, HKEY root = nullptr,
                             CString subkey = CString(), BOOL bypassCache = FALSE);
    static void SetString(const CString& name, const CString& value, BOOL write, HKEY root = nullptr,
                          CString subkey = CString());
    static DWORD GetDWORD(const CString& name, DWORD defaultValue, HKEY root = nullptr, CString subkey = CString(),
                          BOOL bypassCache = FALSE);
    static void SetDWORD(const CString& name, DWORD value, BOOL write, HKEY root = nullptr, CString subkey = CString());
    static int GetInt(const CString& name, int defaultValue, HKEY root = nullptr, CString subkey = CString());
    static void SetInt(const CString& name, int value, BOOL write, HKEY root = nullptr, CString subkey = CString());

    // The client-access package's values of one system in its active environment; with
    // skip nothing is read or written. "FTPPort" reads "0" where it is empty or "Default".
    static CString GetConnectionString(const CString& system, const CString& valueName, BOOL skip = FALSE);
    static DWORD GetConnectionDWORD(const CString& system, const CString& valueName, BOOL skip = FALSE);
    static void SetConnectionString(const CString& system, const CString& valueName, const CString& value,
                                    BOOL skip = FALSE);
    static void SetConnectionDWORD(const CString& system, const CString& valueName, DWORD value, BOOL skip = FALSE);
    static CString GetConnectionKeyPath(const CString& system);

    // The focused highlight while the list window exists and has the keyboard focus.
    static COLORREF GetHighlightColor(CWnd* listControl);
    // A solid brush of that colour.
    static CBrush* GetHighlightBrush(CWnd* listControl);

    // The user's font when OverrideFont is set, else the default font; the bold and
    // fixed-pitch fonts. Null until UpdateFonts made them.
    static CVantrelFont* GetFont();
    static CVantrelFont* GetBoldFont();
    static CVantrelFont* GetFixedFont();
    // Re-creates the four fonts for the screen's DPI when it differs from the default
    // font's; FALSE when the lock was not had.
    static BOOL UpdateFonts(int dpi);
    // Fills the record for a format's display name; FALSE for an empty name or a busy lock.
    static BOOL GetOutputFormat(CCopyOptions& options, const CString& formatName);
    // The Rich Text prologue of the user's font: font and colour table, size, bold, italic.
    static CString BuildRTFHeader();
    // TipMaxWidth5 per cent of the desktop's width, in pixels.
    static int GetTipMaxWidth();
    static CString GetLocalReportsDB();

    // Lower-cased "<root code>_<subkey>_<name>"; a null root, an empty subkey and an empty
    // name become HKEY_CURRENT_USER, the general-settings key and "Default" in the arguments.
    static CString MakeCacheKey(HKEY& root, CString& subkey, CString& name);
    static CString GeneralSettingsKey();
    // Empties both caches.
    static void ClearCaches();
    // The preference lock, re-entrant for its owner (tests hold it from another thread).
    static std::recursive_timed_mutex& Lock();
    // Takes the lock within the budget (100 ms steps); a miss is logged for the operation.
    static bool TakeLock(std::unique_lock<std::recursive_timed_mutex>& lock, int budgetMs, const char* operation,
                         int line);

    static constexpr COLORREF kColorHighlight = 0xFAE6D1;
    static constexpr COLORREF kColorHighlight2 = 0xD9D9D9;
    static constexpr COLORREF kColorHighlight3 = 0xC8C8F5;
    static constexpr COLORREF kColorTip2 = 0xFFEEE7;
    static constexpr COLORREF kColorRed = 0x2311E8;
    static constexpr COLORREF kColorBlue = 0xFF0000;
    static constexpr COLORREF kColorOrange = 0x00A5FF;
    static constexpr COLORREF kColorYellow = 0x00FFFF;
    static constexpr COLORREF kColorGreen = 0x008000;
};
