#pragma once
// The field choices of the graph definition pages: the report's offered field
// definitions as "caption (NAME)" entries (the X-axis page puts two blanks before "(").
#include "CString.h"

class CComboBox;
class CVantrelQueryDefinition;

void FillGraphFieldChoices(CComboBox& box, const CVantrelQueryDefinition& definition, bool twoBlanks);
// The first entry whose column name is the name; -1 when none.
int FindGraphFieldChoice(const CComboBox& box, const CString& name);
// The text of the selected entry, "" when nothing is selected.
CString GetSelectedText(const CComboBox& box);
