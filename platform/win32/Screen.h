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

// The mouse wheel's lines and characters per notch (-1 lines: one page per notch);
// tests set their own, and values below -1 go back to the desktop's.
void SetWheelScrollSettings(int lines, int characters);
} // namespace platform

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CMONITORS = 80;
// Sizes of the desktop's parts, from one 96-DPI table (Qt's own scaling is off).
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CYVTHUMB = 9;
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXVSCROLLARROW = 20;
// A vertical bar's arrow height and a horizontal bar's arrow width.
constexpr int SM_CYVSCROLL = SM_CXVSCROLLARROW;
constexpr int SM_CXHSCROLL = 21;
// The caption buttons' size.
constexpr int SM_CXSIZE = 30;
constexpr int SM_CYSIZE = 31;
constexpr int SM_CXSIZEFRAME = 32;
constexpr int SM_CYSIZEFRAME = 33;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;
constexpr int SM_CYSMCAPTION = 51;
constexpr int SM_CXPADDEDBORDER = 92;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
int GetSystemMetrics(int index);

constexpr UINT SPI_GETWHEELSCROLLLINES = 0x0068;
constexpr UINT SPI_GETWHEELSCROLLCHARS = 0x006C;
// The two wheel settings into the UINT that pvParam points to; FALSE for any other.
BOOL SystemParametersInfo(UINT action, UINT param, PVOID pvParam, UINT winIni);
