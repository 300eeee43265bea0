// Cell tips: the preferences that time and limit them and the text the tooltip shows.
#include "VirtualList.h"

#include "TextHelpers.h"
#include "VantrelPreferences.h"

namespace
{
constexpr int kTipDefaultLimit = 1000;
constexpr int kTipMaxLimit = 5000;
constexpr int kTipCutMargin = 10;
} // namespace

void CVirtualList::LoadTipPreferences()
{
    m_nTipMaxChars = TextToInt(CVantrelPreferences::GetString("TipMaxChars", "2500"));
    m_nTipInitialDelay = TextToInt(CVantrelPreferences::GetString("TipInitialDelay", "1000"));
    m_nTipVisibleDelay = TextToInt(CVantrelPreferences::GetString("TipVisibleDelay", "10000"));
    m_nTipReshowDelay = TextToInt(CVantrelPreferences::GetString("TipReshowDelay", "400"));
    m_bHideTableTips = CVantrelPreferences::GetInt("HideTableTips", 0) != 0;
}

CString CVirtualList::PrepareTipText(const CString& strText)
{
    CString text = strText;
    text.Replace(" - ", "\n - ");
    if (m_nTipMaxChars == 0)
        m_nTipMaxChars = kTipDefaultLimit;
    else if (m_nTipMaxChars > kTipMaxLimit)
        m_nTipMaxChars = kTipMaxLimit;
    if (text.GetLength() > m_nTipMaxChars)
        text = text.Left(m_nTipMaxChars - kTipCutMargin) + "<truncated";
    return text;
}
