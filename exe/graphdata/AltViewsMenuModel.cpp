#include "AltViewsMenuModel.h"

#include "TextHelpers.h"

#include <algorithm>

namespace
{
// Cut before the first ":" unless the text ends with a quote (a quoted value may hold one).
CString CutAtColon(const CString& text)
{
    const int colon = text.Find(':');
    if (colon < 0 || (!text.IsEmpty() && text.Right(1) == "'"))
        return text;
    return text.Left(colon);
}

CString CutBeforeBy(const CString& name)
{
    const int by = name.Find(" by ");
    return by >= 0 ? name.Left(by) : name;
}

class CAltViewsBuilder
{
public:
    CAltViewsMenuModel model;

    void Add(const CReportCatalogEntry& entry, const CString& graphDescription,
             const std::function<CString(const CString&)>& formatTitle)
    {
        const CString& category = entry.m_strReportCategory;
        if (category == "FAVS" || Placed(entry.m_strTitle))
            return;
        if (category != m_strCategory && !m_strCategory.IsEmpty())
        {
            CloseGroup();
            m_vecGroup.clear();
            m_strCategory.Empty();
            m_strName.Empty();
        }
        const CString title = CutAtColon(formatTitle ? formatTitle(entry.m_strTitle) : entry.m_strTitle);
        if (title == CutAtColon(graphDescription))
            m_iDefault = static_cast<int>(m_vecGroup.size());

        CAltViewMenuItem item;
        item.nCommand = AltViewCommandId(entry.m_strGraphID, entry.m_strAltID);
        const int bracket = title.Find('(');
        if (bracket >= 0 && (m_strCategory.IsEmpty() || category == m_strCategory) &&
            (m_strName.IsEmpty() || m_strName == title.Left(bracket)))
        {
            if (m_strName.IsEmpty())
                m_strName = title.Left(bracket);
            CString text = title.Mid(bracket);
            text.TrimLeft();
            if (text.GetLength() >= 2 && text.Left(1) == "(" && text.Right(1) == ")")
                text = text.Mid(1, text.GetLength() - 2);
            item.strText = text;
            m_vecPlaced.push_back(entry.m_strMenuText);
        }
        else
        {
            if (m_strName.IsEmpty())
                m_strName = title;
            CString text = title;
            if (const int by = title.Find(" by "); by >= 0)
                text = title.Mid(by);
            if (const int colon = text.Find(':'); colon >= 0)
                text = text.Left(colon);
            item.strText = text;
            m_vecPlaced.push_back(entry.m_strTitle);
        }
        m_vecGroup.push_back(item);
        m_strCategory = category;
    }

    void Finish()
    {
        if (!model.vecItems.empty())
        {
            // A last group of one item stands as an item of its own.
            if (m_vecGroup.size() > 1)
                CloseGroup();
            else if (m_vecGroup.size() == 1)
            {
                if (m_iDefault == 0)
                    model.iDefault = static_cast<int>(model.vecItems.size());
                model.vecItems.push_back(m_vecGroup.front());
            }
        }
        else if (!m_vecGroup.empty())
        {
            model.vecItems = m_vecGroup;
            model.iDefault = m_iDefault;
        }
    }

private:
    bool Placed(const CString& title) const
    {
        return std::find(m_vecPlaced.begin(), m_vecPlaced.end(), title) != m_vecPlaced.end();
    }

    void CloseGroup()
    {
        if (m_vecGroup.empty())
        {
            CAltViewMenuItem separator;
            separator.bSeparator = true;
            model.vecItems.push_back(separator);
        }
        else
        {
            CAltViewMenuItem group;
            group.strText = CutBeforeBy(m_strName);
            group.vecItems = m_vecGroup;
            group.iDefault = m_iDefault;
            if (m_iDefault != -1)
                model.iDefault = static_cast<int>(model.vecItems.size());
            model.vecItems.push_back(group);
        }
        m_iDefault = -1;
    }

    std::vector<CAltViewMenuItem> m_vecGroup;
    CString m_strName;
    CString m_strCategory;
    std::vector<CString> m_vecPlaced;
    int m_iDefault = -1;
};
} // namespace

UINT AltViewCommandId(const CString& graphID, const CString& altID)
{
    return kAltViewFirstCommand + static_cast<UINT>(TextToInt(graphID) + TextToInt(altID));
}

CAltViewsMenuModel BuildAltViewsModel(const std::vector<const CReportCatalogEntry*>& entries,
                                      const CString& graphDescription,
                                      const std::function<CString(const CString&)>& formatTitle)
{
    CAltViewsBuilder builder;
    for (const CReportCatalogEntry* entry : entries)
        if (entry)
            builder.Add(*entry, graphDescription, formatTitle);
    builder.Finish();
    return builder.model;
}
