#pragma once
// The installer's look: the class library's Windows 7 manager, made the process's default
// at start-up. The installer shows no bars, tabs or caption bars of its own, so it draws
// nothing differently.
#include "CMFCVisualManager.h"

class CVantrelMFCVisualManager : public CMFCVisualManagerWindows7
{
    DECLARE_DYNCREATE(CVantrelMFCVisualManager)
public:
    CVantrelMFCVisualManager() = default;
};
