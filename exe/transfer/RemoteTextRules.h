#pragma once
// The remote text file viewer's rules without a window: what a read shows, when an edit is
// sent back and with which line ends, and the sheet's title, view information and bookmark.
#include "CString.h"

namespace RemoteTextRules
{
constexpr const char* kUnreadable = "File could not be read or contains no data.";
constexpr const char* kCut = "File could not be read entirely.";
constexpr const char* kLoaded = "File loaded successfully";
constexpr const char* kReplaceCaption = "Replace remote file?";
constexpr const char* kReplaceQuestion =
    "Changes have been made to the local copy of this file.  Do you wish to replace the remote file on the server?";

// The status of a read; loaded says whether the text may be edited and sent back (not when
// it is empty, cut by the reader or as long as a transfer read gives at most).
CString StatusText(const CString& text, bool cut, bool& loaded);
// Every CR LF pair as one LF.
CString WithLineFeeds(const CString& text);
// The edited text (LF ends) in the line ends of the file as it was read: CR LF when the file
// had them, else LF.
CString InFileLineEnds(const CString& edited, const CString& loaded);
// Whether the edit differs from the text read, whatever the control did to line ends.
bool IsChanged(const CString& edited, const CString& loaded);
// The directory with "/" at its end, followed by the name.
CString FullPath(const CString& directory, const CString& fileName);
CString Title(const CString& directory, const CString& fileName);
CString ViewInfoText(int componentType, const CString& system, const CString& directory, const CString& fileName,
                     int page);
// The link that reopens the sheet; "" when a value cannot go into a link (",", "[", "]" or
// "%" would end or change it).
CString BookmarkText(int componentType, const CString& system, const CString& directory, const CString& fileName,
                     bool nonHost, int page);
} // namespace RemoteTextRules
