#pragma once
// The screen as the program sees it: desktop, work area, monitors and logical DPI.
// Qt's own scaling is off, so these are device pixels. Tests install their own.
#include "Win32Types.h"

#include <vector>

namespace platform
{
struct MonitorInfo
{
    RECT monitor;
    RECT work;
    bool primary = false;
};

class IScreenService
{
public:
    virtual ~IScreenService() = default;
    virtual RECT Desktop() = 0;
    virtual RECT WorkArea() = 0;
    virtual std::vector<MonitorInfo> Monitors() = 0;
    virtual int LogicalDpiX() = 0;
    virtual int LogicalDpiY() = 0;
};

// nullptr restores the Qt screen. The service must outlive its installation.
void SetScreenService(IScreenService* service);
IScreenService& Screen();
} // namespace platform

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CMONITORS = 80;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
int GetSystemMetrics(int index);
