#pragma once
// The library filter pane's rules apart from its window: the filter values, the component
// list, the history file's content, the checks before a search, the pane's own bookmark
// and the filling of a picked bookmark's placeholders.
#include "CString.h"

#include <vector>

struct CLibFilterState
{
    CString m_strSystemName;
    CString m_strComponent;
    CString m_strLib;
    CString m_strColn;
    CString m_strDesc;
    CString m_strOwner;
    CString m_strLPAR;
    bool m_bFolderType5 = false;
    bool m_bFolderType66 = false;
    bool m_bFolderType213 = false;
    bool m_bFolderType2 = false;
    bool m_bPlanCacheType4 = false;
    int m_iOldData = 1;
    int m_iVerify = 1;
    int m_iTargetId = 0;
    CString m_strFolderType = "0";
    CString m_strView = "0";
    CString m_strFolder;
    int m_iGraphId = 0;
    int m_iSrefNo = 0;
    CString m_strSqryCat;
    CString m_strSqryCatSub;
    CString m_strBookmarkFile;
    CString m_strWindow;
    CString m_strBookmarkDesc;
    CString m_strURL;
    CString m_strURLTitle;
};

namespace LibFilterRules
{
inline constexpr const char* kAll = "*ALL";
inline constexpr const char* kDefaultComponent = "Vorsker (VK)";

// The maker's internal requests host: the system name begins with the host name setting
// "RequestsHostName" or equals the address setting "RequestsHostAddress" (neither is set
// by default).
bool IsInternalRequestsHost(const CString& system);
// The component box's entries, "display name (code)", in order; the requests entry only
// for the internal requests host.
std::vector<CString> ComponentEntries(bool requestsHost);
// The code in a "name (code)" caption or of a display name.
CString CodeOf(const CString& caption);
// The entry a name takes in the box: " (code)" appended when it has no "(".
CString EntryOf(const CString& name);

// Groups of the pane: VK, CS, QX, GV; KB, RQ; SH, BM, RS.
bool IsCollectionCode(const CString& code);
bool IsDocumentCode(const CString& code);
bool IsLocalCode(const CString& code);
bool UsesLibraries(const CString& code);
// VK, CS, QX, GV and PC share their library filter text when the component changes.
bool SharesLibraryFilter(const CString& code);

// The libraries box's entries after "*ALL" from a history file's text (an empty text
// reads as "1*ALL"), trimmed and, unless the code is RQ or KB, upper-cased; "*ALL" left
// out. selectFirst: the file's first entry is a filter of its own, which the box selects.
std::vector<CString> HistoryEntries(const CString& fileText, const CString& code, bool& selectFirst);
// The history file for the current filter and the box's entries (at most 22 of them).
CString HistoryText(const CString& current, const std::vector<CString>& boxEntries);

// The values trimmed, upper-cased as the code wants and "*ALL" where empty; for library
// components the first refusal's text and the control it names (0 and "" when they pass).
struct Refusal
{
    CString strText;
    int nControl = 0;
};
Refusal CheckValues(CLibFilterState& state, const CString& code);

// The pane's bookmark text and its description; status entries are those of the status
// box (document components).
CString Bookmark(const CLibFilterState& state, const std::vector<CString>& statusEntries, CString& description);
// A picked bookmark's link: "sys=@" for the pane's system, "lib=@,col=@" for its specific
// library and collection filters.
CString FillPlaceholders(CString link, const CString& system, const CString& library, const CString& collection);
} // namespace LibFilterRules
