// The helper object's library filters: the filter pane's file of the object's
// component and the condition and caption of its selected filter.
#include "Util.h"

#include "AppWndLink.h"
#include "ComponentTypes.h"
#include "LibraryFilters.h"
#include "Quoting.h"
#include "VantrelPreferences.h"

#include <QtCore/QFile>

CString CUtil::ReadLibraryFilterFile(const CString& componentCode)
{
    if (!IsValid())
        return CString();
    QFile file(GetLibraryFilterPath(componentCode).Q());
    if (!file.open(QIODevice::ReadOnly))
        return CString();
    CString text(QString::fromUtf8(file.readAll()));
    text.Replace("\r\n", "\n");
    if (text.GetLength() > 2 && text.Left(1) == "\n")
        text = text.Mid(1);
    return text;
}

BOOL CUtil::SaveLibraryFilterFile(const CString& componentCode, const CString& text)
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!IsValid() || !app)
        return FALSE;
    CString errorText;
    if (WriteFileText(GetLibraryFilterPath(componentCode), text, errorText))
        return TRUE;
    SetError(app, "Unable to save Filter Pane filters - " + errorText, 0);
    return FALSE;
}

namespace
{
// The selected filter of the object's component; a missing or empty file selects "*ALL".
CString SelectedFilter(CUtil& util)
{
    CString text = util.ReadLibraryFilterFile(GetComponentCode(util.m_iComponentType));
    if (text.IsEmpty())
        text = "1*ALL";
    bool selected = false;
    return GetSelectedLibraryFilter(text, selected);
}
} // namespace

CString CUtil::BuildLibraryFilterSQL(BOOL descriptionAndOwner)
{
    if (!IsValid())
        return CString();
    const CString value = SelectedFilter(*this);
    CString libraries;
    for (const CString& item : SplitFilterItems(value))
    {
        if (item != "*ALL")
            libraries += GenericNameCondition("<<LIBNAME>>", item) + "OR ";
    }
    CString result;
    if (!libraries.IsEmpty())
        result = " AND (" + libraries.Left(libraries.GetLength() - 3) + ")";
    if (descriptionAndOwner)
    {
        const CString description = CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strDesc", "*ALL");
        const CString owner = CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strOwner", "*ALL");
        // The description is searched for as typed: "%" and "_" in it keep their LIKE meaning.
        if (description != "*ALL")
            result += " AND <<LIBDESC>> LIKE " + SqlLiteral("%" + description + "%") + " ";
        if (owner != "*ALL")
            result += " AND" + GenericNameCondition("<<OWNER>>", owner);
    }
    return result;
}

CString CUtil::GetLibraryFilterCaption()
{
    if (!IsValid())
        return CString();
    CString value = SelectedFilter(*this);
    value.Trim();
    if (value == "*ALL")
        value.Empty();
    return value.IsEmpty() ? CString() : ": " + value;
}
