#include "CHeaderCtrl.h"

#include "CListCtrl.h"
#include "ListCtrlModel.h"
#include "ListCtrlView.h"
#include "ListHeaderView.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

namespace
{
ListHeaderView* HeaderView(const CWnd* header)
{
    return dynamic_cast<ListHeaderView*>(header->GetWidget());
}

ListCtrlModel* HeaderModel(const CWnd* header)
{
    ListHeaderView* view = HeaderView(header);
    return view ? dynamic_cast<ListCtrlModel*>(view->model()) : nullptr;
}
} // namespace

CListCtrl* CHeaderCtrl::OwnerList() const
{
    return dynamic_cast<CListCtrl*>(GetParent());
}

void CHeaderCtrl::OnWidgetCreated()
{
    // The mouse reaches the heading row through its viewport.
    if (ListHeaderView* view = HeaderView(this))
        ConnectWidget(view->viewport());
}

int CHeaderCtrl::GetItemCount() const
{
    CListCtrl* list = OwnerList();
    return list ? list->GetColumnCount() : 0;
}

BOOL CHeaderCtrl::GetItemRect(int item, LPRECT rect) const
{
    ListHeaderView* view = HeaderView(this);
    if (!view || !rect || item < 0 || item >= GetItemCount())
        return FALSE;
    const int left = view->sectionViewportPosition(item);
    *rect = RECT{left, 0, left + view->sectionSize(item), view->height()};
    return TRUE;
}

BOOL CHeaderCtrl::GetItem(int item, HDITEM* pItem) const
{
    ListCtrlModel* model = HeaderModel(this);
    const ListCtrlModel::Column* column = model ? model->GetColumn(item) : nullptr;
    if (!column || !pItem || item >= GetItemCount())
        return FALSE;
    if (pItem->mask & HDI_WIDTH)
        pItem->cxy = HeaderView(this)->sectionSize(item);
    if (pItem->mask & HDI_FORMAT)
        pItem->fmt = column->headerFormat | (column->format & (HDF_RIGHT | HDF_CENTER));
    if (pItem->mask & HDI_IMAGE)
        pItem->iImage = column->headerImage;
    if ((pItem->mask & HDI_TEXT) && pItem->pszText && pItem->cchTextMax > 0)
    {
        const QByteArray bytes = column->heading.ToUtf8();
        const int copied = std::min<int>(static_cast<int>(bytes.size()), pItem->cchTextMax - 1);
        std::memcpy(pItem->pszText, bytes.constData(), static_cast<size_t>(copied));
        pItem->pszText[copied] = '\0';
    }
    return TRUE;
}

BOOL CHeaderCtrl::SetItem(int item, HDITEM* pItem)
{
    ListCtrlModel* model = HeaderModel(this);
    const ListCtrlModel::Column* column = model ? model->GetColumn(item) : nullptr;
    if (!column || !pItem || item >= GetItemCount())
        return FALSE;
    CString heading = column->heading;
    int format = column->headerFormat;
    int image = column->headerImage;
    if ((pItem->mask & HDI_TEXT) && pItem->pszText)
        heading = CString(pItem->pszText);
    if (pItem->mask & HDI_FORMAT)
        format = pItem->fmt;
    if (pItem->mask & HDI_IMAGE)
        image = pItem->iImage;
    model->SetHeading(item, heading, format, image);
    if (pItem->mask & HDI_WIDTH)
        HeaderView(this)->resizeSection(item, std::max(0, pItem->cxy));
    HeaderView(this)->viewport()->update();
    return TRUE;
}

int CHeaderCtrl::HitTest(HDHITTESTINFO* info) const
{
    ListHeaderView* view = HeaderView(this);
    if (!info || !view)
        return -1;
    info->iItem = -1;
    info->flags = HHT_NOWHERE;
    if (info->pt.y < 0 || info->pt.y >= view->height())
        return -1;
    const int item = view->logicalIndexAt(info->pt.x);
    if (item >= 0 && item < GetItemCount())
    {
        info->iItem = item;
        info->flags = HHT_ONHEADER;
    }
    return info->iItem;
}

void CHeaderCtrl::Relayout()
{
    ListHeaderView* view = HeaderView(this);
    if (!view)
        return;
    view->updateGeometry();
    if (auto* list = dynamic_cast<ListCtrlView*>(view->parentWidget()))
        list->RelayoutHeader();
}

BOOL CHeaderCtrl::IsTracking() const
{
    ListHeaderView* view = HeaderView(this);
    return view && view->IsTracking();
}

BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result)
{
    if (message != WM_DRAWITEM || !lParam)
        return FALSE;
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (result)
        *result = TRUE;
    return TRUE;
}

LRESULT CHeaderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == HDM_LAYOUT)
    {
        // The native height stays; the rows start below it.
        auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
        if (layout && layout->pwpos && layout->prc)
        {
            layout->pwpos->x = layout->prc->left;
            layout->pwpos->y = layout->prc->top;
            layout->pwpos->cx = layout->prc->right - layout->prc->left;
            layout->prc->top += layout->pwpos->cy;
        }
        return TRUE;
    }
    if (message == WM_RBUTTONUP)
    {
        // The parent hears of a right click on the headings.
        NMHDR info;
        info.code = NM_RCLICK;
        NotifyParent(info);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
