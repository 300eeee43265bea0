#include "LiveWork.h"

#include "ActiveJobSheet.h"
#include "AppPropertiesSheet.h"
#include "VantrelTABLESPane.h"
#include "VantrelWRKACTJOBPane.h"
#include "VantrelWRKLNKPane.h"
#include "VantrelWRKOBJ2Pane.h"
#include "VantrelWRKOBJLCKPane.h"
#include "VantrelWRKOUTQPane.h"
#include "VantrelWRKSPLFPane.h"
#include "VantrelWRKUSRPRFPane.h"

void InstallLiveWork()
{
    RegisterObjectLocksPaneClass();
    RegisterOutputQueuesPaneClass();
    RegisterUserProfilesPaneClass();
    RegisterSpoolFilesPaneClass();
    RegisterTablesPaneClass();
    RegisterObjectsPaneClass();
    RegisterLinksPaneClass();
    RegisterActiveJobsPaneClass();
    // The live-job sheet that rows of live jobs open.
    CActiveJobSheet::Register();
    // The system properties sheet: the about box, the folders' and the bookmarks' sheet.
    CAppPropertiesSheet::Register();
}
