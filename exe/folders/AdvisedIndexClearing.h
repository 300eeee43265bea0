#pragma once
// The clearing of the host's advised indexes (QSYS2/SYSIXADV) from a menu: all of them
// after a question, or one library's as typed in the library dialog. Removing all loses
// the advisor's history, so an empty library typed in the dialog asks the same question.
class CWnd;
class IIndexAdvisorFolder;

void ClearAllAdvisedIndexesAsked(CWnd* owner, IIndexAdvisorFolder& folder);
// The handler's name is the one the log line of the dialog names.
void ClearLibraryAdvisedIndexesAsked(CWnd* owner, IIndexAdvisorFolder& folder, const char* handler);
