// The help documents that the installation places beside the program, opened through
// the desktop's opener; a missing one shows the opener's own message.
#include "VantrelAppWnd.h"

#include "DocumentOpener.h"
#include "Workstation.h"

#include <QtCore/QUrl>

namespace
{
CString HelpDocumentLink(const char* name)
{
    return CString(QUrl::fromLocalFile((GetExeDir() + "/" + name).Q()).toString());
}
} // namespace

void CVantrelAppWnd::OpenFAQ()
{
    OpenURLOrFile(this, HelpDocumentLink("VantrelFAQs.PDF"));
}

void CVantrelAppWnd::OpenUpdatesSummary()
{
    OpenURLOrFile(this, HelpDocumentLink("VantrelUpdatesSummary.PDF"));
}
