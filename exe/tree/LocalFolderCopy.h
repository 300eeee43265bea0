#pragma once
// What the local folders of the tree (bookmarks, sessions) share when they copy their
// files elsewhere: the question for the target folder and the copy of named files.
#include "CString.h"

#include <QtCore/QStringList>

class CFolder;

struct LocalCopyPrompt
{
    const char* title;
    CString prompt;
    // The string preference that keeps the last target, and its default.
    const char* preference;
    const char* defaultTarget;
    int iconId;
    // The message of a blank target.
    const char* blankText;
};

// Asks for the target folder when none is given (owner: the folder's list view), keeps
// it in the preference and the caller's string; FALSE when cancelled or blank (shown).
// The target ends without separators and trailing blanks.
BOOL ResolveLocalCopyTarget(CFolder& folder, CString& target, const LocalCopyPrompt& prompt);
// Copies the named files of the source folder into the target (made when missing),
// replacing files there; the number copied. The source folder itself as target copies
// nothing, so that no source file is lost.
int CopyLocalFiles(const CString& source, const CString& target, const QStringList& names);
// The folder's path on the clipboard, for the folder's owner window.
void CopyLocationToClipboard(CFolder& folder, const CString& location);
