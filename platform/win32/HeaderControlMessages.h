#pragma once
// The header control of report lists and the custom draw of lists.
#include "ControlMessages.h"

// Custom draw of a list: NM_CUSTOMDRAW before (CDDS_PREPAINT) and, when the answer asks
// for it, after (CDDS_POSTPAINT) each paint of the rows.
constexpr UINT NM_CUSTOMDRAW = static_cast<UINT>(-12);
constexpr DWORD CDDS_PREPAINT = 0x00000001;
constexpr DWORD CDDS_POSTPAINT = 0x00000002;
constexpr LRESULT CDRF_DODEFAULT = 0x00000000;
constexpr LRESULT CDRF_NOTIFYPOSTPAINT = 0x00000010;
struct NMCUSTOMDRAW
{
    NMHDR hdr;
    DWORD dwDrawStage = 0;
    HDC hdc = nullptr;
    RECT rc;
    DWORD_PTR dwItemSpec = 0;
    UINT uItemState = 0;
    LPARAM lItemlParam = 0;
};

// Header (the column headings of a report list).
constexpr UINT ODT_HEADER = 100;
constexpr DWORD HDS_BUTTONS = 0x0002;
constexpr DWORD HDS_DRAGDROP = 0x0040;
constexpr UINT HDI_WIDTH = 0x0001;
constexpr UINT HDI_TEXT = 0x0002;
constexpr UINT HDI_FORMAT = 0x0004;
constexpr UINT HDI_IMAGE = 0x0020;
constexpr int HDF_LEFT = 0x0000;
constexpr int HDF_RIGHT = 0x0001;
constexpr int HDF_CENTER = 0x0002;
constexpr int HDF_OWNERDRAW = 0x8000;
constexpr UINT HHT_NOWHERE = 0x0001;
constexpr UINT HHT_ONHEADER = 0x0002;
constexpr UINT HHT_ONDIVIDER = 0x0004;
constexpr UINT HDM_LAYOUT = 0x1205;
constexpr UINT LVM_GETHEADER = 0x101F;
constexpr UINT HDN_BEGINTRACK = static_cast<UINT>(-306);
constexpr UINT HDN_ENDTRACK = static_cast<UINT>(-307);
constexpr UINT HDN_TRACK = static_cast<UINT>(-308);
constexpr UINT HDN_DIVIDERDBLCLICK = static_cast<UINT>(-305);

struct HDITEM
{
    UINT mask = 0;
    int cxy = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int fmt = 0;
    int iImage = 0;
};
struct NMHEADER
{
    NMHDR hdr;
    int iItem = -1;
    int iButton = 0;
    HDITEM* pitem = nullptr;
};
struct HDHITTESTINFO
{
    POINT pt;
    UINT flags = 0;
    int iItem = -1;
};
struct HDWINDOWPOS
{
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};
// HDM_LAYOUT: the header's rectangle goes in as prc; its position comes back in pwpos
// and prc is what the rows keep.
struct HDLAYOUT
{
    RECT* prc = nullptr;
    HDWINDOWPOS* pwpos = nullptr;
};

